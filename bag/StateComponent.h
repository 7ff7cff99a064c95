#pragma once
// One stat row of the stat sheet: the buff id it shows (set in the template) and its text.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace Quorvane {

class StateComponent final : public engine::Component {
 public:
  int32_t TrainingIdx = 0;
  engine::Ref<engine::Text> BuffText;
  void Bind(engine::Fields& f) override;
};

}  // namespace Quorvane
