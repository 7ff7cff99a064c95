#pragma once
// A projectile of the battlefield, kept in the wave director's pools. Its kind, CurWeaponMoveType, decides
// which pooled object a launcher may take again. The flight itself belongs to the projectile's own
// behaviour; this class holds the kind the pools sort by.

#include <cstdint>

#include "engine/objects/Component.h"

namespace Quorvane {

class InGameBullet : public engine::Component {
 public:
  // The WeaponInfo column atk_type.
  enum class WeaponMoveType : int32_t { Straight = 1, Parabolic = 2, Player = 3, Arrow = 4, Enemy = 999, None = 1000 };

  WeaponMoveType CurWeaponMoveType = WeaponMoveType::None;

  void Bind(engine::Fields& f) override;
};

}  // namespace Quorvane
