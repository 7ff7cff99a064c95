/*
 * Turns a pointer click into onClick when IsInteractable() allows it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& e) {
  (void)e;
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
