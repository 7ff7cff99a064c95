// The wave director's services to the player's side: the weapons' target choice, the three skill
// launches, and the ranged enemies' throws.

#include <vector>

#include "battle/EnemyInGameBullet.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSkillLightning.h"
#include "battle/InGameSkillMeteor.h"
#include "battle/InGameSkillRhino.h"
#include "battle/LongDistanceEnemy.h"
#include "core/EffectSystem.h"
#include "core/RootSystemOf.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"

namespace Quorvane {

namespace {

// The pool that GetTarget walks keeps dead enemies for reuse, so this check alone keeps corpses
// and waiting objects from being aimed at.
bool Eligible(const EnemyUnitBase& enemy) {
  using State = EnemyUnitBase::UnitState;
  if (!enemy.gameObject()->activeInHierarchy()) return false;
  if (enemy.CurState == State::Death || enemy.CurState == State::DeathWeaponWait || enemy.CurState == State::DustDown) {
    return false;
  }
  // The flag is tested apart from CurState, so an enemy marked as waiting for death is skipped
  // even while its state still reads as a living one.
  if (enemy.IsDeathWaitCheck) return false;
  // An enemy whose body object is hidden cannot be aimed at; one that has no body object at all is
  // judged by the checks above alone.
  const engine::GameObject* body = enemy.GetBodyObj();
  return body == nullptr || body->activeInHierarchy();
}

}  // namespace

// RhinoList and MeteorList are left out on purpose: they are runtime pools that TakeSkill fills,
// not authored data.
void InGameBattle::BindPlayerSide(engine::Fields& f) {
  f("RhinoSpawnTransList", RhinoSpawnTransList)("RhinoObj", RhinoObj)("MeteorObj", MeteorObj);
}

// One pass over the pool keeps the best match so far. With enemies at distances 2, 5 and 7 and a
// radius of 6, the last is dropped, type 1 returns the one at 2 and type 2 the one at 5. On a tie
// the enemy created first wins, because the comparisons are strict.
EnemyUnitBase* InGameBattle::GetTarget(engine::Vec3 position, int32_t type, float unitradious) const {
  if (EnemyUnitList.empty() || type < 1 || type > 5) return nullptr;
  EnemyUnitBase* best = nullptr;
  float bestDistance = 0;
  std::vector<EnemyUnitBase*> candidates;
  for (const auto& ref : EnemyUnitList) {
    EnemyUnitBase* enemy = ref.Get();
    if (enemy == nullptr || !Eligible(*enemy)) continue;
    const float distance = engine::Vec3::Distance(enemy->transform()->position(), position);
    // The edge counts as inside: an enemy at exactly unitradious still qualifies.
    if (distance > unitradious) continue;
    switch (type) {
      case 1:
        if (best == nullptr || distance < bestDistance) best = enemy, bestDistance = distance;
        break;
      case 2:
        // An enemy standing exactly on position is never the farthest choice, so type 2 returns
        // null when it is the only one in range.
        if (distance > 0 && (best == nullptr || distance > bestDistance)) best = enemy, bestDistance = distance;
        break;
      case 3:
        // Types 3 and 4 compare current health, lowest and highest; distance matters to them only
        // through the radius test above.
        if (best == nullptr || enemy->Hp() < best->Hp()) best = enemy;
        break;
      case 4:
        if (best == nullptr || enemy->Hp() > best->Hp()) best = enemy;
        break;
      default:
        candidates.push_back(enemy);
        break;
    }
  }
  if (type == 5) {
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive: three candidates give index 0, 1 or 2. The empty case has to
    // return before this draw.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  }
  return best;
}

void InGameBattle::StartLightning(double damage, float sturntime, float radius) {
  EffectSystem* effects = RootSystemOf<EffectSystem>();
  if (effects == nullptr) return;
  // The setup callback holds a Ref instead of this, so it can tell whether the director still
  // exists when it runs. Without the director the lightning keeps the position given to MultiPlay
  // and is still set up.
  engine::Ref<InGameBattle> self(this);
  effects->MultiPlay<InGameSkillLightning>(
      transform()->position(),
      [self, damage, sturntime, radius](InGameSkillLightning* lightning) {
        lightning->SetAutoRemove(true, InGameSkillLightning::kShownSeconds);
        if (const InGameBattle* battle = self.Get())
          lightning->transform()->SetPosition(battle->transform()->position());
        lightning->Set(damage, sturntime, radius);
      },
      transform());
}

// Hands out the first hidden object of the pool and builds a new one only when all are in use, so
// the pool grows to the largest number ever shown at once. Returns null when the template cannot
// be built.
template <class T>
T* InGameBattle::TakeSkill(std::vector<engine::Ref<T>>& pool, const std::string& address) {
  for (const auto& ref : pool) {
    T* skill = ref.Get();
    // activeSelf, not activeInHierarchy: under a hidden EnemyRoot a skill in use would otherwise
    // look free and be taken twice.
    if (skill != nullptr && !skill->gameObject()->activeSelf()) return skill;
  }
  engine::GameObject* parent = EnemyRoot.Get() != nullptr ? EnemyRoot.Get() : gameObject();
  engine::GameObject* created = engine::Engine::Current().assets().Instantiate(address, parent);
  T* skill = created != nullptr ? created->GetComponent<T>() : nullptr;
  if (skill == nullptr) {
    engine::Log::Error("InGameBattle: the skill template \"{}\" could not be built; the skill does not start", address);
    // An object that was built but lacks the skill component is destroyed, or each further attempt
    // would leave another stray one under the parent.
    if (created != nullptr) engine::Object::Destroy(created);
    return nullptr;
  }
  // A new object is handed out hidden, just like a reused one. Until it is shown it still counts
  // as free, so the caller must start it before the next TakeSkill on the same pool.
  created->SetActive(false);
  pool.emplace_back(skill);
  return skill;
}

void InGameBattle::SpawnRhino(int32_t damage) {
  if (RhinoSpawnTransList.empty()) {
    engine::Log::Error("InGameBattle: no rhino spawn points; the rhino does not run");
    return;
  }
  InGameSkillRhino* rhino = TakeSkill(RhinoList, RhinoObj);
  if (rhino == nullptr) return;
  const int index = engine::Random::Range(0, static_cast<int>(RhinoSpawnTransList.size()));
  // The index goes along with the point because it tells the side, so the order of
  // RhinoSpawnTransList matters.
  rhino->Set(damage, RhinoSpawnTransList[static_cast<size_t>(index)].Get(), index);
}

// The enemy only supplies the place. A null one starts nothing, so the result of GetTarget can be
// passed straight in.
void InGameBattle::StartMeteor(EnemyUnitBase* enemy, double damage) {
  if (enemy == nullptr) return;
  // Where the enemy stands now: the meteor does not follow it.
  const engine::Vec3 at = enemy->transform()->position();
  InGameSkillMeteor* meteor = TakeSkill(MeteorList, MeteorObj);
  if (meteor == nullptr) return;
  meteor->transform()->SetPosition(at);
  meteor->Set(damage, nullptr);
}

void InGameBattle::ThrowEnemyBullet(EnemyUnitBase& thrower) {
  engine::GameObject* player = PlayerUnit.Get();
  if (player == nullptr) return;
  engine::GameObject* object = CreateEnemyBullet(InGameBullet::WeaponMoveType::Parabolic);
  auto* bullet = object != nullptr ? object->GetComponent<EnemyInGameBullet>() : nullptr;
  if (bullet == nullptr) return;
  // A ranged enemy throws from its launch point; any other thrower from where it stands.
  const auto* ranged = dynamic_cast<const LongDistanceEnemy*>(&thrower);
  engine::Transform* launch =
      ranged != nullptr && ranged->BulletTr.Get() != nullptr ? ranged->BulletTr.Get() : thrower.transform();
  bullet->Set(thrower.GetEnemyIdx(), player->transform(), launch, InGameBullet::WeaponMoveType::Parabolic, &thrower);
  // Shown only after Set, so the first active frame already has this throw's target and launch
  // point and not those of the object's previous flight.
  object->SetActive(true);
}

}  // namespace Quorvane
