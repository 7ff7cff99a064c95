/*
 * Moves a slider in a straight line from its current value to a target, worked out from the start
 * time, so skipped frames only make the motion coarser. TrailSlider drives the same SliderTrail
 * from a coroutine, one step per frame.
 */
#include "battle/TrailingSlider.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Slider.h"

namespace Quorvane {

void SliderTrail::Start(engine::Ref<engine::Slider> slider, float target, float seconds) {
  slider_ = slider;
  // Cleared first, so a missing slider also cancels a trail that was already under way.
  running_ = false;
  const engine::Slider* s = slider_.Get();
  if (s == nullptr) return;
  from_ = s->value();
  target_ = target;
  seconds_ = seconds;
  start_ = engine::Time::time();
  running_ = true;
  Step();
}

void SliderTrail::Step() {
  if (!running_) return;
  engine::Slider* s = slider_.Get();
  if (s == nullptr) {
    running_ = false;
    return;
  }
  const double elapsed = engine::Time::time() - start_;
  if (elapsed >= seconds_) {
    s->SetValue(target_);
    running_ = false;
    return;
  }
  const float t = seconds_ > 0 ? std::clamp(static_cast<float>(elapsed / seconds_), 0.0f, 1.0f) : 1.0f;
  // From 0.8 to 0.5 over 0.5 s: at 0.2 s t is 0.4 and the value is 0.68.
  s->SetValue(from_ + t * (target_ - from_));
}

engine::Routine TrailSlider(engine::Ref<engine::Slider> slider, float target, float seconds) {
  SliderTrail trail;
  trail.Start(std::move(slider), target, seconds);
  while (trail.Running()) {
    co_await engine::NextFrame();
    trail.Step();
  }
}

}  // namespace Quorvane
