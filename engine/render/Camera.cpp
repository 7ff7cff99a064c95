/*
 * Maps points between world, viewport and screen space, with both screen conversions built on the
 * viewport ones, while enabling and disabling a camera adds it to and removes it from the
 * WorldRenderer that main asks.
 */
#include "engine/render/Camera.h"

#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

namespace {
// A size of 0 or less would put every point at infinity; such a camera shows a tiny area instead.
constexpr float kMinSize = 1e-3f;
}  // namespace

// Gives null when there is no current engine or no WorldRenderer, so callers must check the
// result.
Camera* Camera::main() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return nullptr;
  WorldRenderer* world = engine->FindService<WorldRenderer>();
  return world ? world->MainCamera() : nullptr;
}

// A NaN size also fails the comparison and becomes kMinSize; orthographicSize itself stays as it
// was set.
float Camera::SafeSize() const { return orthographicSize > kMinSize ? orthographicSize : kMinSize; }

float Camera::pixelsPerUnit() const { return kReferenceHeight / (2 * SafeSize()); }

// With the eye at y 0 and size 5, world y 2.5 gives 2.5 / 10 + 0.5 = 0.75, which
// WorldToScreenPoint turns into 0.75 x 1334 = 1000.5.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 eye = transform()->position();
  const float halfH = SafeSize();
  const float halfW = halfH * aspect();
  return {(world.x - eye.x) / (2 * halfW) + 0.5f, (world.y - eye.y) / (2 * halfH) + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 eye = transform()->position();
  const float halfH = SafeSize();
  const float halfW = halfH * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH, eye.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  return {v.x * kReferenceWidth, v.y * kReferenceHeight, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / kReferenceWidth, screen.y / kReferenceHeight, screen.z});
}

void Camera::Bind(Fields& f) { f("orthographicSize", orthographicSize); }

void Camera::OnEnable() { Engine::Current().Service<WorldRenderer>().AddCamera(this); }

void Camera::OnDisable() { Engine::Current().Service<WorldRenderer>().RemoveCamera(this); }

}  // namespace engine
