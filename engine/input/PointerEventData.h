#pragma once
// What a pointer event handler is told: the pointer, where it is and where it was pressed, how far it moved
// since its last event, and which objects took the press and the drag.

#include "engine/input/RaycastResult.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // reference pixels, y up
  Vec2 delta;          // since the pointer's previous event
  Vec2 pressPosition;  // where the current press began
  int button = 0;      // 0 the primary button or a finger
  int clickCount = 0;  // 2 for the second of two quick clicks on the same object
  bool dragging = false;
  Ref<GameObject> pointerEnter;  // the topmost object under the pointer
  Ref<GameObject> pointerPress;  // the object that will get the click
  Ref<GameObject> pointerDrag;   // the object that gets the drag events
  RaycastResult pointerCurrentRaycast;
};

}  // namespace engine
