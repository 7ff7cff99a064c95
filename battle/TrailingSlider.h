#pragma once
// The trailing bar of the health bars: a second slider that follows the main one over a short time, so a
// hit shows how much was lost. The step starts from the slider's value when it starts and moves linearly on
// scaled time; when the time is up it lands exactly on the target.

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Slider;
}

namespace Quorvane {

// One trailing step, stepped once a frame by its owner: the enemies' bars are hit hundreds of times a frame
// when a blast lands on a crowd, so they step it from their own LateUpdate instead of a routine per hit. A
// step in a frame's LateUpdate sets what a routine's step in that frame's routine pass would.
class SliderTrail {
 public:
  // Starts from the slider's value now and takes the first step at once (no move yet, or the target at once
  // when seconds is 0 or less).
  void Start(engine::Ref<engine::Slider> slider, float target, float seconds);
  // The step of this frame; ends when the time is up or the slider went away.
  void Step();
  void Stop() { running_ = false; }
  bool Running() const { return running_; }

 private:
  engine::Ref<engine::Slider> slider_;
  float from_ = 0;
  float target_ = 0;
  float seconds_ = 0;
  double start_ = 0;
  bool running_ = false;
};

// The same step as a routine on the owner that starts it; a slider that goes away ends it.
engine::Routine TrailSlider(engine::Ref<engine::Slider> slider, float target, float seconds);

}  // namespace Quorvane
