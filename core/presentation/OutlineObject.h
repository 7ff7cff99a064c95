#pragma once
// A grey stand-in for an object: at start it renders the target (with its children) through the root's
// snapshot camera, sized snapCamSize, into a 512 x 512 texture and shows it on its own renderer as a sprite
// centred on this object, placed on the target, at 45 pixels to the unit. Enable(false) then hides the
// target and shows the snapshot in the grey material ("GrayScaleFacility"), Enable(true) brings the target
// and the renderer's own material back. The renderer reads no material, so the grey material also swaps in
// a grey copy of the texture.
// Bindable by templates as messages: Enable and SwitchOn (bool).

#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Quorvane {

class OutlineObject final : public engine::Component {
 public:
  static constexpr float kSnapshotPixelsPerUnit = 45;
  static constexpr int kSnapshotSide = 512;
  static constexpr const char* kGreyMaterial = "GrayScaleFacility";

  // Authored.
  engine::Ref<engine::SpriteRenderer> sRenderer;
  engine::Ref<engine::GameObject> target;
  float snapCamSize = 2.5f;

  engine::Material defaultMaterial;
  bool create = false;
  bool enable = false;

  OutlineObject();
  ~OutlineObject() override;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Enable(bool value);
  void SwitchOn(bool value);

  // The snapshot sprite shown, or null before the snapshot is taken.
  const engine::Sprite* snapshot() const;

 private:
  void ShowSnapshot(bool value);
  std::unique_ptr<engine::Texture> texture_;
  std::unique_ptr<engine::Texture> greyTexture_;
  std::unique_ptr<engine::Sprite> snapshot_;
  std::unique_ptr<engine::Sprite> greySnapshot_;
};

}  // namespace Quorvane
