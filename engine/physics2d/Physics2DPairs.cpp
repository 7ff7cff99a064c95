// The candidate pairs of Physics2D: found through the trees of the layers a collider meets, tested with
// Box2D's exact shape tests, and turned into trigger enter and exit events.

#include <box2d/b2_collision.h>

#include "engine/objects/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

using physics::MatrixRow;

namespace {

size_t SideOf(const PhysicsPair& pair, const Collider2D* c) { return pair.a == c ? 0 : 1; }

bool Touching(const PhysicsProxy& a, const PhysicsProxy& b) {
  if (a.isCircle && b.isCircle) {
    // The same test as Box2D's circle contact.
    const b2Vec2 pa = b2Mul(a.xf, a.circle.m_p);
    const b2Vec2 pb = b2Mul(b.xf, b.circle.m_p);
    const float radius = a.circle.m_radius + b.circle.m_radius;
    return b2DistanceSquared(pa, pb) <= radius * radius;
  }
  if (a.isCircle != b.isCircle) {
    const PhysicsProxy& box = a.isCircle ? b : a;
    const PhysicsProxy& circle = a.isCircle ? a : b;
    b2Manifold manifold;
    b2CollidePolygonAndCircle(&manifold, &box.box, box.xf, &circle.circle, circle.xf);
    return manifold.pointCount > 0;
  }
  return b2TestOverlap(&a.box, 0, &b.box, 0, a.xf, b.xf);
}

GameObject* BodyObject(const Collider2D* c, const Rigidbody2D* rb) {
  return rb != nullptr && rb->gameObject() != c->gameObject() ? rb->gameObject() : nullptr;
}

}  // namespace

// A shape that left its fat box is put back in its tree with a new one, stretched the way it moves; only
// then can it meet new partners.
void Physics2D::MoveProxy(Collider2D* c, b2Vec2 displacement) {
  PhysicsProxy& proxy = *c->proxy_;
  b2AABB box;
  proxy.shape().ComputeAABB(&box, proxy.xf, 0);
  if (world_->trees[static_cast<size_t>(proxy.tree)].MoveProxy(proxy.node, box, displacement)) proxy.requery = true;
  proxy.dirty = true;
}

// Takes the collider's trigger flag, layer and rigidbody as they are now: it moves to the tree of its layer,
// its pairs are checked again and it looks for partners.
void Physics2D::Refilter(Collider2D* c) {
  PhysicsProxy& proxy = *c->proxy_;
  const int tree = physics::ValidLayer(c->filterLayer_) ? c->filterLayer_ : World::kNoLayerTree;
  if (tree != proxy.tree) {
    world_->Remove(proxy.tree, proxy.node);
    b2AABB box;
    proxy.shape().ComputeAABB(&box, proxy.xf, 0);
    proxy.tree = tree;
    proxy.node = world_->Insert(tree, box, c);
  }
  proxy.dirty = proxy.requery = proxy.refilter = true;
}

bool Physics2D::MayPair(const Collider2D* a, const Collider2D* b) const {
  if (!a->isTrigger() && !b->isTrigger()) return false;
  const PhysicsProxy& pa = *a->proxy_;
  const PhysicsProxy& pb = *b->proxy_;
  if (!pa.dynamic && !pb.dynamic) return false;
  if (!Meets(a->filterLayer_, b->filterLayer_)) return false;
  return !pa.dynamic || !pb.dynamic || pa.body != pb.body;  // the parts of one body never trigger each other
}

// Tests the pairs of every collider that moved or changed, each pair once, after looking for new pairs.
void Physics2D::UpdatePairs() {
  World& w = *world_;
  for (Collider2D* c : w.dirty) {
    if (c->proxy_->requery) FindPairs(c);
  }
  const uint64_t pass = ++w.pass;
  for (Collider2D* c : w.dirty) {
    for (int32_t i = c->proxy_->firstPair; i >= 0;) {
      PhysicsPair& pair = w.pairs[static_cast<size_t>(i)];
      const int32_t next = pair.link[SideOf(pair, c)].next;  // the test may end the pair
      if (pair.testedPass != pass) {
        pair.testedPass = pass;
        TestPair(i, pair.a->proxy_->refilter || pair.b->proxy_->refilter);
      }
      i = next;
    }
  }
  for (Collider2D* c : w.dirty) {
    PhysicsProxy& proxy = *c->proxy_;
    proxy.dirty = proxy.requery = proxy.refilter = false;
  }
  w.dirty.clear();
}

// Looks in the trees of the layers the collider meets for fat boxes overlapping its own.
void Physics2D::FindPairs(Collider2D* c) {
  World& w = *world_;
  PhysicsProxy& proxy = *c->proxy_;
  const b2AABB fat = w.trees[static_cast<size_t>(proxy.tree)].GetFatAABB(proxy.node);
  // The partners it has already are marked, so a crowd around it costs nothing per partner.
  const uint64_t mark = ++w.mark;
  for (int32_t i = proxy.firstPair; i >= 0;) {
    const PhysicsPair& pair = w.pairs[static_cast<size_t>(i)];
    const size_t side = SideOf(pair, c);
    (side == 0 ? pair.b : pair.a)->proxy_->mark = mark;
    i = pair.link[side].next;
  }
  struct Finder {
    Physics2D& physics;
    Collider2D* self;
    const b2DynamicTree* tree;
    uint64_t mark;
    bool QueryCallback(int32_t node) {
      auto* other = static_cast<Collider2D*>(tree->GetUserData(node));
      if (other == self || other->proxy_->mark == mark || !physics.MayPair(self, other)) return true;
      other->proxy_->mark = mark;
      World& w = *physics.world_;
      int32_t index;
      if (!w.freePairs.empty()) {
        index = w.freePairs.back();
        w.freePairs.pop_back();
      } else {
        index = static_cast<int32_t>(w.pairs.size());
        w.pairs.emplace_back();
      }
      PhysicsPair& pair = w.pairs[static_cast<size_t>(index)];
      pair = PhysicsPair{};
      pair.a = self;
      pair.b = other;
      for (size_t side = 0; side < 2; ++side) {
        Collider2D* member = side == 0 ? self : other;
        int32_t& first = member->proxy_->firstPair;
        pair.link[side].next = first;
        if (first >= 0) {
          PhysicsPair& head = w.pairs[static_cast<size_t>(first)];
          head.link[SideOf(head, member)].prev = index;
        }
        first = index;
      }
      return true;
    }
  };
  const uint32_t meets = meets_[MatrixRow(c->filterLayer_)];
  // Objects on no valid layer meet as Default.
  const uint64_t trees = (meets | (uint64_t{meets & 1u} << World::kNoLayerTree)) & w.occupied;
  for (size_t layer = 0; layer < World::kTrees; ++layer) {
    if (((trees >> layer) & 1u) == 0) continue;
    Finder finder{*this, c, &w.trees[layer], mark};
    w.trees[layer].Query(&finder, fat);
  }
}

void Physics2D::TestPair(int32_t index, bool recheck) {
  World& w = *world_;
  PhysicsPair& pair = w.pairs[static_cast<size_t>(index)];
  const PhysicsProxy& a = *pair.a->proxy_;
  const PhysicsProxy& b = *pair.b->proxy_;
  if ((recheck && !MayPair(pair.a, pair.b)) ||
      !b2TestOverlap(w.trees[static_cast<size_t>(a.tree)].GetFatAABB(a.node),
                     w.trees[static_cast<size_t>(b.tree)].GetFatAABB(b.node))) {
    Unpair(index);
    return;
  }
  const bool touching = Touching(a, b);
  if (touching == pair.touching) return;
  pair.touching = touching;
  QueueEvent(pair.a, pair.b, touching);
}

// Ends a pair, with its exit when it was touching.
void Physics2D::Unpair(int32_t index) {
  World& w = *world_;
  PhysicsPair& pair = w.pairs[static_cast<size_t>(index)];
  if (pair.touching) QueueEvent(pair.a, pair.b, false);
  for (size_t side = 0; side < 2; ++side) {
    Collider2D* member = side == 0 ? pair.a : pair.b;
    const PhysicsPair::Link link = pair.link[side];
    if (link.prev >= 0) {
      PhysicsPair& prev = w.pairs[static_cast<size_t>(link.prev)];
      prev.link[SideOf(prev, member)].next = link.next;
    } else {
      member->proxy_->firstPair = link.next;
    }
    if (link.next >= 0) {
      PhysicsPair& next = w.pairs[static_cast<size_t>(link.next)];
      next.link[SideOf(next, member)].prev = link.prev;
    }
  }
  pair = PhysicsPair{};
  w.freePairs.push_back(index);
}

void Physics2D::EndPairs(Collider2D* c) {
  while (c->proxy_->firstPair >= 0) Unpair(c->proxy_->firstPair);
}

void Physics2D::QueueEvent(Collider2D* a, Collider2D* b, bool enter) {
  const Rigidbody2D* ra = a->rigidbody_.Get();
  const Rigidbody2D* rb = b->rigidbody_.Get();
  events_.push_back({a, b, BodyObject(a, ra), BodyObject(b, rb), enter});
}

}  // namespace engine
