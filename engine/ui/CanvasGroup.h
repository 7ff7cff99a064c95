#pragma once
// Fades and gates a whole subtree of UI: its alpha multiplies the colour of every graphic below it, and
// with interactable or blocksRaycasts off no element below reacts to or catches the pointer. Nested groups
// multiply their alphas and AND their flags.

#include "engine/objects/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The combined state of every enabled group from object up to the root.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State Resolve(const GameObject* object);

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
