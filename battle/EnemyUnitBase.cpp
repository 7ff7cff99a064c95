#include "battle/EnemyUnitBase.h"

#include "engine/objects/Fields.h"

namespace Quorvane {

void EnemyUnitBase::Bind(engine::Fields& f) { f("BodyObj", BodyObj); }

void EnemyUnitBase::Damage(double damage, ConfigEnums::WeaponStatusType type, int32_t special, bool iscriticalcheck,
                           float debufftime) {
  (void)damage;
  (void)type;
  (void)special;
  (void)iscriticalcheck;
  (void)debufftime;
}

void EnemyUnitBase::ChangeState(UnitState state) { CurState = state; }

}  // namespace Quorvane
