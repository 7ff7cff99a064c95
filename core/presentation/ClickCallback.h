#pragma once
// The relay through which a tap on a 2D collider in the battle view reaches an object: the battle camera's
// tap test calls Click with the tag of the collider it hit, and the event is raised, with the tap's screen
// position, only for the tag this component waits for. The tutorial's click step raises it whatever the
// tag (TutorialClick), at the pointer's current position.

#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/AuthoredEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"

namespace Quorvane {

class ClickCallback final : public engine::Component {
 public:
  std::string targetTagName;
  // Carries the screen position as the argument's vectorValue.
  engine::AuthoredEvent OnCallback;

  void Bind(engine::Fields& f) override { f("targetTagName", targetTagName)("OnCallback", OnCallback); }

  void Click(const std::string& clickedTag, engine::Vec2 touchPosition);
  void TutorialClick();
};

}  // namespace Quorvane
