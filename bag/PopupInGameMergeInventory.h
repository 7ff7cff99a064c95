#pragma once
// The bag screen: the in-run hub of the night, open for the whole run. It holds the merge board, the tray,
// the stat totals, the speed selector, the currency bar, the boss bar's place, and the wave and kill
// counters, on a panel that slides between three places: the day place (state Close), pushed down out of
// the way (state Open) and raised for the night (state NightSkip); the battle camera follows to a height
// that matches. The panel and camera tweens run on unscaled time; every other delay of the screen runs on
// scaled time and stops while the game is paused.
//
// At night the player drags pieces, buys tray rerolls with money (each reroll of a night costs
// reroll_value + n x reroll_value_increase; a shortfall goes through PopupMoneyNotEnough) and ends the
// night with the night skip: an interstitial on the stage's forced waves, the sale of the unplaced pieces
// (1.5 s in which nothing can be dragged, rerolled or skipped), then the day, the next wave, the day place
// and the run snapshot.
//
// The reroll button is usable only at a price the player can pay, checked against the price that applies
// next, whenever the money, the gems or the price change.
//
// Init sets the screen up for a new run, ReStart for a continued one; both rebuild every subscription.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bag/IMergeInventory.h"
#include "bag/MergeDragState.h"
#include "bag/MergeInventoryPanel.h"
#include "core/ConfigEnums.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Quorvane {

class BossHpProgress;
class HudCurrencyTop;
class MergeInventorySpeedComponent;
class MergeStatusGroup;
class MergeTileGroup;
class MergeWeaponGroup;

class PopupInGameMergeInventory final : public UIBase, public IMergeInventory, public MergeInventoryRefs {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupInGameMergeInventory"};
  static constexpr float kDayY = -227;
  static constexpr float kNightY = 100;
  static constexpr float kMoveTime = 1.0f;          // unscaled seconds of a panel move
  static constexpr float kStartEquipDelay = 0.1f;   // scaled seconds before the start weapon is placed
  static constexpr float kNightActionDelay = 0.4f;  // before the night's queued actions run
  static constexpr float kSellDelay = 1.5f;         // of the night skip's sale
  static constexpr float kMaxTextTime = 2.0f;
  static constexpr float kEffectTime = 5.0f;
  static constexpr int32_t kTallBoardSlots = 12;  // from this board size on the camera reads the "_4" keys

  // The panel's template, built under the screen when it is created.
  std::string PanelTemplate = MergeInventoryPanel::kTemplate;

  // ---- run state ----
  BtnState CurBtnState = BtnState::Close;
  int32_t reroll_value = 0;
  int32_t reroll_value_increase = 0;
  int32_t wave_remaintime = 0;
  engine::ReactiveProperty<int32_t> NightTimeProperty{0};
  int32_t RerollCount = 0;
  int32_t RerollCost = 0;
  bool IsFirstStart = false;
  int32_t CurLastWaveCount = 0;
  std::vector<std::function<void()>> NightOpenBagActionList;
  engine::Ref<engine::Camera> Cam;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void OnHideBefore() override;
  void OnDestroy() override;

  void Init();
  void ReStart();
  void NightOpenBag(bool isfirst);
  void OpenBag();
  void CloseBag();
  void ChangeBtnState(BtnState state);
  void OnClickNightSkip();
  void OnClickReroll();
  void OnClickPause();
  void OnClickStateBtn();
  void EnemyKillAddWeapon(int32_t weaponidx, int32_t weaponlevel);
  void SetUnitCount(int32_t unitcount);
  void ShowSellMoney(int32_t weaponidx, int32_t weaponlevel);

  // ---- IMergeInventory ----
  BtnState GetBtnState() const override { return CurBtnState; }
  bool IsWeaponSellDelay() const override { return isWeaponSellDelay_; }
  MergeDragState& DragState() override { return drag_; }
  MergeTileGroup* GetMergeTileGroup() override;
  MergeWeaponGroup* GetMergeWeaponGroup() override;
  IMergeStatusGroup* GetMergeStatusGroup() override;
  void EffectOn(engine::Transform* root) override;
  void ActiveMaxLevelText(engine::Transform* target) override;
  bool IsFirstStartFingerShown() const override;
  void FingerOff() override;
  void AddNightOpenBagAction(std::function<void()> action) override;

  int32_t GetRerollCount() const { return RerollCount; }
  engine::Vec3 GetStateBtnTr() const;
  HudCurrencyTop* GetCurrencyTop() const { return CurrencyTop.Get(); }
  // The boss bar the battle fills; null while the panel has none.
  Quorvane::BossHpProgress* GetBossHpProgress() const;

  // Layout values that depend on the board size.
  static float CloseBagHeight(int32_t bagSlotCount);
  static engine::Vec3 BagEquipOffset(int32_t bagSlotCount);
  static engine::Vec2 WeaponEquipOffsetVec(int32_t bagSlotCount);

  // Whether the night skip after `cleared` waves of a stage of `waveCount` waves asks for an interstitial.
  static bool IsForcedInterstitialWave(int32_t cleared, int32_t waveCount, int32_t shortFirst, int32_t longFirst,
                                       int32_t longSecond);
  // w is a multiple of divisor as the wave rules count it: 0 only for w 0, -1 for every w.
  static bool IsWaveMultiple(int32_t w, int32_t divisor);

 private:
  enum class Form { NewRun, ContinuedRun };

  void BuildPanel();
  void EndSellDelay();
  void SetBoardSize();
  void FetchCamera();
  void ResetReroll();
  void RefreshRerollAvailability();
  void WriteCameraHeights();
  void PlacePanelAt(float y);
  void MovePanel(float panelY, float cameraY);
  void SubscribeRun(Form form);
  void OnWave(int32_t wave, Form form);
  void OnNight(bool night, Form form);
  void ChooseNextWaveRewardImg(int32_t wave);
  void NightSkipHandOff();
  void BuyReroll();
  void StartNextWave();
  // A delay on this screen's scaled time: it stops when the screen is hidden.
  void After(float seconds, std::function<void()> action);
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

  MergeDragState drag_;
  bool isWeaponSellDelay_ = false;
  engine::SubscriptionBag disposables_;
  engine::Tween panelTween_;
  engine::Tween cameraTween_;
  engine::RoutineHandle effectHide_;
  engine::RoutineHandle maxTextHide_;
};

}  // namespace Quorvane
