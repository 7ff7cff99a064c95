#pragma once
// An enemy's projectile, pooled by the wave director apart from the player's.

#include "battle/InGameBullet.h"

namespace Quorvane {

class EnemyInGameBullet final : public InGameBullet {};

}  // namespace Quorvane
