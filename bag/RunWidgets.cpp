/*
 * Connects two widgets to reactive game values and a popup to a rewarded ad. Each widget's Init
 * empties its subscription bag and fills it again, and disabling or destroying the widget empties
 * it too, so a widget that was disabled needs another Init before it follows the values again.
 * Listeners hold a Ref and resolve it when they run, which makes a late notification harmless once
 * the widget is gone.
 */
#include "bag/RunWidgets.h"

#include <string>
#include <utility>

#include "bag/BagServices.h"
#include "battle/BattleServices.h"
#include "battle/GameSpeedSystem.h"
#include "battle/RootSystemOf.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvane {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool SpeedUpPackage() { return BattleServices::Get().Service<IShopEntitlements>().SpeedUpPackage(); }

}  // namespace

// ---- speed boost ----

void GameSpeedComponent::Bind(engine::Fields& f) {
  f("GameSpeedBtn", GameSpeedBtn)("AdObj", AdObj)("FreeObj", FreeObj)("ActiveOnGameSpeedObj", ActiveOnGameSpeedObj);
  f("ActiveOffGameSpeedObj", ActiveOffGameSpeedObj)("RemainTimeRoot", RemainTimeRoot)("TimeText", TimeText);
  f("RewardTimeText", RewardTimeText);
}

// The listener is added here and not in Init, which can run repeatedly: a second listener would
// make one tap count twice.
void GameSpeedComponent::Awake() {
  if (engine::Button* button = GameSpeedBtn.Get()) {
    button->onClick.AddListener([self = engine::Ref<GameSpeedComponent>(this)] {
      if (GameSpeedComponent* me = self.Get()) me->OnClickGameSpeed();
    });
  }
}

void GameSpeedComponent::Init() {
  // Without this, a repeated Init would leave two handlers on each value. It comes before the
  // early return, so old subscriptions end even when there is no speed system.
  subscriptions_.Clear();
  const Tables* tables = Tables::Instance();
  const Localize* texts = tables != nullptr ? tables->GetTable<Localize>() : nullptr;
  // The number is fixed text and is not read from GameSpeedSystem, so a change to the boost's
  // length there does not reach this label.
  if (engine::Text* t = RewardTimeText.Get()) t->text = "10" + LocalizeExtention::GetString(texts, "str_time_minute");
  GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>();
  if (speed == nullptr) return;
  engine::Ref<GameSpeedComponent> self(this);
  subscriptions_.Add(speed->IsGameSpeed.Subscribe([self](const bool& on) {
    GameSpeedComponent* me = self.Get();
    if (me == nullptr) return;
    // The package counts as a running boost: its owner sees the "on" mark even while IsGameSpeed
    // is false.
    const bool active = on || SpeedUpPackage();
    Show(me->ActiveOnGameSpeedObj, active);
    Show(me->ActiveOffGameSpeedObj, !active);
  }));
  subscriptions_.Add(speed->RemainGameSpeedTime.Subscribe([self](const int32_t& seconds) {
    GameSpeedComponent* me = self.Get();
    if (me == nullptr) return;
    if (engine::Text* t = me->TimeText.Get()) t->text = ProjectUtility::GetTimeStringFormattingShort(seconds);
  }));
  // Decided once per Init, while the on and off marks ask for the package again at each
  // IsGameSpeed notification.
  Show(RemainTimeRoot, !SpeedUpPackage());
}

// AdObj's active state doubles as the "already used" flag. The first tap finds it inactive, starts
// the boost and activates it; later taps stop at the check. The template therefore has to start
// with AdObj inactive, and without an AdObj each tap calls AddEndTime.
void GameSpeedComponent::OnClickGameSpeed() {
  const engine::GameObject* ad = AdObj.Get();
  if (ad != nullptr && ad->activeSelf()) return;
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->AddEndTime();
  Show(FreeObj, false);
  Show(AdObj, true);
}

// ---- wave navigator ----

void InGameUpgradeNavigatorComponent::Bind(engine::Fields& f) {
  f("SliderValue", SliderValue)("WaveText", WaveText)("MiddleBossObj", MiddleBossObj)("LastWave", LastWave);
}

void InGameUpgradeNavigatorComponent::Init() {
  subscriptions_.Clear();
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr) return;
  engine::Ref<InGameUpgradeNavigatorComponent> self(this);
  // The subscription belongs to the mode that is active now; after a change of mode, Init has to
  // run again to follow the new one's wave.
  subscriptions_.Add(store->ActiveMode().StageData().WaveIdxProperty.Subscribe([self](const int32_t& wave) {
    InGameUpgradeNavigatorComponent* me = self.Get();
    if (me == nullptr) return;
    // An authored last wave of 0 would divide by zero: the slider then stays empty.
    if (engine::Slider* s = me->SliderValue.Get()) {
      // The casts keep the fraction: wave 5 of 20 gives 0.25, where integer division would give 0.
      s->SetValue(me->LastWave != 0 ? static_cast<float>(wave) / static_cast<float>(me->LastWave) : 0.0f);
    }
    if (engine::Text* t = me->WaveText.Get()) t->text = std::to_string(wave) + "/" + std::to_string(me->LastWave);
  }));
}

// ---- bag expansion ----

void PopupBagExpand::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("AdBtn", AdBtn);
}

void PopupBagExpand::OnCreated() {
  UIBase::OnCreated();
  if (engine::Button* button = AdBtn.Get()) {
    button->onClick.AddListener([self = engine::Ref<PopupBagExpand>(this)] {
      if (PopupBagExpand* me = self.Get()) me->OnClickAd();
    });
  }
}

void PopupBagExpand::Init(std::function<void()> clickadaction) { ClickAction = std::move(clickadaction); }

void PopupBagExpand::OnClickAd() {
  // The action is the caller's; it runs after the hide, whatever the popup does meanwhile.
  std::function<void()> action = ClickAction;
  BagServices::Get().Service<IRewardedAds>().ShowRewardAD(
      ProjectUtility::AdRewardType::AdBag, [action = std::move(action)](bool earned) {
        // An unearned ad ends here, with no action, no ad log entry and no event.
        if (!earned) return;
        if (action) action();
        ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::AdBag, ProjectUtility::AdSkipType::Ads);
        // When RewardNoAds is true the action and the ad log have already run; only the analytics
        // event is left out.
        if (RootServices::Get().Service<IShopService>().RewardNoAds()) return;
        UserDataSystem* store = ProjectUtility::Store();
        // The stage is reported as 0 when there is no store.
        SendRootEvent("m_ads_bag", {{"stage", store != nullptr ? store->ActiveMode().StageData().StageIdx : 0}});
      });
  Hide();
}

}  // namespace Quorvane
