#pragma once
// Draws the world: keeps the live cameras and renderers (in the order they were enabled) and, as a draw
// source, emits every live renderer through the main camera in pass 0. Within one sorting layer and order,
// renderers farther from the camera (greater z) come first, then the earlier enabled; the draw list sorts
// by layer and order. Nothing is drawn while there is no live camera.

#include <vector>

#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Renderer;

class WorldRenderer final : public EngineService {
 public:
  WorldRenderer();

  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  void AddRenderer(Renderer* renderer);
  void RemoveRenderer(Renderer* renderer);

  Camera* MainCamera() const;
  // Appends the world's commands, unsorted, for the main camera.
  void Emit(DrawList& out) const;

 private:
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
