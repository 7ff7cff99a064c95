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

// Runs on the owner that starts it; a slider that goes away ends it.
engine::Routine TrailSlider(engine::Ref<engine::Slider> slider, float target, float seconds);

}  // namespace Quorvane
