#pragma once
// Base of the components that draw into the world (sprites, lines, world text): where they sort (a sorting
// layer by name, an order within it) and their material. While enabled on an active object a renderer is
// listed with the WorldRenderer, which asks it each frame to emit its commands placed through the main
// camera. Subclasses that override OnEnable or OnDisable call these.

#include <string>

#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayer() const { return SortingLayerIndex(sortingLayerName); }
  Material& material() { return material_; }
  const Material& material() const { return material_; }

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Appends this renderer's commands in reference-resolution pixels as seen through camera.
  virtual void Emit(const Camera& camera, DrawList& out) const = 0;

 protected:
  // A command with this renderer's pass and sort keys filled in.
  DrawCommand MakeCommand(DrawKind kind) const;

 private:
  friend class WorldRenderer;
  Material material_;
  size_t worldSlot_ = static_cast<size_t>(-1);  // where the WorldRenderer lists it while enabled
};

}  // namespace engine
