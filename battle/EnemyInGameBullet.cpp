/*
 * Carries one enemy throw from launch to hit on top of the shared projectile flight. Set works out
 * the damage, aims, launches and hooks the collision relay; the relay then calls CollisionAction,
 * which lets only the player's unit through to Attack. Damage is fixed at the throw, so a wave or
 * stage change during the flight does not alter it. Projectiles are reused, so Set has to
 * overwrite what the last throw left behind.
 */
#include "battle/EnemyInGameBullet.h"

#include <cmath>

#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGamePlayer.h"
#include "battle/InGamePlayerMath.h"
#include "core/Config.h"
#include "core/QvUtility.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "core/presentation/CollisionEventCheck.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfoData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvane {

// The wave factor f and the stage factor are both percentages, hence the division by 10000. Wave 4
// gives 3.5 and 4.5, cut to the Fibonacci arguments 3 and 4. If their sum is 5, f is 105; power
// 200 with stage power 10 on stage 2 then gives 200 * 105 * 120 / 10000 = 252.
double EnemyInGameBullet::ThrowDamage(int32_t powerValue, int32_t powerValueStage, int32_t wave, int32_t stage) {
  const float a = static_cast<float>(wave + 3) * 0.5f;
  const float b = static_cast<float>(wave + 5) * 0.5f;
  const int32_t f =
      static_cast<int32_t>(std::floor(static_cast<float>(QvUtility::FibonacciDynamic(static_cast<int>(a))) +
                                      static_cast<float>(QvUtility::FibonacciDynamic(static_cast<int>(b))))) +
      100;
  // The table keeps this product inside 32 bits; a value past it wraps as the game always did, never
  // undefined.
  const uint32_t product = static_cast<uint32_t>(powerValue) * static_cast<uint32_t>(f) *
                           static_cast<uint32_t>(powerValueStage * stage + 100);
  return static_cast<double>(static_cast<int32_t>(product)) / 10000.0;
}

void EnemyInGameBullet::Set(int32_t enemyidx, engine::Transform* target, engine::Transform* launch, WeaponMoveType type,
                            EnemyUnitBase* thrower) {
  const EnemyInfoData* row = Rows::Enemy(enemyidx);
  if (row == nullptr) return;
  IngameEnemy = thrower;
  if (engine::SpriteRenderer* picture = Image.Get()) {
    if (Config* config = Config::Instance()) picture->sprite = config->GetInGameImg(row->prefab + "_Bullet");
  }
  MoveSpeed = kThrowSpeed;
  // These values stand when there is no user data: the damage is then that of wave 0 on stage 1.
  int32_t wave = 0;
  int32_t stage = 1;
  if (UserDataSystem* store = RootSystemOf<UserDataSystem>()) {
    wave = store->ActiveMode().StageData().WaveIdxProperty.Value();
    stage = store->ActiveMode().StageData().StageIdx;
  }
  Damage = ThrowDamage(row->power_value, row->power_value_stage, wave, stage);
  Target = target;
  DirectionTr = launch;
  AdjustColliderSize();
  CurWeaponMoveType = type;
  WeaponStatusType = StatusType::Damage;
  // Clears an action left from an earlier use, which RunAttackAction would otherwise run on this
  // hit.
  AttackAction = nullptr;
  Launch(launch);
  if (engine::SpriteRenderer* picture = Image.Get()) picture->transform()->SetLocalEulerAngles({});
  SpinCollider(1.0f);
  const float distance = target != nullptr ? engine::Vec3::Distance(startPos, target->position()) : 0.0f;
  // The time limit follows the straight distance: 16 units at speed 8 allow 2 seconds plus the
  // grace. Without a target only the grace is left. MoveSpeed must be set before this division.
  SetGiveUpAfter(distance / MoveSpeed + kContactGrace);
  if (CollisionEventCheck* relay = CollisionEvent.Get()) {
    relay->CollisionAction = [this](engine::Collider2D* other) { CollisionAction(other); };
  }
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound("effect_weapon_parabola");
}

bool EnemyInGameBullet::TargetLost() const {
  // The player's unit is never dead in the enemies' sense; only its absence ends the flight.
  const engine::Transform* aim = Target.Get();
  return aim == nullptr || !aim->gameObject()->activeInHierarchy();
}

void EnemyInGameBullet::CollisionAction(engine::Collider2D* collision) {
  if (collision == nullptr || !collision->gameObject()->CompareTag("PlayerUnit")) return;
  Attack();
}

void EnemyInGameBullet::Attack() {
  InGameBullet::Attack();
  // A projectile that is already hidden, or whose status is not Damage, does no harm here.
  if (!gameObject()->activeInHierarchy() || WeaponStatusType != StatusType::Damage) return;
  engine::Transform* aim = Target.Get();
  InGamePlayer* player = aim != nullptr ? aim->GetComponent<InGamePlayer>() : nullptr;
  EnemyUnitBase* thrower = IngameEnemy.Get();
  // The thrower may be null by now, as its handle does not keep it alive. A target without an
  // InGamePlayer takes no damage, but the projectile is still used up.
  if (player != nullptr) player->Damage(static_cast<double>(InGamePlayerMath::ToInt(Damage)), thrower);
  Hide();
  RunAttackAction();
}

}  // namespace Quorvane
