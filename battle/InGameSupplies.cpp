/*
 * Switches the crate's game object on; nothing here hides it again.
 */
#include "battle/InGameSupplies.h"

#include "engine/objects/GameObject.h"

namespace Quorvane {

void InGameSupplies::Init() { gameObject()->SetActive(true); }

}  // namespace Quorvane
