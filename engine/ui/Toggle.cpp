/*
 * Holds an on/off state and routes clicks and SetIsOn through Set, which applies the group's rules
 * before notifying. Set and ToggleGroup::TurnOthersOff call each other, so the order of steps in
 * both matters.
 */
#include "engine/ui/Toggle.h"

#include "engine/objects/Fields.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  if (ToggleGroup* g = group_.Get()) {
    g->Register(this);
    // An authored "on" wins over the ones already registered.
    if (isOn_) g->TurnOthersOff(this);
  }
}

void Toggle::OnDestroy() {
  Selectable::OnDestroy();
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  // Must be set before TurnOthersOff, because the group counts only toggles whose group() points
  // back to it.
  group_ = group;
  if (group != nullptr) {
    group->Register(this);
    if (isOn_) group->TurnOthersOff(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on); }

void Toggle::Set(bool on) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  if (g != nullptr) {
    g->Register(this);  // a toggle that never woke still belongs to its group
    if (!on && !g->allowSwitchOff && !g->AnyOtherOn(this)) return;
  }
  // Stored before the others are turned off: each of them asks AnyOtherOn and may switch off only
  // because it finds this one on.
  isOn_ = on;
  if (g != nullptr && on) g->TurnOthersOff(this);
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
  (void)e;
  if (IsInteractable()) Set(!isOn_);
}

void Toggle::Bind(Fields& f) {
  Selectable::Bind(f);
  f("isOn", isOn_)("group", group_);
}

}  // namespace engine
