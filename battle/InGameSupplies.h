#pragma once
// The supply crate of the battlefield, the component of the template "Supplies". The wave director places
// it and opens the supplies pick 4 s later; the pick hides it when the player takes a weapon.

#include "engine/objects/Component.h"

namespace Quorvane {

class InGameSupplies final : public engine::Component {
 public:
  // Shows the crate.
  void Init();
};

}  // namespace Quorvane
