/*
 * Tracks the toggles of a group and enforces its rule through Toggle::Set, which calls back into
 * AnyOtherOn and TurnOthersOff. Loops run over the list built by Members, so a listener that
 * registers or unregisters a toggle does not disturb them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_) {
    // Skips references that are empty and toggles that now name another group.
    if (Toggle* t = ref.Get(); t != nullptr && t->group() == this) out.push_back(t);
  }
  return out;
}

void ToggleGroup::Register(Toggle* toggle) {
  auto has = std::find_if(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& r) { return r == toggle; });
  if (has == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also sweeps out references that have become empty.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& r) { return r == toggle || r == nullptr; });
}

bool ToggleGroup::AnyTogglesOn() const {
  auto members = Members();
  return std::any_of(members.begin(), members.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyOtherOn(const Toggle* toggle) const {
  for (Toggle* t : Members()) {
    if (t != toggle && t->isOn()) return true;
  }
  return false;
}

void ToggleGroup::TurnOthersOff(Toggle* keep) {
  for (Toggle* t : Members()) {
    if (t != keep && t->isOn()) t->Set(false);
  }
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = allowSwitchOff;
  // Without this, Set would refuse to turn off the last toggle that is on.
  allowSwitchOff = true;
  for (Toggle* t : Members()) t->Set(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  auto members = Members();
  // The first is the earliest registered, which need not match the order in the tree; Set also
  // notifies its listeners.
  if (!members.empty()) members.front()->Set(true);
}

void ToggleGroup::Bind(Fields& f) { f("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
