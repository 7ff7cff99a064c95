#pragma once
// Renders one object and its children into a texture, off screen: the renderers of that subtree only
// (active and enabled, in the world's sort order), seen by an orthographic view centred on the object's
// position, 2 x orthographicSize world units high and as wide as the texture's aspect gives, over a
// transparent background. Rendering is done in software, so it works headless. The camera never draws
// the screen and is never the main camera.

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class GameObject;

class SnapshotCamera final : public Component {
 public:
  float orthographicSize = 2.5f;  // half the view height in world units

  void Bind(Fields& f) override;

  // Null (logged) when the size is not positive or the picture cannot be made.
  std::unique_ptr<Texture> Render(const GameObject& subject, int width, int height);

 private:
  Camera* Lens();
  Ref<Camera> lens_;
};

}  // namespace engine
