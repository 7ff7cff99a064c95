#pragma once
// Base of the UI controls the player operates (Button, Toggle, Slider, Dropdown): the interactable switch,
// which the canvas groups above can also turn off.

#include "engine/objects/Component.h"

namespace engine {

class RectTransform;

class Selectable : public Component {
 public:
  bool interactable = true;

  // Interactable itself, active and enabled, and every canvas group above lets it interact.
  bool IsInteractable() const;
  RectTransform* rectTransform() const;

  void Awake() override;
  void Bind(Fields& f) override;
};

}  // namespace engine
