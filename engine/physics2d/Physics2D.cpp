#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {
constexpr float kMinHalfSize = 0.0005f;  // keeps Box2D's shapes non-degenerate
constexpr float kMaxRayDistance = 1e6f;
constexpr float kMinSweepSpacing = 0.001f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool InMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

constexpr int kLayers = 32;
bool ValidLayer(int layer) { return layer >= 0 && layer < kLayers; }
// The row of the matrix a collider uses: layers outside 0..31 meet as Default.
size_t MatrixRow(int layer) { return ValidLayer(layer) ? static_cast<size_t>(layer) : 0; }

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

// Writes the geometry into a Box2D shape of the right kind.
void BuildShape(const Collider2D::Geometry& g, b2CircleShape& circle, b2PolygonShape& box) {
  if (g.kind == Collider2D::Geometry::Kind::Circle) {
    circle.m_p = ToB2(g.center);
    circle.m_radius = g.radius;
  } else {
    box.SetAsBox(g.halfSize.x, g.halfSize.y, ToB2(g.center), 0.0f);
    box.m_radius = 0.0f;  // exact box: boxes are sensors, so the collision skin is not needed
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

// Box2D's hooks: which pairs may touch, and the begin and end of touching, queued for after the step.
class Physics2D::Contacts final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Contacts(Physics2D& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    // The layer bits first: they turn most pairs away without reaching the colliders.
    const b2Filter& fa = fixtureA->GetFilterData();
    const b2Filter& fb = fixtureB->GetFilterData();
    if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) return false;
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr || (!a->isTrigger() && !b->isTrigger())) return false;
    if (!physics_.Meets(a->filterLayer_, b->filterLayer_)) return false;  // exact where the bits are not
    const Rigidbody2D* ra = a->rigidbody_.Get();
    return ra == nullptr || ra != b->rigidbody_.Get();  // the parts of one body never trigger each other
  }
  void BeginContact(b2Contact* contact) override { Queue(contact, true); }
  void EndContact(b2Contact* contact) override { Queue(contact, false); }

 private:
  static GameObject* BodyObject(const Collider2D* c) {
    const Rigidbody2D* rb = c->rigidbody_.Get();
    return rb != nullptr && rb->gameObject() != c->gameObject() ? rb->gameObject() : nullptr;
  }
  void Queue(b2Contact* contact, bool enter) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    physics_.events_.push_back({a, b, BodyObject(a), BodyObject(b), enter});
  }
  Physics2D& physics_;
};

Physics2D::Physics2D()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), contacts_(std::make_unique<Contacts>(*this)) {
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetAllowSleeping(false);  // a sleeping body would miss a static collider moved onto it
  meets_.fill(~0u);
  MatrixChanged();
  Engine::Current().SubscribePhase(FramePhase::Physics, this);
}

Physics2D::~Physics2D() {
  world_->SetContactListener(nullptr);
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->body_ = nullptr;  // freed with the world
  }
  world_.reset();
}

// ---- membership ----

void Physics2D::AddCollider(Collider2D* c) {
  if (c->physics_ == this) return;
  if (world_->IsLocked()) {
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

  b2BodyDef def;
  def.type = c->rigidbody_ ? b2_dynamicBody : b2_staticBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.fixedRotation = true;
  def.allowSleep = false;
  c->body_ = world_->CreateBody(&def);

  c->built_ = Sanitize(c->ComputeGeometry(pose.scale), c->gameObject(), c->warnedShape_);
  b2CircleShape circle;
  b2PolygonShape box;
  BuildShape(c->built_, circle, box);
  c->filterLayer_ = c->gameObject()->layer();
  c->filterMatrixGeneration_ = matrixGeneration_;
  const size_t row = MatrixRow(c->filterLayer_);
  b2FixtureDef fixture;
  const bool isCircle = c->built_.kind == Collider2D::Geometry::Kind::Circle;
  fixture.shape = isCircle ? static_cast<b2Shape*>(&circle) : &box;
  fixture.isSensor = !isCircle;  // see the class comment: circles take Box2D's cheaper circle test
  fixture.filter.categoryBits = categoryBits_[row];
  fixture.filter.maskBits = maskBits_[row];
  fixture.density = 1.0f;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->body_->CreateFixture(&fixture);

  c->sweepFrom_ = c->target_ = pose.position;
  c->targetAngle_ = pose.angle;
  c->fresh_ = true;
  colliders_.push_back(c);
}

void Physics2D::RemoveCollider(Collider2D* c, bool deliverExits) {
  if (c->physics_ != this) return;
  std::erase(colliders_, c);
  if (c->body_ != nullptr) {
    world_->DestroyBody(c->body_);  // Box2D ends the touching contacts here: the exits are queued
    c->body_ = nullptr;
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
  if (rb == c->rigidbody_.Get()) return;
  const b2BodyType type = rb != nullptr ? b2_dynamicBody : b2_staticBody;
  if (c->body_->GetType() != type) c->body_->SetType(type);  // ends the old contacts, for the old body
  c->rigidbody_ = rb;
  c->filterDirty_ = true;  // "same rigidbody" pairs may have changed
}

void Physics2D::SyncShape(Collider2D* c, Vec2 scale) {
  const Collider2D::Geometry g = Sanitize(c->ComputeGeometry(scale), c->gameObject(), c->warnedShape_);
  b2Fixture* fixture = c->body_->GetFixtureList();
  if (!(g == c->built_)) {
    // Changed in place, so a touching pair that still touches stays one pair.
    c->built_ = g;
    b2CircleShape circle;
    b2PolygonShape box;
    BuildShape(g, circle, box);
    if (g.kind == Collider2D::Geometry::Kind::Circle) {
      *static_cast<b2CircleShape*>(fixture->GetShape()) = circle;
    } else {
      *static_cast<b2PolygonShape*>(fixture->GetShape()) = box;
    }
    c->body_->SetTransform(c->body_->GetPosition(), c->body_->GetAngle());  // refreshes the broad phase
  }
  if (c->filterDirty_) {
    const size_t row = MatrixRow(c->filterLayer_);
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = categoryBits_[row];
    filter.maskBits = maskBits_[row];
    fixture->SetFilterData(filter);  // also refilters the fixture's contacts
    c->filterDirty_ = false;
    // Refilter and SetType only queue the proxy for a pair search; a transform change is what makes the
    // next zero-length step run that search.
    c->body_->SetTransform(c->body_->GetPosition(), c->body_->GetAngle());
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
  const b2Vec2 p = ToB2(position);
  if (c->body_->GetPosition() == p && c->body_->GetAngle() == angle) return;
  c->body_->SetTransform(p, angle);
}

void Physics2D::SyncForQuery() {
  for (Collider2D* c : colliders_) {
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
    if (IsBullet(c->rigidbody_)) {
      const float spacing = std::max(0.5f * MinExtent(c->built_), kMinSweepSpacing);
      const float needed = std::ceil(Vec2::Distance(c->sweepFrom_, c->target_) / spacing);
      if (needed > static_cast<float>(subSteps))
        subSteps = std::min(static_cast<int>(std::min(needed, 1e4f)), kMaxSubSteps);
    }
  }

  for (int k = 1; k <= subSteps; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(subSteps);
    // Indexed: a callback of an earlier sub-step may have added or removed colliders.
    for (size_t i = 0; i < colliders_.size(); ++i) {
      Collider2D* c = colliders_[i];
      const Vec2 p = IsBullet(c->rigidbody_) ? Vec2::Lerp(c->sweepFrom_, c->target_, f) : c->target_;
      PlaceBody(c, p, c->targetAngle_);
    }
    // Bodies are placed, never integrated, so a zero time step is all Box2D needs to update contacts.
    stepping_ = true;
    world_->Step(0.0f, 1, 1);
    stepping_ = false;
    Dispatch();
  }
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

// Layers with equal rows behave alike, so they can share a category bit; a layer's mask holds the bits of
// every layer it meets. Past 16 distinct rows the last bit is shared by the rest, which only lets more
// pairs through to the exact test in the contact filter.
void Physics2D::MatrixChanged() {
  std::vector<uint32_t> rows;
  std::array<uint16_t, kLayers> category{};
  for (size_t layer = 0; layer < kLayers; ++layer) {
    auto it = std::find(rows.begin(), rows.end(), meets_[layer]);
    const size_t index = it != rows.end() ? static_cast<size_t>(it - rows.begin()) : rows.size();
    if (it == rows.end()) rows.push_back(meets_[layer]);
    category[layer] = static_cast<uint16_t>(1u << std::min<size_t>(index, 15));
  }
  for (size_t layer = 0; layer < kLayers; ++layer) {
    uint16_t mask = 0;
    for (size_t other = 0; other < kLayers; ++other) {
      if (((meets_[layer] >> other) & 1u) != 0) mask = static_cast<uint16_t>(mask | category[other]);
    }
    categoryBits_[layer] = category[layer];
    maskBits_[layer] = mask;
  }
  ++matrixGeneration_;  // every collider takes its new bits at the next step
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
    std::vector<Ref<Component>> components;
    components.reserve(target->components().size());
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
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

// ---- queries ----

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> all = Instance().Overlap(point, radius, layerMask, "OverlapCircle");
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  return Instance().Overlap(point, radius, layerMask, "OverlapCircleAll");
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Instance().Cast(origin, direction, distance, layerMask);
}

namespace {
class FixtureList final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> fixtures;
};

class NearestHit final : public b2RayCastCallback {
 public:
  explicit NearestHit(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (c == nullptr || !InMask(c->gameObject()->layer(), mask_)) return -1.0f;  // skip it
    hit.collider = c;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  RaycastHit2D hit;

 private:
  int mask_;
};
}  // namespace

std::vector<Collider2D*> Physics2D::Overlap(Vec2 point, float radius, int layerMask, const char* caller) {
  if (!Finite(point) || !std::isfinite(radius)) {
    Log::Warning("Physics2D.{}: point ({}, {}) or radius {} is not a number; nothing found", caller, point.x, point.y,
                 radius);
    return {};
  }
  if (radius < 0) {
    Log::Warning("Physics2D.{}: negative radius {}; taken as 0", caller, radius);
    radius = 0;
  }
  SyncForQuery();
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set(ToB2(point), 0.0f);
  FixtureList candidates;
  b2AABB box;
  box.lowerBound = ToB2(point - Vec2(radius, radius));
  box.upperBound = ToB2(point + Vec2(radius, radius));
  world_->QueryAABB(&candidates, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : candidates.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (c == nullptr || !InMask(c->gameObject()->layer(), layerMask)) continue;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) out.push_back(c);
  }
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; });
  return out;
}

RaycastHit2D Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0) {
    Log::Warning("Physics2D.Raycast: origin ({}, {}), direction ({}, {}) or distance {} is not valid; no hit", origin.x,
                 origin.y, direction.x, direction.y, distance);
    return {};
  }
  distance = std::min(distance, kMaxRayDistance);
  SyncForQuery();
  const Vec2 dir = direction.Normalized();

  // A ray that starts inside a collider hits it at once.
  FixtureList inside;
  b2AABB box;
  box.lowerBound = ToB2(origin);
  box.upperBound = ToB2(origin);
  world_->QueryAABB(&inside, box);
  Collider2D* first = nullptr;
  for (b2Fixture* f : inside.fixtures) {
    Collider2D* c = ColliderOf(f);
    if (c == nullptr || !InMask(c->gameObject()->layer(), layerMask) || !f->TestPoint(ToB2(origin))) continue;
    if (first == nullptr || c->sequence_ < first->sequence_) first = c;
  }
  if (first != nullptr) return {first, origin, -dir, 0.0f, 0.0f};

  if (dir.SqrLength() == 0 || distance == 0) return {};
  NearestHit nearest(layerMask);
  world_->RayCast(&nearest, ToB2(origin), ToB2(origin + dir * distance));
  if (nearest.hit.collider != nullptr) nearest.hit.distance = nearest.hit.fraction * distance;
  return nearest.hit;
}

}  // namespace engine
