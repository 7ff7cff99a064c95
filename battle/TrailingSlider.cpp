#include "battle/TrailingSlider.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Slider.h"

namespace Quorvane {

engine::Routine TrailSlider(engine::Ref<engine::Slider> slider, float target, float seconds) {
  if (!slider) co_return;
  const float from = slider->value();
  const double start = engine::Time::time();
  for (;;) {
    const double elapsed = engine::Time::time() - start;
    if (elapsed >= seconds) break;
    const float t = seconds > 0 ? std::clamp(static_cast<float>(elapsed / seconds), 0.0f, 1.0f) : 1.0f;
    if (engine::Slider* s = slider.Get()) s->SetValue(from + t * (target - from));
    co_await engine::NextFrame();
    if (!slider) co_return;
  }
  if (engine::Slider* s = slider.Get()) s->SetValue(target);
}

}  // namespace Quorvane
