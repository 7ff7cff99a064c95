/*
 * Composes each transform's local scale, z turn and move with its parent's maps to give world
 * values on demand. Setters write a local value and mark the subtree out of date; the next read
 * goes through World(), which brings the parent chain up to date before caching its own result.
 * Maps in both directions are cached together, so converting a point either way is a single Apply.
 */
#include "engine/objects/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
struct Turn {
  double cos = 1, sin = 0;
};
Turn TurnOf(float degrees) {
  if (degrees == 0.0f) return {};
  const double r = degrees * std::numbers::pi / 180.0;
  return {std::cos(r), std::sin(r)};
}
double SafeInverse(float s) { return s != 0.0f ? 1.0 / s : 0.0; }
}  // namespace

// The matrix product second * first. Doubling and then moving x by 3 gives a = 2 and tx = 3, so x
// = 1 maps to 5.
Transform::Affine Transform::Affine::Then(const Affine& first, const Affine& second) {
  const Affine& f = first;
  const Affine& s = second;
  Affine m;
  m.a = s.a * f.a + s.b * f.c;
  m.b = s.a * f.b + s.b * f.d;
  m.c = s.c * f.a + s.d * f.c;
  m.d = s.c * f.b + s.d * f.d;
  m.tx = s.a * f.tx + s.b * f.ty + s.tx;
  m.ty = s.c * f.tx + s.d * f.ty + s.ty;
  m.sz = s.sz * f.sz;
  m.tz = s.sz * f.tz + s.tz;
  return m;
}

Vec3 Transform::Affine::Apply(Vec3 p) const {
  return {static_cast<float>(a * p.x + b * p.y + tx), static_cast<float>(c * p.x + d * p.y + ty),
          static_cast<float>(sz * p.z + tz)};
}

void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  InvalidateWorld();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  if (e == localEuler_) return;
  localEuler_ = e;
  InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  InvalidateWorld();
}

void Transform::InvalidateWorld() {
  // Stopping here relies on World() refreshing the parent before it clears a child's mark: below a
  // marked transform nothing is up to date.
  if (worldDirty_) return;
  worldDirty_ = true;
  derivedValid_ = false;
  if (gameObject() == nullptr) return;
  for (GameObject* child : gameObject()->children()) child->transform()->InvalidateWorld();
}

const Transform::WorldState& Transform::World() const {
  if (!worldDirty_) return world_;
  // Local map: scale, then turn about z, then move.
  const Turn t = TurnOf(localEuler_.z);
  Affine local;
  local.a = t.cos * localScale_.x;
  local.b = -t.sin * localScale_.y;
  local.c = t.sin * localScale_.x;
  local.d = t.cos * localScale_.y;
  local.tx = localPosition_.x;
  local.ty = localPosition_.y;
  local.sz = localScale_.z;
  local.tz = localPosition_.z;
  // Inverse of the local map: move back, turn back, divide the scale (an axis of scale 0 maps to 0).
  const double ix = SafeInverse(localScale_.x), iy = SafeInverse(localScale_.y);
  Affine inverse;
  // The turn is transposed and each row divided by its own axis scale. With x scale 2 and a 90
  // degree turn, local (1, 0) maps to (0, 2); here b = 0.5 brings it back to x = 1.
  inverse.a = ix * t.cos;
  inverse.b = ix * t.sin;
  inverse.c = -iy * t.sin;
  inverse.d = iy * t.cos;
  inverse.tx = -(inverse.a * localPosition_.x + inverse.b * localPosition_.y);
  inverse.ty = -(inverse.c * localPosition_.x + inverse.d * localPosition_.y);
  inverse.sz = SafeInverse(localScale_.z);
  inverse.tz = -inverse.sz * localPosition_.z;

  const Transform* up = parent();
  if (up == nullptr) {
    world_.toWorld = local;
    world_.toLocal = inverse;
    world_.position = localPosition_;
    world_.rotationZ = localEuler_.z;
    world_.lossyScale = localScale_;
  } else {
    const WorldState& p = up->World();
    world_.toWorld = Affine::Then(local, p.toWorld);
    // Inverses compose in the opposite order: world to parent space first, then parent to local
    // space.
    world_.toLocal = Affine::Then(p.toLocal, inverse);
    world_.position = p.toWorld.Apply(localPosition_);
    world_.rotationZ = localEuler_.z + p.rotationZ;
    // Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled
    // parent it differs from the true stretch in toWorld.
    world_.lossyScale = Vec3::Scale(p.lossyScale, localScale_);
  }
  worldDirty_ = false;
  return world_;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return World().toWorld.Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return World().toLocal.Apply(world); }

void Transform::SetPosition(Vec3 world) {
  // The local position is expressed in the parent's space, so the parent's inverse map is the one
  // to use, not this transform's own.
  Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

void Transform::Bind(Fields& f) {
  f("position", localPosition_)("rotation", localEuler_)("scale", localScale_);
  // Reading writes the fields directly, past the setters that would mark the subtree.
  if (f.mode() == Fields::Mode::Read) InvalidateWorld();
}

}  // namespace engine
