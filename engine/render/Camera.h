#pragma once
// An orthographic 2D camera. It looks down the z axis from its transform's position (rotation is not
// applied) and shows 2 x orthographicSize world units of height over the reference resolution's 1334
// pixels; the width follows the portrait aspect 750 / 1334. Screen points are reference pixels with the
// origin at the bottom left and y up (the draw list's space); viewport points run 0..1 over the view.
// A screen or viewport point's z is the distance in front of the camera (world z minus the camera's z).

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class Camera final : public Component {
 public:
  static constexpr float kReferenceWidth = 750;
  static constexpr float kReferenceHeight = 1334;

  float orthographicSize = 5;  // half the view height in world units

  // The first live camera tagged "MainCamera", else the first live camera, else null.
  static Camera* main();

  float aspect() const { return kReferenceWidth / kReferenceHeight; }
  // Reference pixels per world unit at the current size.
  float pixelsPerUnit() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float SafeSize() const;
};

}  // namespace engine
