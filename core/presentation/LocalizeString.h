#pragma once
// Shows the Localize text of keyLocalize, in the player's language, on the label of its object. When its
// object first becomes active it joins Localizelist, the list a language change walks to redraw every such
// label, and shows its text once. Entries whose object has gone are skipped by that walk (a component does
// not leave the list when destroyed) and dropped when the game scene is released; live labels stay listed,
// so the screens kept across scenes still change language.

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class LocalizeString final : public engine::Component {
 public:
  std::string keyLocalize = "str_error";

  static inline std::vector<engine::Ref<LocalizeString>> Localizelist;

  void Bind(engine::Fields& f) override { f("keyLocalize", keyLocalize); }
  void Start() override;

  // The key's text on the label of this object; nothing without a label.
  void RefreshText();
  void SetText(const std::string& text);

  // Redraws every live entry of the list.
  static void RefreshAll();
  static void ClearList() { Localizelist.clear(); }
  static void PruneList() {
    std::erase_if(Localizelist, [](const engine::Ref<LocalizeString>& r) { return !r; });
  }
};

}  // namespace Quorvane
