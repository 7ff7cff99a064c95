#pragma once
// An on/off control. A click flips it while interactable; setting isOn from code notifies only when the
// value changes. In a ToggleGroup, turning one on turns the one that was on off first, so listeners hear
// the old one's off before the new one's on; the last one on cannot be turned off unless the group allows
// it.

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& e) override;
  void Awake() override;
  void OnDestroy() override;
  void Bind(Fields& f) override;

 private:
  friend class ToggleGroup;
  void Set(bool on);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
