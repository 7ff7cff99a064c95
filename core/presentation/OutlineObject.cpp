/*
 * Start builds a coloured and a grey snapshot, Enable and SwitchOn choose what the renderer shows,
 * and OnDestroy releases the pair. Two flags link these steps: create is true while the snapshots
 * exist, and enable holds the value of the last Enable call. Awake has to come before any Enable,
 * because it saves the material that Enable(true) puts back.
 */
#include "core/presentation/OutlineObject.h"

#include "core/GameRoot.h"
#include "core/Materials.h"
#include "core/QvUtility.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SnapshotCamera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvane {

void OutlineObject::Bind(engine::Fields& f) { f("sRenderer", sRenderer)("target", target)("snapCamSize", snapCamSize); }

OutlineObject::OutlineObject() {
  OnMessage("Enable", [this](const engine::MessageArg& arg) { Enable(arg.intValue != 0); });
  OnMessage("SwitchOn", [this](const engine::MessageArg& arg) { SwitchOn(arg.intValue != 0); });
}

// Defined here because the unique_ptr members need the complete Sprite type, which the header only
// forward-declares.
OutlineObject::~OutlineObject() = default;

void OutlineObject::Awake() {
  if (engine::SpriteRenderer* r = sRenderer.Get()) defaultMaterial = r->material();
}

void OutlineObject::Start() {
  engine::GameObject* source = target.Get();
  engine::SpriteRenderer* renderer = sRenderer.Get();
  GameRoot* root = GameRoot::GetInstance();
  // Each early return in Start leaves create false, and ShowSnapshot then keeps the renderer
  // disabled.
  if (source == nullptr || renderer == nullptr || root == nullptr) {
    engine::Log::Warning("OutlineObject on '{}': no target, renderer or game root; no snapshot is taken",
                         gameObject()->Path());
    return;
  }
  engine::SnapshotCamera* camera = root->GetSnapshotCam();
  // The camera belongs to the game root, so its size is set before each render and not assumed.
  camera->orthographicSize = snapCamSize;
  transform()->SetPosition(source->transform()->position());
  texture_ = camera->Render(*source, kSnapshotSide, kSnapshotSide);
  if (texture_ == nullptr) {
    engine::Log::Warning("OutlineObject on '{}': the snapshot of '{}' could not be rendered", gameObject()->Path(),
                         source->Path());
    return;
  }
  greyTexture_ = texture_->Greyscale();
  snapshot_ = std::make_unique<engine::Sprite>();
  snapshot_->name = source->name() + "_snapshot";
  snapshot_->size = {static_cast<float>(kSnapshotSide), static_cast<float>(kSnapshotSide)};
  // At 45 pixels to the unit, the 512-pixel side spans about 11.4 units.
  snapshot_->pixelsPerUnit = kSnapshotPixelsPerUnit;
  snapshot_->texture = texture_.get();
  // The copy takes over name, size and scale, so both sprites cover the same area and differ only
  // in texture.
  greySnapshot_ = std::make_unique<engine::Sprite>(*snapshot_);
  greySnapshot_->texture = greyTexture_.get();
  renderer->sprite = snapshot_.get();
  create = true;
  ShowSnapshot(!enable);
}

void OutlineObject::OnDestroy() {
  if (!create) return;
  // The renderer and the sprites hold raw pointers, so the renderer lets go first, then the
  // sprites are freed, then their textures. A sprite that other code has put on the renderer is
  // left there.
  if (engine::SpriteRenderer* r = sRenderer.Get(); r != nullptr && r->sprite == snapshot()) r->sprite = nullptr;
  snapshot_.reset();
  greySnapshot_.reset();
  texture_.reset();
  greyTexture_.reset();
  create = false;
}

void OutlineObject::Enable(bool value) {
  if (engine::SpriteRenderer* r = sRenderer.Get()) {
    const Materials* materials = Materials::Instance();
    const engine::Material* grey = materials != nullptr ? materials->GetMaterial(kGreyMaterial) : nullptr;
    if (value) {
      r->material() = defaultMaterial;
    } else if (grey != nullptr) {
      r->material() = *grey;
    } else {
      engine::Log::Warning("OutlineObject: no material '{}'; the snapshot is greyed without it", kGreyMaterial);
    }
    // Until the snapshots exist, the renderer keeps the sprite it has.
    if (create) r->sprite = value ? snapshot_.get() : greySnapshot_.get();
  }
  QvUtility::SetActiveCheck(target, value);
  enable = value;
  ShowSnapshot(!value);
}

void OutlineObject::SwitchOn(bool value) {
  // After Enable(false) the snapshot stands in for the hidden target, so switching is ignored
  // until Enable(true).
  if (enable) ShowSnapshot(value);
}

const engine::Sprite* OutlineObject::snapshot() const {
  const engine::SpriteRenderer* r = sRenderer.Get();
  if (!create || r == nullptr) return nullptr;
  // Falls back to the coloured snapshot when the renderer shows some other sprite, which is what
  // lets OnDestroy tell a foreign sprite apart.
  return r->sprite == greySnapshot_.get() ? greySnapshot_.get() : snapshot_.get();
}

void OutlineObject::ShowSnapshot(bool value) {
  if (engine::SpriteRenderer* r = sRenderer.Get()) r->SetEnabled(value && create);
}

}  // namespace Quorvane
