/*
 * Writes the number before it looks at the animator, so the label is updated even when the
 * animator is missing, disabled or has no "Shield" state to play.
 */
#include "battle/PlayerTextEffectComponent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/objects/Fields.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PlayerTextEffectComponent::Bind(engine::Fields& f) { f("ValueText", ValueText)("Anim", Anim); }

void PlayerTextEffectComponent::SetText(int32_t value) {
  if (engine::Text* text = ValueText.Get()) text->text = std::to_string(value);
  engine::Animator* anim = Anim.Get();
  if (anim != nullptr && anim->isActiveAndEnabled() && anim->HasState("Shield")) anim->Play("Shield", 0, 0);
}

}  // namespace Quorvane
