#pragma once
// A clickable control: a pointer click on it (or on a child without a click handler of its own) calls the
// onClick listeners while it is interactable. Invoke() raises the click from code, as the tutorial does,
// whatever the interactable state.

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void Invoke() { onClick.Invoke(); }
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
