/*
 * Fills the stage browser from table rows and user data, with Set as the one path for a change of
 * stage. A show puts CurSelectStageIdx on the newest stage and calls Set; the arrow handlers step
 * the index by one and call Set again. Set drops the old subscriptions, refreshes the offers and
 * subscribes anew, then draws the stage through ShowStage and its words through WriteTexts.
 * StageIdx keeps the stage last passed to Set, so that RefreshText can rewrite the words alone.
 */
#include "lobby/PageLobbyBattle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Config.h"
#include "core/HudCurrencyTop.h"
#include "core/LocalizedText.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/TutorialKey.h"
#include "data/UserDataSystem.h"
#include "data/tables/ShopProductData.h"
#include "data/tables/StageInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyAccess.h"

namespace Quorvane {

namespace {

using Gate = ContentsOpenSystem::ContentsOpenType;

constexpr const char* kHeadSprite = "Common_Cha_Local_Head";
constexpr const char* kHeadHitSprite = "Common_Cha_Local_Head_Hit";
constexpr int kWeaponBookBadge = 8;
constexpr int kMileStoneBadge = 5;

void SetVisible(const engine::Ref<engine::GameObject>& object, bool shown) { lobby::SetShown(object.Get(), shown); }

// Takes a component but switches its whole game object; an empty reference is skipped, so callers
// need no check of their own.
template <class C>
void SetVisible(const engine::Ref<C>& component, bool shown) {
  if (C* c = component.Get()) lobby::SetShown(c->gameObject(), shown);
}

const engine::Sprite* CommonSprite(const std::string& name) {
  Config* config = Config::Instance();
  return config != nullptr ? config->GetCommonImg(name) : nullptr;
}

}  // namespace

// Any boss outside the three cases gives -1, which ShowStage takes as "show no preview".
int PageLobbyBattle::BossPreviewEntry(int32_t bossIdx) {
  switch (bossIdx) {
    case 4:
      return 0;
    case 14:
      return 1;
    case 24:
      return 2;
    default:
      return -1;
  }
}

void PageLobbyBattle::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("BossObjList", BossObjList)("StageText", StageText)("LastClearWaveText", LastClearWaveText);
  f("LobbyStageBackGroundImg", LobbyStageBackGroundImg)("UniHeadImg", UniHeadImg)("skeletonGraphic", skeletonGraphic);
  f("BossObj", BossObj)("BossAnim", BossAnim)("LockObj", LockObj)("LockText", LockText);
  f("MultiRewardObj", MultiRewardObj);
  f("StartBtn", StartBtn)("LeftSelectBtn", LeftSelectBtn)("RightSelectBtn", RightSelectBtn)("OptionBtn", OptionBtn);
  f("NoAdsBtn", NoAdsBtn)("HighWeaponPackageBtn", HighWeaponPackageBtn)("LowWeaponPackageBtn", LowWeaponPackageBtn);
  f("JourneyBtn", JourneyBtn)("WeaponShopBtn", WeaponShopBtn)("GemBankBtn", GemBankBtn)("StateBtn", StateBtn);
  f("WeaponBookBtn", WeaponBookBtn)("StartWeaponTruckObj", StartWeaponTruckObj);
  f("StartWeaponBossTruckObj", StartWeaponBossTruckObj)("StartWeaponBtnObj", StartWeaponBtnObj);
  f("GemPassSaleObj", GemPassSaleObj)("CoinBuffText", CoinBuffText)("MileStoneAnim", MileStoneAnim);
  f("CurrencyTop", CurrencyTop);
}

void PageLobbyBattle::OnCreated() {
  UIBase::OnCreated();
  BindButtons();
  // Paired with the removal in OnDestroy; the two must stay together so that the UI system does
  // not keep a page that is gone.
  if (UISystem* ui = lobby::Screens()) ui->AddLocalizeRefresh(this);
}

void PageLobbyBattle::OnDestroy() {
  disposable.Clear();
  if (UISystem* ui = lobby::Screens()) ui->RemoveLocalizeRefresh(this);
}

void PageLobbyBattle::OnShowBefore() {
  UIBase::OnShowBefore();
  // A start whose fade never came back (its page or scene went first) must not lock the button for good.
  GiveStartBack();
  // Each show starts again at the newest stage, whatever stage was browsed before.
  const int32_t newest = lobby::NewestStage();
  CurSelectStageIdx = newest;
  Set(newest);
  SetVisible(JourneyBtn, lobby::GateOpen(Gate::milestone));
}

void PageLobbyBattle::CustomSortingOrder() {
  UIBase::CustomSortingOrder();
  if (engine::Canvas* c = canvas()) c->sortingOrder = kRaisedSortingOrder;
}

void PageLobbyBattle::SortingRollBack() {
  if (engine::Canvas* c = canvas()) c->sortingOrder = kSortingOrder;
}

engine::Transform* PageLobbyBattle::GetJourneyBtnTr() const {
  engine::Button* button = JourneyBtn.Get();
  return button != nullptr ? button->gameObject()->transform() : nullptr;
}

// The sale mark stays up while the pass is not owned, and also when the pass has no product row.
// Besides Set, the closing of the journey page calls this, since the pass may have been bought
// there.
void PageLobbyBattle::GemPassSaleObjCheck() {
  const ShopProductData* pass = Rows::ShopProduct(static_cast<int32_t>(Config::PackageType::GemPassPremium));
  SetVisible(GemPassSaleObj, pass == nullptr || !lobby::Owns(pass->product_id));
}

void PageLobbyBattle::Set(int32_t stageidx) {
  const int32_t newest = lobby::NewestStage();
  // Must come before SubscribeOffers: Set runs on every arrow tap, and without the clear each tap
  // would leave one more set of live handlers.
  disposable.Clear();
  GemPassSaleObjCheck();
  RootServices::Get().Service<IGameNotifications>().UpdateNotification(kWeaponBookBadge, -1);
  ShowFeatureButtons();
  SubscribeOffers();

  StageIdx = stageidx;
  const StageInfoData* row = Rows::Stage(stageidx);
  const StageInfoData* previous = Rows::Stage(stageidx - 1);
  const StageInfoData* next = Rows::Stage(stageidx + 1);

  IHudCurrencyData& currency = RootServices::Get().Service<IHudCurrencyData>();
  const double coinBuff =
      currency.PackageBuff(Config::PackageType::StarterPackage) * currency.PackageBuff(Config::PackageType::ProPackage);
  // The product is shown whole, with two decimals (x1.00 without packages); a value out of an integer's
  // range is held at its edge.
  const double whole = std::isfinite(coinBuff) ? std::clamp(std::trunc(coinBuff), -9.0e18, 9.0e18) : 0.0;
  // The cast is defined only for values an int64_t can hold (up to about 9.22e18), hence the clamp
  // just inside that; a NaN or infinite product becomes 0. Two buffs of 1.5 multiply to 2.25, are
  // cut to 2 and read "x2.00".
  const int64_t shown = static_cast<int64_t>(whole);
  if (engine::Text* text = CoinBuffText.Get()) text->text = fmt::format("x{}.00", shown);

  // Back to the plain head first, because ShowStage only ever swaps in the hit head. Without this,
  // stepping from a boss stage to one without a boss would keep the hit head.
  if (engine::Image* head = UniHeadImg.Get()) head->sprite = CommonSprite(kHeadSprite);
  if (row == nullptr) {
    engine::Log::Warning("PageLobbyBattle: stage {} has no StageInfo row; the browser shows no stage", stageidx);
    return;
  }
  ShowStage(*row);

  SetVisible(JourneyBtn, lobby::GateOpen(Gate::milestone));
  // The arrows depend on neighbouring rows alone, not on progress, so locked stages can be browsed
  // too. With the newest stage at 7, stage 8 shows the lock and hides the start button and the
  // rewards, while stage 7 does the opposite.
  SetVisible(LeftSelectBtn, previous != nullptr);
  SetVisible(RightSelectBtn, next != nullptr);
  SetVisible(LockObj, stageidx > newest);
  SetVisible(StartBtn, stageidx <= newest);
  SetVisible(MultiRewardObj, stageidx <= newest);
  SetVisible(WeaponBookBtn, lobby::GateOpen(Gate::WeaponBook));
  WriteTexts(stageidx);
}

// Decides the offers from what is owned at this moment; purchases made afterwards reach the
// buttons through SubscribeOffers.
void PageLobbyBattle::ShowFeatureButtons() {
  const bool weaponSell = lobby::GateOpen(Gate::WeaponSell);
  const bool tutorial5 = lobby::TutorialStarted(TutorialKey::StartWeapon);
  SetVisible(StartWeaponBossTruckObj, weaponSell && tutorial5);
  SetVisible(StartWeaponTruckObj, weaponSell && tutorial5);
  SetVisible(StartWeaponBtnObj, weaponSell && tutorial5);
  SetVisible(NoAdsBtn, lobby::GateOpen(Gate::Shop) && !RootServices::Get().Service<IShopService>().RewardNoAds());
  // The regular and the sale product count as the same package, so owning either hides the offer.
  const bool highBought = lobby::Owns(kHighWeaponProduct) || lobby::Owns(kHighWeaponSaleProduct);
  SetVisible(HighWeaponPackageBtn, !highBought && weaponSell && tutorial5);
  SetVisible(LowWeaponPackageBtn, !lobby::Owns(kLowWeaponProduct) && weaponSell && tutorial5);
}

void PageLobbyBattle::SubscribeOffers() {
  engine::Ref<PageLobbyBattle> self = this;
  if (UserDataSystem* store = lobby::Store()) {
    // Reacts only to ids added from now on, and only hides buttons. The handler holds a reference
    // and checks it, because the page may be gone when a purchase arrives.
    disposable.Add(store->BuyInappIds.ObserveAdd([self](size_t, const std::string& id) {
      PageLobbyBattle* me = self.Get();
      if (me == nullptr) return;
      // The rewarded-ad removal has two products; either one hides its offer.
      if (id == kNoAdsProduct || RootServices::Get().Service<IShopService>().RewardNoAds())
        SetVisible(me->NoAdsBtn, false);
      if (id == kLowWeaponProduct) SetVisible(me->LowWeaponPackageBtn, false);
      if (id == kHighWeaponProduct || id == kHighWeaponSaleProduct) SetVisible(me->HighWeaponPackageBtn, false);
    }));
  }
  // The badge data may be absent; then the animator is left as it is.
  if (engine::ReactiveProperty<bool>* badge =
          RootServices::Get().Service<IGameNotifications>().GetData(kMileStoneBadge, -1, -1)) {
    disposable.Add(badge->Subscribe([self](const bool& on) {
      PageLobbyBattle* me = self.Get();
      if (me == nullptr) return;
      if (engine::Animator* anim = me->MileStoneAnim.Get()) anim->Play(on ? "ReddotShow" : "Idle");
    }));
  }
}

void PageLobbyBattle::ShowStage(const StageInfoData& row) {
  if (engine::SkeletonFigure* figure = skeletonGraphic.Get()) {
    figure->SetSkin(row.nation);
    figure->SetToSetupPose();
  }
  if (engine::Image* background = LobbyStageBackGroundImg.Get()) {
    Config* config = Config::Instance();
    background->sprite = config != nullptr ? config->GetBgImg(row.background) : nullptr;
    // A missing sprite is reported but still assigned, so the background of the stage before does
    // not stay up under the wrong stage.
    if (background->sprite == nullptr) {
      engine::Log::Warning("PageLobbyBattle: stage {} names the background '{}', which Atlas_UI_Bg lacks", row.stage,
                           row.background);
    }
    // Has to follow the sprite change, as the native size is taken from the sprite now set.
    background->SetNativeSize();
  }
  // A boss_idx of 0 or below means a stage without a boss.
  const bool boss = row.boss_idx > 0;
  SetVisible(BossObj, boss);
  // All previews go off before one goes on; otherwise the boss of the stage shown before would
  // stay visible beside the new one.
  for (const auto& preview : BossObjList) SetVisible(preview, false);
  if (!boss) return;
  if (engine::Animator* anim = BossAnim.Get(); anim != nullptr && anim->HasState("Show")) anim->Play("Show");
  if (engine::Image* head = UniHeadImg.Get()) head->sprite = CommonSprite(kHeadHitSprite);
  const int entry = BossPreviewEntry(row.boss_idx);
  // The entry is checked against the authored list, which may be shorter than the mapping: boss 24
  // gives entry 2 and needs at least three objects, else no preview shows.
  if (entry >= 0 && entry < static_cast<int>(BossObjList.size())) SetVisible(BossObjList[entry], true);
}

// Looks the row up again instead of taking it from Set, because RefreshText has only the index to
// pass.
void PageLobbyBattle::WriteTexts(int32_t stageidx) {
  const StageInfoData* row = Rows::Stage(stageidx);
  if (row == nullptr) return;
  const int32_t newest = lobby::NewestStage();
  if (engine::Text* title = StageText.Get()) {
    title->text = lobby::LocalizedFormat("str_name_loby_stage", LocalizedText(row->name), std::to_string(stageidx));
  }
  // The text is rewritten only for locked stages; on an open one the lock is hidden by Set. With
  // the newest stage at 7, stage 9 names stage 8 as the one to clear, not stage 7.
  if (engine::Text* lock = LockText.Get(); lock != nullptr && stageidx > newest) {
    // A stage opens with the clear of the stage before it.
    const StageInfoData* before = Rows::Stage(stageidx - 1);
    lock->text = before != nullptr ? lobby::LocalizedFormat("str_lobby_stage_unlock", std::to_string(stageidx - 1),
                                                            LocalizedText(before->name))
                                   : std::string();
  }
  engine::Text* best = LastClearWaveText.Get();
  if (best == nullptr) return;
  if (stageidx > newest) {
    lobby::SetShown(best->gameObject(), false);
    return;
  }
  UserDataSystem* store = lobby::Store();
  // Only the newest stage has a running record, the mode's HighScoreWave. A stage below it counts
  // as cleared and shows its full wave count: with the newest at 5, stage 3 with 40 waves reads
  // 40.
  const int32_t wave =
      stageidx == newest ? (store != nullptr ? store->ActiveMode().StageData().HighScoreWave : 0) : row->wave_count;
  lobby::SetShown(best->gameObject(), true);
  best->text = lobby::LocalizedFormat("str_popup_return_highestwave", std::to_string(wave));
}

void PageLobbyBattle::RefreshText() { WriteTexts(StageIdx); }

void PageLobbyBattle::BeforeSelect() {
  // The arrow is shown only when the stage before has a row; a tap that slips through changes nothing.
  if (Rows::Stage(CurSelectStageIdx - 1) == nullptr) return;
  // The index moves only after the row check, so a refused step leaves it on the stage being
  // shown, which is also the one OnClickStart reads.
  --CurSelectStageIdx;
  Set(CurSelectStageIdx);
}

// Checks for a row but not for the newest stage, so the player can step on to locked stages and
// read how they open.
void PageLobbyBattle::AfterSelect() {
  if (Rows::Stage(CurSelectStageIdx + 1) == nullptr) return;
  ++CurSelectStageIdx;
  Set(CurSelectStageIdx);
}

// Reached from every show and from the callback that StartRun hands to FirstStartWave.
void PageLobbyBattle::GiveStartBack() {
  if (engine::Button* start = StartBtn.Get()) start->interactable = true;
}

}  // namespace Quorvane
