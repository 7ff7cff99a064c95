#pragma once
// Position, rotation and scale of a game object relative to its parent. The game is 2D: rotation is about
// the z axis (the other Euler angles are kept but do not rotate). World values are computed from the
// parent chain on demand.

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;  // world z rotation in degrees
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Transform* parent() const;

  void Bind(Fields& f) override;

  // Called when this transform's parent changes or when a RectTransform parent resizes.
  virtual void OnParentChanged() {}

 protected:
  friend class GameObject;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
