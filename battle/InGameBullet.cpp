#include "battle/InGameBullet.h"

#include "engine/objects/Fields.h"

namespace Quorvane {

void InGameBullet::Bind(engine::Fields& f) { f("CurWeaponMoveType", CurWeaponMoveType); }

}  // namespace Quorvane
