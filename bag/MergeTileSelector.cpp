/*
 * Logs its own game object's name when a pointer enters, and changes no state.
 */
#include "bag/MergeTileSelector.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void MergeTileSelector::OnPointerEnter(const engine::PointerEventData&) {
  engine::Log::Info("Mouse entered UI element: {}", gameObject()->name());
}

}  // namespace Quorvane
