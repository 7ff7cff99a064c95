#pragma once
// The 2D physics world of the engine, on Box2D with no gravity. Box2D is used for what it does well here:
// the broad phase, exact shape overlap for triggers and queries, and ray casts; nothing is simulated, since
// every body goes where its transform is (see Rigidbody2D). The world steps at a fixed rate from an
// accumulator of scaled time in the Physics phase of the frame, so a time scale of 0 runs no step.
//
// Before each step the shapes are moved to their transforms. Bullet bodies are swept: the step is cut into
// up to kMaxSubSteps sub-steps so that no bullet moves more than half its smallest size per sub-step (Box2D's
// own bullet option does nothing for sensors, which all our shapes are). The first step after a collider
// enters the world places it without sweeping, so a pooled projectile shown and then placed does not sweep
// from where it was.
//
// Which layers meet is a matrix (IgnoreLayerCollision and friends; by default every layer meets every
// other). Box2D is the broad phase, not the contact manager: each layer has its own Box2D tree of fat
// boxes, and a collider whose fat box moved looks only in the trees of the layers it meets, so pairs of
// layers that do not meet cost nothing at all. We keep our own list of candidate pairs (fat boxes overlap,
// layers meet, at least one trigger and one rigidbody, not two parts of one rigidbody); a pair is tested
// only when one of its two colliders moved, changed shape or was refiltered, so in the sweep's later
// sub-steps only the bullets' pairs are. Each collider takes its object's layer when it enters the world
// and again whenever that layer or the matrix changes.
//
// Bodies are placed, never simulated, so pairs need only the overlap answer: two circles by their centres'
// distance, a circle and a box by Box2D's polygon-and-circle test, two boxes by Box2D's general overlap.
// All three are exact for overlapping shapes (they may differ from one another only for shapes that just
// touch, within a millionth of a unit).
//
// Trigger enter and exit events are queued during the step and delivered after it, to every enabled
// component of both objects that handles triggers (and of a rigidbody's object when it is not the
// collider's), in the objects' component order, so a callback may deactivate or destroy objects. Within a
// sub-step the events follow the moved colliders in the order they entered the world, and for each its
// newest pairs first, so a run repeats itself exactly. A collider that is disabled or
// destroyed while touching reports its exits at that moment, to the live components of both sides; a
// deactivated object's own components are not told. Each touching pair reports enter once and exit once.
//
// Queries (OverlapCircle, OverlapCircleAll, Raycast) first move the bodies to their transforms, so they see
// the scene as it is now, search the trees of the layers in their mask, and test real shapes, triggers
// included. A ray reaching two colliders at the very same distance hits the earlier to enter the world.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"
#include "engine/physics2d/RaycastHit2D.h"

struct b2Vec2;

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2D final : public EngineService {
 public:
  static constexpr double kFixedDeltaTime = 1.0 / 60.0;
  static constexpr int kMaxStepsPerFrame = 8;  // beyond this a frame's backlog of scaled time is dropped
  static constexpr int kMaxSubSteps = 16;
  static constexpr int kAllLayers = -1;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"

  Physics2D();
  ~Physics2D() override;

  static Physics2D& Instance() { return Engine::Current().Service<Physics2D>(); }

  // A collider overlapping the circle (the earliest to have entered the world), or null.
  static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = kDefaultRaycastLayers);
  // Every collider overlapping the circle, in the order they entered the world.
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = kDefaultRaycastLayers);
  // The nearest collider along the ray. A collider the ray starts inside is hit at distance 0 (so a zero
  // direction asks what is at a point). An infinite distance is taken as 1e6 units.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kDefaultRaycastLayers);

  // The layer collision matrix: whether colliders on two layers (0..31) may touch. Symmetric. An invalid
  // layer is reported and changes nothing; a collider whose object is on a layer outside 0..31 meets as
  // the Default layer.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The layers that layer meets, as a mask (bit n: layer n); 0 for an invalid layer.
  static int GetLayerCollisionMask(int layer);
  // Sets the layers that layer meets; the other rows change with it, so the matrix stays symmetric.
  static void SetLayerCollisionMask(int layer, int layerMask);

  int64_t stepCount() const { return stepCount_; }
  void OnPhase(FramePhase phase) override;

  // ---- used by the colliders and rigidbodies ----
  void AddCollider(Collider2D* collider);
  // With deliverExits the exits of the collider's touching pairs are delivered at once.
  void RemoveCollider(Collider2D* collider, bool deliverExits);
  void AddRigidbody(Rigidbody2D* body);
  void RemoveRigidbody(Rigidbody2D* body);

 private:
  struct World;
  // The rigidbody objects are taken when the pair begins or ends, so an exit caused by a collider leaving
  // its rigidbody still reaches the object that heard the enter.
  struct TriggerEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Ref<GameObject> aBody;  // a's rigidbody object when it is not a's own object
    Ref<GameObject> bBody;
    bool enter;
  };

  bool Meets(int layerA, int layerB) const;
  bool CheckLayer(int layer, const char* caller) const;
  void MatrixChanged();
  void SyncFilter(Collider2D* c);
  void FixedStep();
  static void MarkRigidbodyStale(GameObject* object);
  void SyncRigidbody(Collider2D* c);
  void SyncShape(Collider2D* c, Vec2 scale);
  void PlaceBody(Collider2D* c, Vec2 position, float angle);
  void SyncForQuery();
  void Dispatch();
  void Deliver(const Ref<Collider2D>& receiver, const Ref<GameObject>& receiverBody, const Ref<Collider2D>& other,
               bool enter);
  std::vector<Collider2D*> Overlap(Vec2 point, float radius, int layerMask, const char* caller);
  RaycastHit2D Cast(Vec2 origin, Vec2 direction, float distance, int layerMask);

  // ---- the pairs (Physics2DPairs.cpp) ----
  void MoveProxy(Collider2D* c, b2Vec2 displacement);
  void Refilter(Collider2D* c);
  void UpdatePairs();
  void FindPairs(Collider2D* c);
  bool MayPair(const Collider2D* a, const Collider2D* b) const;
  void TestPair(int32_t pair, bool recheck);
  void Unpair(int32_t pair);
  void EndPairs(Collider2D* c);
  void QueueEvent(Collider2D* a, Collider2D* b, bool enter);

  std::unique_ptr<World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> rigidbodies_;
  std::vector<TriggerEvent> events_;
  std::array<uint32_t, 32> meets_;  // row n: the layers that layer n meets
  uint64_t matrixGeneration_ = 1;
  double accumulator_ = 0;
  int64_t stepCount_ = 0;
  uint64_t nextSequence_ = 1;
  bool dispatching_ = false;
  bool stepping_ = false;
};

}  // namespace engine
