/*
 * Keeps the static list of localised labels and writes their text, either from the key or
 * directly.
 */
#include "core/presentation/LocalizeString.h"

#include <algorithm>

#include "core/LocalizedText.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void LocalizeString::Start() {
  if (std::find(Localizelist.begin(), Localizelist.end(), engine::Ref<LocalizeString>(this)) == Localizelist.end()) {
    Localizelist.emplace_back(this);
  }
  RefreshText();
}

void LocalizeString::RefreshText() {
  if (auto* label = GetComponent<engine::Text>()) label->text = LocalizedText(keyLocalize);
}

// Leaves keyLocalize unchanged, so the next RefreshText, for example at a language change,
// replaces this text.
void LocalizeString::SetText(const std::string& text) {
  if (auto* label = GetComponent<engine::Text>()) label->text = text;
}

void LocalizeString::RefreshAll() {
  // The copy keeps the loop valid if the list changes during a redraw.
  const std::vector<engine::Ref<LocalizeString>> list = Localizelist;
  for (const auto& ref : list) {
    if (LocalizeString* entry = ref.Get()) entry->RefreshText();
  }
}

}  // namespace Quorvane
