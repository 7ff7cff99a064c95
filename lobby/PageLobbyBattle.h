#pragma once
// The lobby's Fight tab: a stage browser that shows one stage at a time (figure, background, boss
// preview, title and best wave), steps over the stages that have a StageInfo row, and starts a run on the
// shown stage when it is unlocked (at or below the newest stage); a locked stage's lock, in the start
// button's place, names the stage whose clear opens it. Around the stage sit the feature and offer
// buttons, each shown by its content gate, tutorial and bought products; the page's subscriptions hide the
// offers the moment they are bought, and live until the next Set or the page's end.
//
// The start button is off from the press until the fade reaches full cover; a start that cannot begin
// (a locked stage, no stage row, no battle stage loaded) gives it back at once, and every show gives it
// back too, so it is never left off for good.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HudCurrencyTop.h"
#include "core/ILocalizeRefresh.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class SkeletonFigure;
class Text;
class Transform;
}  // namespace engine

namespace Quorvane {

struct StageInfoData;

class PageLobbyBattle final : public UIBase, public ILocalizeRefresh {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/PageLobbyBattle"};
  static constexpr int kRaisedSortingOrder = 101;
  static constexpr int kSortingOrder = 100;

  // Product ids the offer buttons follow (the store's own ids).
  static constexpr const char* kNoAdsProduct = "dunecrawl_100_noads";
  static constexpr const char* kLowWeaponProduct = "dunecrawl_1002_lowpriceweapon";
  static constexpr const char* kHighWeaponProduct = "dunecrawl_1004_highpriceweapon";
  static constexpr const char* kHighWeaponSaleProduct = "dunecrawl_1005_highpricesail";
  // Boss previews by boss: boss 4, 14 and 24 show entries 0, 1 and 2 of BossObjList.
  static int BossPreviewEntry(int32_t bossIdx);

  // ---- state ----
  int32_t CurSelectStageIdx = 1;
  int32_t StageIdx = 1;
  engine::SubscriptionBag disposable;

  // ---- authored ----
  std::vector<engine::Ref<engine::GameObject>> BossObjList;
  engine::Ref<engine::Text> StageText;
  engine::Ref<engine::Text> LastClearWaveText;
  engine::Ref<engine::Image> LobbyStageBackGroundImg;
  engine::Ref<engine::Image> UniHeadImg;
  engine::Ref<engine::SkeletonFigure> skeletonGraphic;
  engine::Ref<engine::GameObject> BossObj;
  engine::Ref<engine::Animator> BossAnim;
  engine::Ref<engine::GameObject> LockObj;
  engine::Ref<engine::Text> LockText;  // on the lock: how the stage opens
  engine::Ref<engine::GameObject> MultiRewardObj;
  engine::Ref<engine::Button> StartBtn;
  engine::Ref<engine::Button> LeftSelectBtn;
  engine::Ref<engine::Button> RightSelectBtn;
  engine::Ref<engine::Button> OptionBtn;
  engine::Ref<engine::Button> NoAdsBtn;
  engine::Ref<engine::Button> HighWeaponPackageBtn;
  engine::Ref<engine::Button> LowWeaponPackageBtn;
  engine::Ref<engine::Button> JourneyBtn;
  engine::Ref<engine::Button> WeaponShopBtn;
  engine::Ref<engine::Button> GemBankBtn;  // may be absent
  engine::Ref<engine::Button> StateBtn;
  engine::Ref<engine::Button> WeaponBookBtn;
  engine::Ref<engine::GameObject> StartWeaponTruckObj;
  engine::Ref<engine::GameObject> StartWeaponBossTruckObj;
  engine::Ref<engine::GameObject> StartWeaponBtnObj;
  engine::Ref<engine::GameObject> GemPassSaleObj;
  engine::Ref<engine::Text> CoinBuffText;
  engine::Ref<engine::Animator> MileStoneAnim;
  engine::Ref<HudCurrencyTop> CurrencyTop;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnShowBefore() override;
  void CustomSortingOrder() override;
  void OnDestroy() override;

  // Shows stage stageidx (a stage without a row shows the page around an empty stage).
  void Set(int32_t stageidx);
  void BeforeSelect();
  void AfterSelect();
  void OnClickStart();
  void RefreshText() override;
  void GemPassSaleObjCheck();
  void SortingRollBack();

  engine::Transform* GetJourneyBtnTr() const;
  HudCurrencyTop* GetCurrencyTop() const { return CurrencyTop.Get(); }

 private:
  void BindButtons();
  void ShowFeatureButtons();
  void SubscribeOffers();
  void ShowStage(const StageInfoData& row);
  void WriteTexts(int32_t stageidx);
  void GiveStartBack();
  // The run start itself, once the stage can start.
  void StartRun(int32_t stageidx);
};

}  // namespace Quorvane
