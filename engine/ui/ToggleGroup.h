#pragma once
// Keeps exactly one of its toggles on, unless allowSwitchOff lets all of them be off. Toggles join the
// group through their group field; at its Start the group turns its first toggle on when none is.

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the ones that are on
  // Turns every toggle off (allowed even without allowSwitchOff, as a reset before choosing a tab).
  void SetAllTogglesOff();

  void Start() override;
  void Bind(Fields& f) override;

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  bool AnyOtherOn(const Toggle* toggle) const;
  void TurnOthersOff(Toggle* keep);
  std::vector<Toggle*> Members() const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
