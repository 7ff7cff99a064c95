#pragma once
// The boss's health bar inside the bag screen. When a boss arrives the bar fills up over one second of
// scaled time while its number counts up to the boss's health; each hit then shows "current/maximum" with
// a trailing slider that follows the main one over updatespeed seconds while the bar is shown. A hit during
// the fill-up is overwritten by it: the fill-up ends on a full bar and the bare maximum.
//
// Callers: the boss enemy's set-up calls StartBossHp once, and SetHpText after every change of its health.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Quorvane {

class BossHpProgress final : public engine::Component {
 public:
  static constexpr float kFillUpSeconds = 1;

  engine::Ref<engine::Slider> HpProgress;
  engine::Ref<engine::Slider> DelayHealthBar;
  engine::Ref<engine::Text> HpText;
  engine::Ref<engine::Image> BossHeadImg;
  int32_t Hp = 0;
  int32_t MaxHp = 0;
  float updatespeed = 0.5f;
  engine::RoutineHandle Col;

  void Bind(engine::Fields& f) override;
  void Start() override;

  // A new boss with its full health; the head picture follows the boss id (4, 14, 24), any other id keeps
  // the picture the bar has.
  void StartBossHp(int32_t maximum, int32_t bossIdx);
  // A negative current value shows as 0.
  void SetHpText(int32_t current, int32_t maximum);

  bool IsFillingUp() const { return fillUp_.IsRunning(); }

 private:
  engine::Routine FillUp();

  engine::RoutineHandle fillUp_;
};

}  // namespace Quorvane
