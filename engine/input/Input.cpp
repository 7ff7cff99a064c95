#include "engine/input/Input.h"

#include "engine/input/EventSystem.h"

namespace engine {

namespace {
const PointerState* Find(int pointerId) { return EventSystem::Instance().FindPointer(pointerId); }
}  // namespace

bool Input::PressedThisFrame(int pointerId) {
  const PointerState* p = Find(pointerId);
  return p != nullptr && p->pressedThisFrame;
}

bool Input::ReleasedThisFrame(int pointerId) {
  const PointerState* p = Find(pointerId);
  return p != nullptr && p->releasedThisFrame;
}

bool Input::Held(int pointerId) {
  const PointerState* p = Find(pointerId);
  return p != nullptr && p->held;
}

Vec2 Input::Position(int pointerId) {
  const PointerState* p = Find(pointerId);
  return p != nullptr ? p->position : Vec2{};
}

int Input::touchCount() { return static_cast<int>(EventSystem::Instance().ActivePointers().size()); }

PointerState Input::GetTouch(int index) {
  auto active = EventSystem::Instance().ActivePointers();
  if (index < 0 || static_cast<size_t>(index) >= active.size()) return {};
  return *active[static_cast<size_t>(index)];
}

}  // namespace engine
