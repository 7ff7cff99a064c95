/*
 * Writes the label and starts the animator state; if either reference is empty, the other still
 * works.
 */
#include "core/effects/TextEffect.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void TextEffect::Bind(engine::Fields& f) {
  Effect::Bind(f);
  f("ani", ani)("text", text);
}

void TextEffect::ShowText(const std::string& value, std::string_view state) {
  if (engine::Text* label = text.Get()) label->text = value;
  PlayState(state);
}

void TextEffect::PlayState(std::string_view state) {
  // The last 0 restarts the state even while it is playing, so a kept instance can replay it.
  if (engine::Animator* animator = ani.Get()) animator->Play(state, 0, 0);
}

}  // namespace Quorvane
