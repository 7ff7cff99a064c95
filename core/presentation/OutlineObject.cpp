#include "core/presentation/OutlineObject.h"

#include "core/Materials.h"
#include "core/QvUtility.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvane {

void OutlineObject::Bind(engine::Fields& f) { f("sRenderer", sRenderer)("target", target)("snapCamSize", snapCamSize); }

OutlineObject::OutlineObject() {
  OnMessage("Enable", [this](const engine::MessageArg& arg) { Enable(arg.intValue != 0); });
  OnMessage("SwitchOn", [this](const engine::MessageArg& arg) { SwitchOn(arg.intValue != 0); });
}

OutlineObject::~OutlineObject() = default;

void OutlineObject::Awake() {
  if (engine::SpriteRenderer* r = sRenderer.Get()) defaultMaterial = r->material();
}

void OutlineObject::Start() {
  engine::GameObject* source = target.Get();
  engine::SpriteRenderer* renderer = sRenderer.Get();
  if (source == nullptr || renderer == nullptr) {
    engine::Log::Warning("OutlineObject on '{}': no target or renderer; no snapshot is taken", gameObject()->Path());
    return;
  }
  transform()->SetPosition(source->transform()->position());
  auto* look = source->GetComponentInChildren<engine::SpriteRenderer>();
  snapshot_ = std::make_unique<engine::Sprite>();
  snapshot_->name = source->name() + "_snapshot";
  snapshot_->pixelsPerUnit = kSnapshotPixelsPerUnit;
  if (look != nullptr && look->sprite != nullptr) {
    const engine::Sprite& s = *look->sprite;
    const engine::Vec3 scale = source->transform()->lossyScale();
    snapshot_->size = {s.boundsSize().x * scale.x * kSnapshotPixelsPerUnit,
                       s.boundsSize().y * scale.y * kSnapshotPixelsPerUnit};
    snapshot_->shape = s.shape;
    snapshot_->label = s.label;
    snapshot_->color = {s.color.r * look->color.r, s.color.g * look->color.g, s.color.b * look->color.b,
                        s.color.a * look->color.a};
  }
  greySnapshot_ = std::make_unique<engine::Sprite>(*snapshot_);
  const engine::Color c = snapshot_->color;
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  greySnapshot_->color = {grey, grey, grey, c.a};
  renderer->sprite = snapshot_.get();
  create = true;
  ShowSnapshot(!enable);
}

void OutlineObject::OnDestroy() {
  if (!create) return;
  if (engine::SpriteRenderer* r = sRenderer.Get(); r != nullptr && r->sprite == snapshot()) r->sprite = nullptr;
  snapshot_.reset();
  greySnapshot_.reset();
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
    if (create) r->sprite = value ? snapshot_.get() : greySnapshot_.get();
  }
  QvUtility::SetActiveCheck(target, value);
  enable = value;
  ShowSnapshot(!value);
}

void OutlineObject::SwitchOn(bool value) {
  if (enable) ShowSnapshot(value);
}

const engine::Sprite* OutlineObject::snapshot() const {
  const engine::SpriteRenderer* r = sRenderer.Get();
  if (!create || r == nullptr) return nullptr;
  return r->sprite == greySnapshot_.get() ? greySnapshot_.get() : snapshot_.get();
}

void OutlineObject::ShowSnapshot(bool value) {
  if (engine::SpriteRenderer* r = sRenderer.Get()) r->SetEnabled(value && create);
}

}  // namespace Quorvane
