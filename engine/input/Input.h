#pragma once
// This frame's pointer state, read by game code like a polling API: what was pressed or released this
// frame, what is held, where each pointer is. Pointer ids come from the backend (0 the mouse or first
// finger). The state is kept by the EventSystem and changes only at the frame's input phase.

#include "engine/math/Vector.h"

namespace engine {

struct PointerState {
  int pointerId = 0;
  Vec2 position;  // reference pixels, y up
  Vec2 delta;     // moved this frame
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

class Input final {
 public:
  static bool PressedThisFrame(int pointerId = 0);
  static bool ReleasedThisFrame(int pointerId = 0);
  static bool Held(int pointerId = 0);
  // The pointer's last known position; (0, 0) for a pointer never seen.
  static Vec2 Position(int pointerId = 0);
  // Pointers held or released this frame, in pointer id order.
  static int touchCount();
  // One of those by index; a default state when out of range.
  static PointerState GetTouch(int index);
};

}  // namespace engine
