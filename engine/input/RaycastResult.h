#pragma once
// One UI element under a pointer, as found by EventSystem::RaycastAll (topmost first).

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vec2 screenPosition;
  int pass = 0;          // 1 screen-overlay, 0 camera and world canvases
  int sortingLayer = 0;  // sorting of the graphic's canvas
  int sortingOrder = 0;
  uint32_t depth = 0;  // position in tree order; later draws on top within one sorting key
};

}  // namespace engine
