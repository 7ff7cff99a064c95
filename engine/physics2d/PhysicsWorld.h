#pragma once
// The physics world's own data, shared by the files of Physics2D and by Collider2D (which owns its proxy):
// one Box2D tree of fat boxes per layer, each collider's Box2D shape where it was last placed, and the
// candidate pairs. Only the physics2d module includes this header.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

class Rigidbody2D;

namespace physics {
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
// The row of the matrix a collider uses: layers outside 0..31 meet as Default.
inline size_t MatrixRow(int layer) { return ValidLayer(layer) ? static_cast<size_t>(layer) : 0; }
inline bool InMask(int layer, int mask) {
  return ValidLayer(layer) && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}
}  // namespace physics

// A collider's place in the world.
struct PhysicsProxy {
  b2CircleShape circle;
  b2PolygonShape box;
  bool isCircle = true;
  b2Transform xf;                     // where the shape was last placed
  float angle = 0;                    // xf's angle as given, in radians
  int tree = -1;                      // the tree of its layer
  int32_t node = -1;                  // its proxy in that tree
  int32_t firstPair = -1;             // its pairs: a list threaded through the pairs
  bool dynamic = false;               // moves with a rigidbody; two static colliders never pair
  const Rigidbody2D* body = nullptr;  // that rigidbody, only to compare: two parts of one never pair
  uint64_t mark = 0;                  // a partner of the collider now looking for new ones
  bool dirty = false;                 // placed, reshaped or refiltered since its pairs were last tested
  bool requery = false;               // its fat box was rebuilt, or it was refiltered: look for new partners
  bool refilter = false;  // its trigger flag, layer, the matrix or its rigidbody changed: pairs are checked again
  const b2Shape& shape() const {
    return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(box);
  }
};

// Two colliders whose fat boxes overlap and that may trigger each other. a is the one that found the pair;
// link[0] threads it through a's list, link[1] through b's.
struct PhysicsPair {
  struct Link {
    int32_t prev = -1;
    int32_t next = -1;
  };
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  std::array<Link, 2> link;
  uint64_t testedPass = 0;
  bool touching = false;
};

struct Physics2D::World {
  // Trees 0..31 hold the colliders of that layer; the last one those of objects on no valid layer, which
  // meet as Default and which no query finds.
  static constexpr int kTrees = 33;
  static constexpr int kNoLayerTree = 32;

  std::array<b2DynamicTree, kTrees> trees;
  std::array<int, kTrees> treeSizes{};
  uint64_t occupied = 0;  // bit n: tree n holds a collider

  int32_t Insert(int tree, const b2AABB& box, Collider2D* c) {
    const auto t = static_cast<size_t>(tree);
    if (treeSizes[t]++ == 0) occupied |= uint64_t{1} << t;
    return trees[t].CreateProxy(box, c);
  }
  void Remove(int tree, int32_t node) {
    const auto t = static_cast<size_t>(tree);
    trees[t].DestroyProxy(node);
    if (--treeSizes[t] == 0) occupied &= ~(uint64_t{1} << t);
  }
  std::vector<PhysicsPair> pairs;  // a free pair has a null a
  std::vector<int32_t> freePairs;
  std::vector<Collider2D*> dirty;  // this sub-step's moved colliders, gathered while placing them
  std::vector<Collider2D*> swept;  // this step's bullets, in the order of colliders_
  bool inStep = false;             // between the sub-steps of a fixed step
  bool placeAll = false;           // the next sub-step places every collider, not only the bullets
  uint64_t pass = 0;
  uint64_t mark = 0;
};

}  // namespace engine
