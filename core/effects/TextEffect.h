#pragma once
// The base of the floating-label effects (damage numbers, miss, life steal, lucky merge): a label and the
// animator whose named state moves and fades it.

#include <string>
#include <string_view>

#include "core/Effect.h"
#include "core/EffectPathAttribute.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Quorvane {

class TextEffect : public Effect {
 public:
  // Authored.
  engine::Ref<engine::Animator> ani;
  engine::Ref<engine::Text> text;

  void Bind(engine::Fields& f) override;

 protected:
  // Shows value in the label and plays the animator state from its start.
  void ShowText(const std::string& value, std::string_view state);
  void PlayState(std::string_view state);
};

}  // namespace Quorvane
