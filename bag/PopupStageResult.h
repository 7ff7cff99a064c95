#pragma once
// The popup that ends every run that is not given up: after the stage's last wave (success) or after the
// character's death with no revival taken (failure). Set works out the payout (material by the newest-stage
// and package multipliers, candy for a first clear, the saved boss gems), counts it up on screen and sends
// the result events; one of the two buttons then pays and ends the run through the stage's
// ReturnMainScreen. The ad button ends the run at once and pays the multiplied payout only when the ad
// later reports success; after a failed or early-closed ad nothing is paid and the boss gems stay saved.
//
// The payout is taken once per Set: a second tap while the popup hides pays nothing more. The count-ups
// run on the root, so they finish while the popup hides.

#include <cstdint>
#include <string>

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class SkeletonFigure;
class Slider;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupStageResult final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupStageResult"};

  // ---- authored ----
  engine::Ref<engine::Text> HighScoreWaveText, WaveText;
  engine::Ref<engine::GameObject> FailedObj, SuccessObj;
  engine::Ref<engine::Text> SuccessAdRewardText, FailedAdRewardText, FailedGuageText;
  engine::Ref<engine::Text> SuccessWaveText, FailedWaveText, BaseRewardText;
  engine::Ref<engine::Button> AdRewardBtn, RewardBtn;
  engine::Ref<engine::Slider> FailedSlider, SuccessSlider;
  engine::Ref<engine::GameObject> SuccessEffect;
  engine::Ref<engine::SkeletonFigure> FailedskeletonGraphic, SuccessskeletonGraphic;
  engine::Ref<engine::GameObject> BaseRewardRoot, AdObj;
  engine::Ref<engine::Text> BossRewardAdGemText, BossRewardGemText;
  engine::Ref<engine::GameObject> BossRewardGemObj, BaseBossRewardGemObj;
  engine::Ref<engine::Text> AdCandyText, CandyNormalText;
  engine::Ref<engine::GameObject> AdCandyObj, CandyNormalObj;
  int32_t baserewardvalue = 3;         // material multiplier of the ad offer
  int32_t BaseBossGemRewardMulti = 2;  // boss gem multiplier of the ad offer

  // ---- state ----
  int32_t CandyReward = 0;
  int32_t RewardValue = 0;
  bool IsSuccess = false;

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void Hide() override;

  void Set(bool issuccess);
  void OnClickReward();
  void OnClickAdReward();

  // Whether the run's stage counts as the newest unlocked one for this result. The last stage cannot
  // advance on its first clear, so that clear is marked (LastStageClearKey) and only the clear before the
  // mark counts as newest there.
  static bool RunOnNewestStage(bool issuccess);
  static std::string LastStageClearKey(int32_t stage);

 private:
  // The count-ups on the root's routines; a new Set stops the previous ones.
  void ValueUpOverTime(float duration, float endvalue);
  void FillSliderOverTime(float duration, float endvalue);
  void SendSuccessEvents();
  void SendFailureEvents();
  void SendWeaponEvent(const char* name);
  void HideRevival();
  static void EndRun();
  // The last step of every payout: the boss gems (times multiplier), then the payout's immediate save.
  static void PayBossGems(int64_t multiplier);

  bool taken_ = false;
  bool onNewest_ = false;
  engine::RoutineHandle valueUp_;
  engine::RoutineHandle fill_;
};

}  // namespace Quorvane
