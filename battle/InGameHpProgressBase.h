#pragma once
// The small health bars over battle objects: a main slider that jumps to the new fraction and a trailing
// slider (DelayHealthBar) that follows it over updatespeed seconds of scaled time. The trailing step only
// runs while the bar is shown: a bar updated while hidden moves its main slider alone, and its trailing
// slider keeps its old value until an update while shown.

#include "battle/InGameFloatingUI.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Slider;
}

namespace Quorvane {

class InGameHpProgressBase : public InGameFloatingUI {
 public:
  engine::Ref<engine::Slider> HpSlider;
  engine::Ref<engine::Slider> DelayHealthBar;
  float updatespeed = 0.5f;
  double CurHp = 0;
  double MaxHp = 0;
  engine::RoutineHandle Col;

  void Bind(engine::Fields& f) override;
  void Start() override;
  void Init(engine::Transform* anchor) override;

  // The bar's owner reports its health; a maximum of 0 or less shows an empty bar.
  void SetHpText(double current, double maximum);

 protected:
  virtual void WriteHpText(double current) { (void)current; }

 private:
  void FillBoth();
};

}  // namespace Quorvane
