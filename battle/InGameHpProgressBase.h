#pragma once
// The small health bars over battle objects: a main slider that jumps to the new fraction and a trailing
// slider (DelayHealthBar) that follows it over updatespeed seconds of scaled time. The trailing step only
// runs while the bar is shown: a bar updated while hidden moves its main slider alone, and its trailing
// slider keeps its old value until an update while shown. The trailing step is the bar's own (stepped in
// its LateUpdate), not a routine per hit, and a hide stops it as it would stop a routine.

#include "battle/InGameFloatingUI.h"
#include "battle/TrailingSlider.h"
#include "engine/objects/Ref.h"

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

  void Bind(engine::Fields& f) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Init(engine::Transform* anchor) override;

  // The bar's owner reports its health; a maximum of 0 or less shows an empty bar.
  void SetHpText(double current, double maximum);

 protected:
  virtual void WriteHpText(double current) { (void)current; }

 private:
  void FillBoth();

  SliderTrail trail_;
};

}  // namespace Quorvane
