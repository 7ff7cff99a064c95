#pragma once
// Position, rotation and scale of a game object relative to its parent. The game is 2D: rotation is about
// the z axis (the other Euler angles are kept but do not rotate).
//
// World values (position, rotation, scale and the maps between local and world space) are cached and
// recomputed on first use after a change. Changing a transform's local values or its parent marks it and
// every transform below it out of date; a transform that is out of date has only out-of-date transforms
// below it, so marking stops at the first one already marked and a busy subtree is walked once per change.

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const { return World().position; }
  void SetPosition(Vec3 world);
  float rotationZ() const { return World().rotationZ; }  // world z rotation in degrees
  Vec3 lossyScale() const { return World().lossyScale; }

  Vec3 TransformPoint(Vec3 local) const;
  // Axes scaled to zero map every point to 0 along them.
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  // Kept by the object as it moves in the tree: every world value and every move reads it.
  Transform* parent() const { return parent_; }
  // A RectTransform (the UI's), known without a dynamic_cast on the UI's hot paths.
  bool isRectTransform() const { return isRect_; }

  void Bind(Fields& f) override;

  // Called when this transform's parent changes or when a RectTransform parent resizes.
  virtual void OnParentChanged() {}

 protected:
  friend class GameObject;
  // Marks the world values of this transform and of every transform below it out of date; called by
  // whatever writes the local values directly.
  void InvalidateWorld();
  // Brings the world values up to date. A derived transform may cache values of its own that depend on
  // the parent chain in derivedValid_: it is cleared whenever the world values go out of date, and may be
  // set only while they are up to date (after this call).
  void RefreshWorld() const { World(); }
  mutable bool derivedValid_ = false;

  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  bool isRect_ = false;  // set by RectTransform

 private:
  // An affine map of the plane (x' = a x + b y + tx, y' = c x + d y + ty) with z scaled and moved on its
  // own, as the 2D transforms compose. Kept in double so that deep chains do not gather float error.
  struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vec3 Apply(Vec3 p) const;
    // The map that applies first, then second.
    static Affine Then(const Affine& first, const Affine& second);
  };
  struct WorldState {
    Affine toWorld;
    Affine toLocal;
    Vec3 position;
    float rotationZ = 0;
    Vec3 lossyScale{1, 1, 1};
  };
  const WorldState& World() const;

  mutable WorldState world_;
  mutable bool worldDirty_ = true;
  Transform* parent_ = nullptr;  // the parent object's transform; null at a scene's root
};

}  // namespace engine
