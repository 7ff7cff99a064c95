#pragma once
// The meteor: it falls where its enemy stood when it arrived and, at the impact frame of its animation
// (the event "OnSkillBomob"), hits every enemy within 7 units once with the rounded damage; it leaves 5 s
// of scaled time after the impact. Meteors are pooled by the wave director like the rhinos.

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Quorvane {

class InGameSkillMeteor final : public engine::Component {
 public:
  static constexpr float kRadius = 7.0f;
  static constexpr float kLeaveSeconds = 5.0f;

  // Authored.
  engine::Ref<engine::Animator> Anim;

  double Damage = 0;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Set(double damage, const engine::Transform* meteortr);
  void OnSkillBomob();

 private:
  engine::Routine Leave();
  bool exploded_ = false;
};

}  // namespace Quorvane
