// The stage browser's buttons: the run start and the feature and offer screens around the stage.

#include <string>
#include <utility>

#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameSystem.h"
#include "battle/UnitSystem.h"
#include "core/PopupOption.h"
#include "core/QvParameter.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "lobby/LobbyAccess.h"
#include "lobby/LobbyPages.h"
#include "lobby/LobbyScreenTypes.h"
#include "lobby/PageLobbyBattle.h"

namespace Quorvane {

namespace {

// Opens T cached when the button is clicked; then, once loaded, runs onLoad.
template <class T>
void OpenOnClick(const engine::Ref<engine::Button>& button, std::function<void(T*)> onLoad = {},
                 std::function<void()> onClose = {}) {
  engine::Button* b = button.Get();
  if (b == nullptr) return;
  b->onClick.AddListener([onLoad = std::move(onLoad), onClose = std::move(onClose)] {
    if (UISystem* ui = lobby::Screens()) ui->OpenUI<T>(onLoad, onClose);
  });
}

// The same for a lobby page, which opens above the page its button is on.
template <class T>
void OpenPageOnClick(const engine::Ref<engine::Button>& button, engine::Ref<PageLobbyBattle> opener,
                     std::function<void(T*)> onLoad = {}, std::function<void()> onClose = {}) {
  engine::Button* b = button.Get();
  if (b == nullptr) return;
  b->onClick.AddListener([opener, onLoad = std::move(onLoad), onClose = std::move(onClose)] {
    UISystem* ui = lobby::Screens();
    if (ui != nullptr && opener) LobbyPages::OpenAbove<T>(*ui, *opener, onLoad, onClose);
  });
}

}  // namespace

void PageLobbyBattle::BindButtons() {
  engine::Ref<PageLobbyBattle> self = this;
  auto on = [self](const engine::Ref<engine::Button>& button, void (PageLobbyBattle::*handler)()) {
    if (engine::Button* b = button.Get()) {
      b->onClick.AddListener([self, handler] {
        if (PageLobbyBattle* me = self.Get()) (me->*handler)();
      });
    }
  };
  on(StartBtn, &PageLobbyBattle::OnClickStart);
  on(LeftSelectBtn, &PageLobbyBattle::BeforeSelect);
  on(RightSelectBtn, &PageLobbyBattle::AfterSelect);

  // The offer popups, the weapon book, the stat sheet, the weapon shop, the gem bank and the journey are
  // built by later work; until then they open as their plain screens, without their set-up.
  OpenOnClick<PopupOption>(OptionBtn);
  OpenOnClick<lobby::PopupPremiumNoAds>(NoAdsBtn);
  OpenOnClick<lobby::PopupPackageWeaponLegend>(HighWeaponPackageBtn);
  OpenOnClick<lobby::PopupPackageWeaponEpic>(LowWeaponPackageBtn);
  OpenPageOnClick<lobby::PageWeaponBook>(WeaponBookBtn, self);
  OpenOnClick<lobby::PopupStates>(StateBtn, [](lobby::PopupStates* sheet) { sheet->Init(); });
  OpenPageOnClick<lobby::PageWeaponShop>(WeaponShopBtn, self);
  OpenOnClick<lobby::PopupAdsPiggyBank>(GemBankBtn);
  OpenPageOnClick<lobby::PageMilestones>(JourneyBtn, self, {}, [self] {
    if (PageLobbyBattle* me = self.Get()) me->GemPassSaleObjCheck();
  });
}

void PageLobbyBattle::OnClickStart() {
  engine::Button* start = StartBtn.Get();
  if (start != nullptr && !start->interactable) return;
  const int32_t stage = CurSelectStageIdx;
  // The button is hidden on a locked stage; a start asked for there anyway (a tutorial's Invoke, a tap in
  // the frame the stage changed) is refused and leaves nothing changed.
  if (stage > lobby::NewestStage()) {
    engine::Log::Warning("PageLobbyBattle: stage {} is locked (the newest is {}); no run starts", stage,
                         lobby::NewestStage());
    return;
  }
  if (Rows::Stage(stage) == nullptr) {
    engine::Log::Error("PageLobbyBattle: stage {} has no StageInfo row; no run starts", stage);
    return;
  }
  InGameSystem* host = RootSystemOf<InGameSystem>();
  InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  InGameBaseStage* battleStage = mode != nullptr ? mode->stage.Get() : nullptr;
  if (battleStage == nullptr) {
    engine::Log::Error("PageLobbyBattle: the battle scene has no stage loaded; stage {} cannot start", stage);
    return;
  }
  StartRun(stage);
}

void PageLobbyBattle::StartRun(int32_t stageidx) {
  UserDataSystem* store = lobby::Store();
  if (store == nullptr) return;
  StageData& stage = store->ActiveMode().StageData();
  if (stage.HighScoreWave == 0) stage.HighScoreWave = 1;
  if (engine::Button* start = StartBtn.Get()) start->interactable = false;

  InGameSystem* host = RootSystemOf<InGameSystem>();
  InGameBaseStage* battleStage = host->GetInGame<InGameBase>()->stage.Get();
  engine::Ref<PageLobbyBattle> self = this;
  battleStage->FirstStartWave(stageidx, [self] {
    if (PageLobbyBattle* me = self.Get()) me->GiveStartBack();
  });

  const std::string ticks = std::to_string(RootServices::Get().Service<INetworkTime>().GetCurTime().Ticks());
  engine::Preferences* prefs = lobby::Prefs();
  if (prefs != nullptr) prefs->SetString(UnitSystem::PlayerStartStageTimeKey, ticks);
  // The counter goes back to 0 at a stage clear, so this marks the first start ever or since the last clear.
  if (store->GetRecordCount(Config::RecordCountKeys::StageClearAllTimeCount) <= 0) {
    store->AddRecordCount(Config::RecordCountKeys::StageClearAllTimeCount, 1);
    if (prefs != nullptr) prefs->SetString(UnitSystem::PlayerFirstStartStageTimeKey, ticks);
  }
  if (prefs == nullptr) engine::Log::Warning("PageLobbyBattle: no preferences; the run's start time is not kept");
  SendRootEvent("m_stage_start", {QvParameter("stage", stageidx)});
  store->AddRecordCount(Config::RecordCountKeys::TryStageClear, 1);
}

}  // namespace Quorvane
