#pragma once
// The pause popup of a run. Opening it stops the game (speed 0), shows the material collected so far, the
// best and the current wave (wave 1 on the run's first night), and reports "m_wave_fail" of type 0. Continuing (its
// button or the dimmed background) gives the game its chosen speed back; giving up pays the collected material only and
// ends the run without a result, which leaves both game speeds at 1.

#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Quorvane {

class PopupStageGiveup final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Popup/PopupStageGiveup"};

  // ---- authored ----
  engine::Ref<engine::Text> StageRewardText, HighScoreWaveText, CurWaveText;
  engine::Ref<engine::Button> GiveupBtn, ContinueBtn, DimBtn;
  engine::Ref<engine::GameObject> RewardContentsObj, NoneRewardContentsObj;
  int32_t RewardValue = 0;  // kept for the template; nothing reads it

  void Bind(engine::Fields& f) override;
  void OnCreated() override;
  void Hide() override;

  void Init();
  void OnClickGiveUp();

 private:
  bool givenUp_ = false;
};

}  // namespace Quorvane
