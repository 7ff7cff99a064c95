#pragma once
// Visits every graphic that is shown on a canvas, in draw order within each sorting key (tree order), with
// the sorting its canvas gives it and the combined state of the canvas groups above it. The UI emitter and
// the event system's raycast both walk through here, so what is hit is what is drawn.

#include <functional>

namespace engine {

class Graphic;

struct CanvasState {
  int pass = 0;          // 1 screen-overlay, 0 camera and world
  int sortingLayer = 0;  // SortingLayerIndex of the canvas that sorts this graphic
  int sortingOrder = 0;
  float alpha = 1;  // product of the canvas groups above
  bool interactable = true;
  bool blocksRaycasts = true;
  bool worldSpace = false;  // a world-space canvas: its rects are in world units, seen through the camera
};

class CanvasWalker final {
 public:
  using Visitor = std::function<void(Graphic&, const CanvasState&)>;
  // Scenes in the engine's order (kept-across-loads first), roots and children in sibling order.
  static void Walk(const Visitor& visit);
};

}  // namespace engine
