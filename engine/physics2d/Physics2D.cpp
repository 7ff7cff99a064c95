#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using physics::MatrixRow;
using physics::ToB2;
using physics::ValidLayer;

namespace {
constexpr float kMinHalfSize = 0.0005f;  // keeps Box2D's shapes non-degenerate
constexpr float kMinSweepSpacing = 0.001f;
constexpr int kLayers = 32;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float MinExtent(const Collider2D::Geometry& g) {
  return g.kind == Collider2D::Geometry::Kind::Circle ? 2 * g.radius : 2 * std::min(g.halfSize.x, g.halfSize.y);
}

// Shapes built from bad authored values would assert inside Box2D; they are clamped, once with a warning.
Collider2D::Geometry Sanitize(Collider2D::Geometry g, const GameObject* owner, bool& warned) {
  const bool bad = !Finite(g.center) || !std::isfinite(g.radius) || g.radius < 0 || !Finite(g.halfSize) ||
                   g.halfSize.x < 0 || g.halfSize.y < 0;
  if (bad) {
    if (!warned) {
      Log::Warning("Collider2D '{}': shape (centre {},{} radius {} half size {}x{}) is not valid; using a tiny shape",
                   owner->Path(), g.center.x, g.center.y, g.radius, g.halfSize.x, g.halfSize.y);
      warned = true;
    }
    if (!Finite(g.center)) g.center = {};
    if (!std::isfinite(g.radius) || g.radius < 0) g.radius = 0;
    if (!std::isfinite(g.halfSize.x) || g.halfSize.x < 0) g.halfSize.x = 0;
    if (!std::isfinite(g.halfSize.y) || g.halfSize.y < 0) g.halfSize.y = 0;
  }
  g.radius = std::max(g.radius, kMinHalfSize);
  g.halfSize = {std::max(g.halfSize.x, kMinHalfSize), std::max(g.halfSize.y, kMinHalfSize)};
  return g;
}

// Writes the geometry into the proxy's Box2D shape of the right kind.
void BuildShape(const Collider2D::Geometry& g, PhysicsProxy& proxy) {
  proxy.isCircle = g.kind == Collider2D::Geometry::Kind::Circle;
  if (proxy.isCircle) {
    proxy.circle.m_p = ToB2(g.center);
    proxy.circle.m_radius = g.radius;
  } else {
    proxy.box.SetAsBox(g.halfSize.x, g.halfSize.y, ToB2(g.center), 0.0f);
    proxy.box.m_radius = 0.0f;  // exact box: nothing is pushed, so the collision skin is not needed
  }
}

struct Pose {
  Vec2 position;
  float angle;  // radians
  Vec2 scale;
};
Pose PoseOf(const Collider2D* c) {
  const Transform* t = c->transform();
  const Vec3 scale = t->lossyScale();
  return {t->position().xy(), Radians(t->rotationZ()), {scale.x, scale.y}};
}

bool IsBullet(const Ref<Rigidbody2D>& body) {
  const Rigidbody2D* rb = body.Get();
  return rb != nullptr && rb->bullet();
}
}  // namespace

Physics2D::Physics2D() : world_(std::make_unique<World>()) {
  meets_.fill(~0u);
  MatrixChanged();
  Engine::Current().SubscribePhase(FramePhase::Physics, this);
}

Physics2D::~Physics2D() {
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->proxy_.reset();
  }
}

// ---- membership ----

void Physics2D::AddCollider(Collider2D* c) {
  if (c->physics_ == this) return;
  if (stepping_) {
    Log::Error("Physics2D: collider '{}' was enabled during a physics step; ignored", c->gameObject()->Path());
    return;
  }
  const Pose pose = PoseOf(c);
  c->physics_ = this;
  c->sequence_ = nextSequence_++;
  c->rigidbody_ = c->FindRigidbody();
  c->rigidbodyStale_ = false;
  c->parentWhenFound_ = c->gameObject()->parent();
  c->filterDirty_ = false;
  c->filterLayer_ = c->gameObject()->layer();
  c->filterMatrixGeneration_ = matrixGeneration_;
  c->built_ = Sanitize(c->ComputeGeometry(pose.scale), c->gameObject(), c->warnedShape_);

  c->proxy_ = std::make_unique<PhysicsProxy>();
  PhysicsProxy& proxy = *c->proxy_;
  BuildShape(c->built_, proxy);
  proxy.xf.Set(ToB2(pose.position), pose.angle);
  proxy.angle = pose.angle;
  proxy.body = c->rigidbody_.Get();
  proxy.dynamic = proxy.body != nullptr;
  proxy.tree = ValidLayer(c->filterLayer_) ? c->filterLayer_ : World::kNoLayerTree;
  b2AABB box;
  proxy.shape().ComputeAABB(&box, proxy.xf, 0);
  proxy.node = world_->Insert(proxy.tree, box, c);
  proxy.dirty = proxy.requery = true;

  c->sweepFrom_ = c->target_ = pose.position;
  c->targetAngle_ = pose.angle;
  c->fresh_ = true;
  c->swept_ = false;  // placed where it is for the rest of a step it enters during
  if (world_->inStep) world_->placeAll = true;
  colliders_.push_back(c);
}

void Physics2D::RemoveCollider(Collider2D* c, bool deliverExits) {
  if (c->physics_ != this) return;
  std::erase(colliders_, c);
  if (world_->inStep) std::erase(world_->swept, c);
  if (c->proxy_ != nullptr) {
    EndPairs(c);  // the touching pairs' exits are queued here
    world_->Remove(c->proxy_->tree, c->proxy_->node);
    c->proxy_.reset();
  }
  c->physics_ = nullptr;
  if (deliverExits) Dispatch();
}

void Physics2D::AddRigidbody(Rigidbody2D* body) {
  if (std::find(rigidbodies_.begin(), rigidbodies_.end(), body) == rigidbodies_.end()) rigidbodies_.push_back(body);
  MarkRigidbodyStale(body->gameObject());
}

void Physics2D::RemoveRigidbody(Rigidbody2D* body) {
  std::erase(rigidbodies_, body);
  MarkRigidbodyStale(body->gameObject());
}

// Only the colliders on the body's object and below can move with it, so only they look again (a pooled
// shot shown or hidden does not send every collider in the world looking).
void Physics2D::MarkRigidbodyStale(GameObject* object) {
  for (const auto& component : object->components()) {
    if (auto* c = dynamic_cast<Collider2D*>(component.get())) c->rigidbodyStale_ = true;
  }
  for (GameObject* child : object->children()) MarkRigidbodyStale(child);
}

// ---- keeping bodies on their transforms ----

void Physics2D::SyncRigidbody(Collider2D* c) {
  GameObject* parent = c->gameObject()->parent();
  if (!c->rigidbodyStale_ && c->parentWhenFound_ == parent) return;
  c->rigidbodyStale_ = false;
  c->parentWhenFound_ = parent;
  Rigidbody2D* rb = c->FindRigidbody();
  PhysicsProxy& proxy = *c->proxy_;
  // A destroyed rigidbody reads null like none at all, but the collider still moved with it.
  if (rb == c->rigidbody_.Get() && proxy.dynamic == (rb != nullptr)) return;
  if (proxy.dynamic != (rb != nullptr)) {
    // A collider that starts or stops moving with a body ends its pairs, for the old body, and looks again.
    EndPairs(c);
    proxy.dynamic = rb != nullptr;
  }
  c->rigidbody_ = rb;
  proxy.body = rb;
  c->filterDirty_ = true;  // "same rigidbody" pairs may have changed
}

void Physics2D::SyncShape(Collider2D* c, Vec2 scale) {
  const Collider2D::Geometry g = Sanitize(c->ComputeGeometry(scale), c->gameObject(), c->warnedShape_);
  if (!(g == c->built_)) {
    // Changed in place, so a touching pair that still touches stays one pair.
    c->built_ = g;
    BuildShape(g, *c->proxy_);
    MoveProxy(c, b2Vec2_zero);
  }
  if (c->filterDirty_) {
    c->filterDirty_ = false;
    Refilter(c);
  }
}

void Physics2D::SyncFilter(Collider2D* c) {
  const int layer = c->gameObject()->layer();
  if (layer == c->filterLayer_ && c->filterMatrixGeneration_ == matrixGeneration_) return;
  c->filterLayer_ = layer;
  c->filterMatrixGeneration_ = matrixGeneration_;
  c->filterDirty_ = true;
}

void Physics2D::PlaceBody(Collider2D* c, Vec2 position, float angle) {
  PhysicsProxy& proxy = *c->proxy_;
  const b2Vec2 p = ToB2(position);
  if (proxy.xf.p == p && proxy.angle == angle) return;
  const b2Vec2 displacement = p - proxy.xf.p;
  proxy.xf.Set(p, angle);
  proxy.angle = angle;
  MoveProxy(c, displacement);
}

void Physics2D::SyncForQuery() {
  if (world_->inStep) world_->placeAll = true;  // the step puts the bodies back where it had them
  for (Collider2D* c : colliders_) {
    SyncFilter(c);  // so the collider sits in the tree of the layer it is on now
    const Pose pose = PoseOf(c);
    SyncShape(c, pose.scale);
    PlaceBody(c, pose.position, pose.angle);
  }
}

// ---- the step ----

void Physics2D::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Physics) return;
  const double dt = Engine::Current().time().delta;
  if (!(dt > 0)) return;
  accumulator_ += dt;
  int steps = 0;
  while (accumulator_ >= kFixedDeltaTime - 1e-9 && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedDeltaTime;
    FixedStep();
    ++steps;
  }
  if (accumulator_ >= kFixedDeltaTime) accumulator_ = std::fmod(accumulator_, kFixedDeltaTime);
}

void Physics2D::FixedStep() {
  const float h = static_cast<float>(kFixedDeltaTime);
  for (size_t i = 0; i < rigidbodies_.size(); ++i) {
    Rigidbody2D* rb = rigidbodies_[i];
    const Vec2 v = rb->velocity();
    if (v.x == 0 && v.y == 0) continue;
    if (!Finite(v)) {
      Log::Warning("Rigidbody2D '{}': velocity is not a number; set to zero", rb->gameObject()->Path());
      rb->SetVelocity({});
      continue;
    }
    Transform* t = rb->transform();
    t->SetPosition(t->position() + Vec3(v * h));
  }

  World& w = *world_;
  w.swept.clear();
  int subSteps = 1;
  for (Collider2D* c : colliders_) {
    SyncRigidbody(c);
    SyncFilter(c);
    const Pose pose = PoseOf(c);
    SyncShape(c, pose.scale);
    c->target_ = pose.position;
    c->targetAngle_ = pose.angle;
    if (c->fresh_) {
      c->sweepFrom_ = c->target_;
      c->fresh_ = false;
    }
    c->swept_ = c->proxy_->dynamic && IsBullet(c->rigidbody_);  // a static collider has no rigidbody to ask
    if (c->swept_) {
      w.swept.push_back(c);
      const float spacing = std::max(0.5f * MinExtent(c->built_), kMinSweepSpacing);
      const float needed = std::ceil(Vec2::Distance(c->sweepFrom_, c->target_) / spacing);
      if (needed > static_cast<float>(subSteps))
        subSteps = std::min(static_cast<int>(std::min(needed, 1e4f)), kMaxSubSteps);
    }
  }

  // Only the pairs of what moved or changed since they were tested are tested again. After the first
  // sub-step only the bullets move, unless a callback added a collider or ran a query (which puts every
  // body where its transform is now): then every body is placed again.
  w.inStep = true;
  w.placeAll = true;
  for (int k = 1; k <= subSteps; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(subSteps);
    const auto place = [&](Collider2D* c) {
      PlaceBody(c, c->swept_ ? Vec2::Lerp(c->sweepFrom_, c->target_, f) : c->target_, c->targetAngle_);
      if (c->proxy_->dirty) w.dirty.push_back(c);
    };
    w.dirty.clear();
    // Indexed: a callback of an earlier sub-step may have added or removed colliders.
    const bool all = w.placeAll;
    w.placeAll = false;
    for (size_t i = 0, n = all ? colliders_.size() : w.swept.size(); i < n; ++i)
      place(all ? colliders_[i] : w.swept[i]);
    stepping_ = true;
    UpdatePairs();
    stepping_ = false;
    Dispatch();
  }
  w.inStep = false;
  for (Collider2D* c : colliders_) c->sweepFrom_ = c->target_;
  ++stepCount_;
}

// ---- the layer collision matrix ----

bool Physics2D::Meets(int layerA, int layerB) const {
  return ((meets_[MatrixRow(layerA)] >> MatrixRow(layerB)) & 1u) != 0;
}

bool Physics2D::CheckLayer(int layer, const char* caller) const {
  if (ValidLayer(layer)) return true;
  Log::Warning("Physics2D.{}: layer {} is not a layer (0..31); ignored", caller, layer);
  return false;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Physics2D& p = Instance();
  if (!p.CheckLayer(layerA, "IgnoreLayerCollision") || !p.CheckLayer(layerB, "IgnoreLayerCollision")) return;
  const auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
  const std::array<uint32_t, kLayers> before = p.meets_;
  if (ignore) {
    p.meets_[a] &= ~(1u << b);
    p.meets_[b] &= ~(1u << a);
  } else {
    p.meets_[a] |= 1u << b;
    p.meets_[b] |= 1u << a;
  }
  if (p.meets_ != before) p.MatrixChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  const Physics2D& p = Instance();
  if (!p.CheckLayer(layerA, "GetIgnoreLayerCollision") || !p.CheckLayer(layerB, "GetIgnoreLayerCollision"))
    return false;
  return !p.Meets(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
  const Physics2D& p = Instance();
  if (!p.CheckLayer(layer, "GetLayerCollisionMask")) return 0;
  return static_cast<int>(p.meets_[static_cast<size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, int layerMask) {
  Physics2D& p = Instance();
  if (!p.CheckLayer(layer, "SetLayerCollisionMask")) return;
  const auto row = static_cast<size_t>(layer);
  const auto mask = static_cast<uint32_t>(layerMask);
  const std::array<uint32_t, kLayers> before = p.meets_;
  p.meets_[row] = mask;
  for (size_t other = 0; other < kLayers; ++other) {
    if (((mask >> other) & 1u) != 0)
      p.meets_[other] |= 1u << row;
    else
      p.meets_[other] &= ~(1u << row);
  }
  if (p.meets_ != before) p.MatrixChanged();
}

void Physics2D::MatrixChanged() {
  ++matrixGeneration_;  // every collider is refiltered at the next step
}

// ---- trigger callbacks ----

void Physics2D::Dispatch() {
  if (dispatching_ || stepping_) return;  // the running loop below picks up what is queued meanwhile
  dispatching_ = true;
  for (size_t i = 0; i < events_.size(); ++i) {
    const TriggerEvent e = events_[i];  // a copy: callbacks may queue more
    Deliver(e.a, e.aBody, e.b, e.enter);
    Deliver(e.b, e.bBody, e.a, e.enter);
  }
  events_.clear();
  dispatching_ = false;
}

void Physics2D::Deliver(const Ref<Collider2D>& receiver, const Ref<GameObject>& receiverBody,
                        const Ref<Collider2D>& other, bool enter) {
  Collider2D* self = receiver.Get();
  if (self == nullptr || other.Get() == nullptr) return;
  GameObject* targets[2] = {self->gameObject(), receiverBody.Get()};
  for (GameObject* target : targets) {
    if (target == nullptr || !target->activeInHierarchy()) continue;
    // The handlers are taken first, as weak handles, since a callback may add, remove or destroy
    // components; most objects have one or none, so they fit the inline buffer.
    constexpr size_t kInline = 8;
    std::array<Ref<Component>, kInline> inlineHandlers;
    std::vector<Ref<Component>> moreHandlers;
    size_t count = 0;
    for (const auto& c : target->components()) {
      if (!c->handlesTriggers()) continue;
      if (count < kInline)
        inlineHandlers[count] = c.get();
      else
        moreHandlers.emplace_back(c.get());
      ++count;
    }
    for (size_t i = 0; i < count; ++i) {
      Component* c = i < kInline ? inlineHandlers[i].Get() : moreHandlers[i - kInline].Get();
      Collider2D* o = other.Get();
      if (o == nullptr) return;
      if (c == nullptr || !c->isActiveAndEnabled()) continue;
      if (enter)
        c->OnTriggerEnter2D(o);
      else
        c->OnTriggerExit2D(o);
    }
  }
}

}  // namespace engine
