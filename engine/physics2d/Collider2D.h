#pragma once
// Base of the 2D colliders. While enabled on an active object, a collider is a shape in the physics world
// that follows its transform (position, z rotation and scale). With an enabled Rigidbody2D on its object or
// a parent it moves with that body; without one it is a static collider, which still follows its transform
// when moved. A trigger collider reports OnTriggerEnter2D / OnTriggerExit2D to the components of both
// objects when another collider starts and stops overlapping it (one of the two must have a rigidbody).
// Non-trigger colliders take part in queries and in contacts with triggers; nothing pushes anything.

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Physics2D;
struct PhysicsProxy;
class Rigidbody2D;
struct Sprite;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }  // of the shape's centre, in the object's local space
  void SetOffset(Vec2 offset) { offset_ = offset; }
  // The enabled rigidbody this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // Fits the shape to the sprite's bounds (world units at scale 1); a null sprite changes nothing.
  virtual void SetSizeFromSprite(const Sprite* sprite) = 0;

  void Bind(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // The shape in the collider's own frame, with the transform's scale applied.
  struct Geometry {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;  // circle
    Vec2 halfSize;     // box
    bool operator==(const Geometry&) const = default;
  };

 protected:
  virtual Geometry ComputeGeometry(Vec2 scale) const = 0;

  Vec2 offset_;
  bool isTrigger_ = false;

 private:
  friend class Physics2D;
  Rigidbody2D* FindRigidbody() const;

  Physics2D* physics_ = nullptr;         // set while the collider is in the world
  std::unique_ptr<PhysicsProxy> proxy_;  // its shape and place in the world, while in it
  Geometry built_;
  Ref<Rigidbody2D> rigidbody_;
  bool rigidbodyStale_ = false;            // a rigidbody on the object or above came or went since
  GameObject* parentWhenFound_ = nullptr;  // a move to another parent may change rigidbody_
  uint64_t sequence_ = 0;                  // order of entry into the world, for stable query results
  Vec2 sweepFrom_;                         // where the body was after the last step
  Vec2 target_;                            // where this step takes it
  float targetAngle_ = 0;
  int filterLayer_ = 0;                  // the object's layer as the filter bits were last set
  uint64_t filterMatrixGeneration_ = 0;  // the world's matrix generation then
  bool filterDirty_ = false;
  bool fresh_ = false;  // entered the world since the last step: placed, not swept
  bool swept_ = false;  // a bullet this step
  bool warnedShape_ = false;
};

}  // namespace engine
