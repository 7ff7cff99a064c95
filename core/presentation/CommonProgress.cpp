/*
 * Swaps a progress bar's fill picture as its slider moves: Awake subscribes OnValue to the slider,
 * and OnValue takes the full or the ordinary picture from Config.
 */
#include "core/presentation/CommonProgress.h"

#include "core/Config.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Quorvane {

void CommonProgress::Bind(engine::Fields& f) {
  f("Progress", Progress)("FillImg", FillImg)("BaseFill", BaseFill)("MaxFill", MaxFill);
}

void CommonProgress::Awake() {
  if (engine::Slider* slider = Progress.Get()) {
    // The listener holds a Ref rather than this, so a change after the component has gone does
    // nothing.
    slider->onValueChanged.AddListener([self = engine::Ref<CommonProgress>(this)](float value) {
      if (CommonProgress* me = self.Get()) me->OnValue(value);
    });
  }
}

void CommonProgress::OnValue(float value) {
  engine::Slider* slider = Progress.Get();
  engine::Image* fill = FillImg.Get();
  Config* config = Config::Instance();
  if (slider == nullptr || fill == nullptr) return;
  if (config == nullptr || !config->IsLoadComplete()) {
    engine::Log::Warning("CommonProgress: the atlases are not loaded; the fill keeps its picture");
    return;
  }
  // With a maxValue of 10, a value of 10 picks MaxFill and 9.9 picks BaseFill.
  fill->sprite = config->GetCommonImg(value >= slider->maxValue() ? MaxFill : BaseFill);
}

}  // namespace Quorvane
