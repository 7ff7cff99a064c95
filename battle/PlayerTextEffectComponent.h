#pragma once
// One value label of the player's buff badges: writes the value as plain decimal text and plays the
// label's "Shield" clip from its start. It lives inside the badge widget only, so it sits with it here.

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Quorvane {

class PlayerTextEffectComponent final : public engine::Component {
 public:
  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::Animator> Anim;

  void Bind(engine::Fields& f) override;
  void SetText(int32_t value);
};

}  // namespace Quorvane
