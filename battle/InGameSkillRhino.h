#pragma once
// The charging rhino: spawned on one side of the battlefield, it runs across it and hits every enemy it
// touches once, then leaves after 10 s of scaled time. Rhinos are pooled by the wave director; a rhino
// that left is hidden and taken again for the next charge, so a weapon that rolls for a rhino every frame
// never piles up objects.

#include <cstdint>
#include <unordered_set>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quorvane {

class InGameSkillRhino final : public engine::Component {
 public:
  enum class Direction : int32_t { Left = 0, Right = 1 };
  static constexpr float kLifeSeconds = 10.0f;
  static constexpr float kShakeDelay = 0.5f;

  // Authored.
  float MoveSpeed = 6;

  int32_t Damage = 0;
  std::unordered_set<const engine::GameObject*> ColliderAllies;
  Direction CurDirection = Direction::Left;
  engine::Vec3 DirectionVec{1, 0, 0};

  void Bind(engine::Fields& f) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // A new charge from starttr on side direction (0 left, running right; 1 right, running left).
  void Set(int32_t damage, const engine::Transform* starttr, int32_t direction);

 private:
  engine::Routine Run();
};

}  // namespace Quorvane
