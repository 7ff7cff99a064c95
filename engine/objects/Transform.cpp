#include "engine/objects/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
Vec3 RotateZ(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const double r = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + RotateZ(Vec3::Scale(local, localScale_), localEuler_.z);
  Transform* up = parent();
  return up ? up->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* up = parent();
  Vec3 q = up ? up->InverseTransformPoint(world) : world;
  Vec3 d = RotateZ(q - localPosition_, -localEuler_.z);
  return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
  Transform* up = parent();
  return localEuler_.z + (up ? up->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? Vec3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::Bind(Fields& f) { f("position", localPosition_)("rotation", localEuler_)("scale", localScale_); }

}  // namespace engine
