#pragma once
// A progress bar whose fill changes picture when full: at every value change of the slider the fill image
// shows the common-atlas sprite MaxFill at or above the slider's maximum, BaseFill below it.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace Quorvane {

class CommonProgress final : public engine::Component {
 public:
  engine::Ref<engine::Slider> Progress;
  engine::Ref<engine::Image> FillImg;
  std::string BaseFill = "Common_Progress_Gauge";
  std::string MaxFill = "Common_Progress_Gauge_Max";

  void Bind(engine::Fields& f) override;
  void Awake() override;

 private:
  void OnValue(float value);
};

}  // namespace Quorvane
