// The queries of Physics2D: overlap circles and ray casts, through the trees of the layers in their mask.

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld.h"

namespace engine {

using physics::FromB2;
using physics::InMask;
using physics::ToB2;

namespace {
// Cast lets an infinite distance through its checks and cuts it to this; infinity times a zero
// direction component would make the ray's end NaN.
constexpr float kMaxRayDistance = 1e6f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls visit(tree) for the tree of each of the mask's layers that holds a collider.
template <class World, class Visit>
void ForEachTreeInMask(World& world, int layerMask, Visit visit) {
  // Going through uint32_t keeps a mask of -1 to bits 0..31; sign-extended, it would also set bit
  // 32, the tree of objects on no valid layer. Mask 5 with trees 0 and 1 occupied visits tree 0
  // alone.
  const uint64_t trees = static_cast<uint32_t>(layerMask) & world.occupied;
  for (size_t layer = 0; layer < 32; ++layer) {
    if (((trees >> layer) & 1u) != 0) visit(world.trees[layer]);
  }
}

// Calls visit(collider) for every collider whose fat box overlaps the box, in the trees of the mask's layers.
template <class World, class Visit>
void ForEachInMask(World& world, int layerMask, const b2AABB& box, Visit visit) {
  struct Visitor {
    const b2DynamicTree* tree;
    Visit* visit;
    bool QueryCallback(int32_t node) {
      (*visit)(static_cast<Collider2D*>(tree->GetUserData(node)));
      // True keeps the tree query going; false would end it at the first collider.
      return true;
    }
  };
  ForEachTreeInMask(world, layerMask, [&](const b2DynamicTree& tree) {
    // Node numbers mean something only within their own tree, so each tree gets a visitor that
    // points to it.
    Visitor visitor{&tree, &visit};
    tree.Query(&visitor, box);
  });
}
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> all = Instance().Overlap(point, radius, layerMask, "OverlapCircle");
  // Overlap sorts by sequence_, so the front is the match with the lowest one, not the nearest to
  // the point.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  return Instance().Overlap(point, radius, layerMask, "OverlapCircleAll");
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Instance().Cast(origin, direction, distance, layerMask);
}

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
  // Has to come before the search, which reads the trees and the placed shapes, not the objects'
  // transforms.
  SyncForQuery();
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set(ToB2(point), 0.0f);
  // The box narrows the search: point (2, 3) with radius 0.5 gives (1.5, 2.5) to (2.5, 3.5).
  b2AABB box;
  box.lowerBound = ToB2(point - Vec2(radius, radius));
  box.upperBound = ToB2(point + Vec2(radius, radius));
  const auto earlier = [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; };
  std::vector<Collider2D*> out;
  ForEachInMask(*world_, layerMask, box, [&](Collider2D* c) {
    if (!InMask(c->gameObject()->layer(), layerMask)) return;
    const PhysicsProxy& proxy = *c->proxy_;
    // Fat boxes are larger than their shapes, so a candidate still needs this exact test at its
    // placed transform.
    if (b2TestOverlap(&circle, 0, &proxy.shape(), 0, at, proxy.xf)) out.push_back(c);
  });
  // A tree reports nodes in an order that depends on its structure; sorting makes the result
  // independent of that.
  std::sort(out.begin(), out.end(), earlier);
  return out;
}

RaycastHit2D Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  // NaN needs its own test, because NaN < 0 is false. Infinity is accepted.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0) {
    Log::Warning("Physics2D.Raycast: origin ({}, {}), direction ({}, {}) or distance {} is not valid; no hit", origin.x,
                 origin.y, direction.x, direction.y, distance);
    return {};
  }
  distance = std::min(distance, kMaxRayDistance);
  SyncForQuery();
  const Vec2 dir = direction.Normalized();
  const auto earlier = [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; };

  // A ray that starts inside a collider hits it at once.
  b2AABB point;
  // A box of no size finds the colliders whose fat boxes contain the origin; TestPoint then
  // decides.
  point.lowerBound = point.upperBound = ToB2(origin);
  Collider2D* first = nullptr;
  ForEachInMask(*world_, layerMask, point, [&](Collider2D* c) {
    if (!InMask(c->gameObject()->layer(), layerMask)) return;
    const PhysicsProxy& proxy = *c->proxy_;
    if (!proxy.shape().TestPoint(proxy.xf, ToB2(origin))) return;
    if (first == nullptr || earlier(c, first)) first = c;
  });
  if (first != nullptr) return {first, origin, -dir, 0.0f, 0.0f};

  // Comes after the search at the origin, so a cast with no direction or length can still report a
  // collider there.
  if (dir.SqrLength() == 0 || distance == 0) return {};
  // Keeps the best hit across all trees. The value its callback returns is the new ray limit:
  // input.maxFraction leaves the ray as it is, a smaller one shortens it.
  struct Nearest {
    int mask;
    const b2DynamicTree* tree = nullptr;
    Collider2D* collider = nullptr;
    b2Vec2 normal{0, 0};
    float fraction = 1;
    float RayCastCallback(const b2RayCastInput& input, int32_t node) {
      auto* c = static_cast<Collider2D*>(tree->GetUserData(node));
      if (!InMask(c->gameObject()->layer(), mask)) return input.maxFraction;
      const PhysicsProxy& proxy = *c->proxy_;
      b2RayCastOutput output;
      if (!proxy.shape().RayCast(&output, input, proxy.xf, 0)) return input.maxFraction;
      // At equal fractions the lower sequence_ wins, so the answer does not depend on the order of
      // visits.
      if (collider == nullptr || output.fraction < fraction ||
          (output.fraction == fraction && c->sequence_ < collider->sequence_)) {
        collider = c;
        normal = output.normal;
        fraction = output.fraction;
      }
      return fraction;  // only hits as near or nearer from now on
    }
  };
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + dir * distance);
  Nearest nearest{layerMask};
  ForEachTreeInMask(*world_, layerMask, [&](const b2DynamicTree& tree) {
    // Carries the limit from tree to tree: after a hit at 0.4 of a 10 unit ray, the next tree is
    // searched only over the first 4 units.
    input.maxFraction = nearest.fraction;
    nearest.tree = &tree;
    tree.RayCast(&nearest, input);
  });
  if (nearest.collider == nullptr) return {};
  RaycastHit2D hit;
  hit.collider = nearest.collider;
  // The fraction runs from p1 to p2: with (0, 0), (10, 0) and 0.25 the point is (2.5, 0) and the
  // distance 2.5. Both use the distance after the cap.
  hit.point = FromB2((1.0f - nearest.fraction) * input.p1 + nearest.fraction * input.p2);
  hit.normal = FromB2(nearest.normal);
  hit.fraction = nearest.fraction;
  hit.distance = nearest.fraction * distance;
  return hit;
}

}  // namespace engine
