/*
 * Adds the numeric text to the shared health bar.
 */
#include "battle/InGameHpProgress.h"

#include <charconv>

#include "engine/objects/Fields.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void InGameHpProgress::Bind(engine::Fields& f) {
  InGameHpProgressBase::Bind(f);
  f("HpText", HpText);
}

void InGameHpProgress::WriteHpText(double current) {
  engine::Text* text = HpText.Get();
  if (text == nullptr) return;
  char buffer[32];
  // to_chars writes no terminator, so result.ptr marks the end; the shortest form of a double fits
  // in 32 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, current);
  text->text.assign(buffer, result.ptr);
}

}  // namespace Quorvane
