/*
 * Turns reported health into a fraction that the main slider takes at once and the trailing slider
 * reaches through trail_, stepped in LateUpdate after the widget is placed.
 */
#include "battle/InGameHpProgressBase.h"

#include "engine/objects/Fields.h"
#include "engine/ui/Slider.h"

namespace Quorvane {

void InGameHpProgressBase::Bind(engine::Fields& f) {
  InGameFloatingUI::Bind(f);
  f("HpSlider", HpSlider)("DelayHealthBar", DelayHealthBar)("updatespeed", updatespeed);
}

void InGameHpProgressBase::Start() { FillBoth(); }

void InGameHpProgressBase::LateUpdate() {
  InGameFloatingUI::LateUpdate();
  trail_.Step();
}

void InGameHpProgressBase::OnDisable() { trail_.Stop(); }

void InGameHpProgressBase::Init(engine::Transform* anchor) {
  // Both sliders start full, so a bar set up again does not show an earlier fraction before the
  // first report.
  FillBoth();
  InGameFloatingUI::Init(anchor);
}

void InGameHpProgressBase::FillBoth() {
  if (engine::Slider* s = HpSlider.Get()) s->SetValue(1);
  if (engine::Slider* s = DelayHealthBar.Get()) s->SetValue(1);
}

void InGameHpProgressBase::SetHpText(double current, double maximum) {
  CurHp = current;
  MaxHp = maximum;
  // 30 of 120 gives 0.25; the test also keeps a zero maximum from dividing.
  const float fraction = maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
  if (engine::Slider* s = HpSlider.Get()) s->SetValue(fraction);
  WriteHpText(current);
  if (!IsShown()) return;
  trail_.Start(DelayHealthBar, fraction, updatespeed);
}

}  // namespace Quorvane
