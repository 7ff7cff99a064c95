#pragma once
// The lightning of a stun weapon: a pooled effect over the battlefield. At Set it takes every collider
// inside its radius at that moment and, 0.3 s of scaled time later, strikes each of them that belongs to
// an enemy with the rounded damage and the stun time. An enemy that walks in during those 0.3 s is not
// struck; one with two colliders in the circle is struck twice.

#include <cstdint>

#include "core/Effect.h"
#include "core/EffectPathAttribute.h"

namespace Quorvane {

class InGameSkillLightning final : public Effect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/InGameSkillLightning"};
  static constexpr float kStrikeDelay = 0.3f;
  static constexpr float kShownSeconds = 5.0f;

  double Damage = 0;
  float SturnTime = 0;

  void Set(double damage, float sturntime, float radius);
};

}  // namespace Quorvane
