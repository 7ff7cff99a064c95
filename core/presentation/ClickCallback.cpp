/*
 * Raises an authored event with a screen position, either for a tap whose tag matches or
 * unconditionally for the tutorial.
 */
#include "core/presentation/ClickCallback.h"

#include "engine/input/Input.h"

namespace Quorvane {

namespace {
void Raise(const engine::AuthoredEvent& event, engine::Vec2 position) {
  engine::MessageArg arg;
  arg.vectorValue = position;
  event.Invoke(arg);
}
}  // namespace

void ClickCallback::Click(const std::string& clickedTag, engine::Vec2 touchPosition) {
  // The tags must match exactly, case included.
  if (clickedTag == targetTagName) Raise(OnCallback, touchPosition);
}

void ClickCallback::TutorialClick() { Raise(OnCallback, engine::Input::Position()); }

}  // namespace Quorvane
