#pragma once
// What a canvas and the canvas groups above a graphic give it when it is drawn or hit: its place in the
// draw order and the groups' combined alpha and pointer flags.

namespace engine {

class Camera;

struct CanvasState {
  int pass = 0;          // 1 screen-overlay, 0 camera and world
  int sortingLayer = 0;  // SortingLayerIndex of the canvas that sorts this graphic
  int sortingOrder = 0;
  float alpha = 1;  // product of the canvas groups above
  bool interactable = true;
  bool blocksRaycasts = true;
  bool worldSpace = false;         // a world-space canvas: its rects are in world units, seen through the camera
  const Camera* camera = nullptr;  // for a world-space canvas, the main camera (null: none, nothing shows)
};

}  // namespace engine
