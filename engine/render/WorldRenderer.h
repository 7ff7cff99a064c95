#pragma once
// Draws the world: keeps the live cameras and renderers (in the order they were enabled) and, as a draw
// source, emits every live renderer through the main camera in pass 0. Each listed renderer knows its slot,
// so enabling and disabling cost the same however many renderers there are (effects are shown and hidden
// by the hundred in a crowded battle); a disabled one leaves a hole, and the list is closed up once holes
// are half of it. Within one sorting layer and order,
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
  // The slot of a listed renderer; none for one not listed here.
  size_t SlotOf(const Renderer& renderer) const;
  void CloseHoles();

  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;  // enable order, with holes of disabled renderers
  size_t holes_ = 0;
};

}  // namespace engine
