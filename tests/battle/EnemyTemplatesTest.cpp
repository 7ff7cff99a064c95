// Every enemy row's template: it loads cleanly, carries exactly the enemy kind its row asks for, and its
// clips raise the events that drive the attacks and the death. The stage's director finds its scenery.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ArangeHealEnemy.h"
#include "battle/DustUnitEnemy.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/LongDistanceEnemy.h"
#include "core/Define.h"
#include "core/Tables.h"
#include "data/tables/EnemyInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

using EnemyTemplatesTest = test::BattleSystemsWorld;

// The functions the clip's events call, in order.
std::vector<std::string> EventsOf(const engine::AnimatorController& controller, const char* state) {
  std::vector<std::string> out;
  // Only the first layer is read, so the controller must have at least one, and events on further
  // layers would not show up here.
  const auto& layer = controller.layers().front();
  const int at = layer.FindState(state);
  // A missing state gives a marker that no expected list contains, so it cannot pass for a state
  // without events. It also keeps the negative index away from the cast below.
  if (at < 0) return {"<no state>"};
  for (const auto& e : layer.states[static_cast<size_t>(at)].events) out.push_back(e.function);
  return out;
}

// Goes through the enemy table row by row, with the prefab named in each failure. A failed assert
// ends the whole run at that row, while a failed expectation lets the remaining rows be checked.
TEST_F(EnemyTemplatesTest, EveryEnemyRowHasATemplateOfItsKindWithTheClipsThatDriveIt) {
  engine::LogCapture log;
  for (const EnemyInfoData& row : Tables::Instance()->GetTable<EnemyInfo>()->DataList()) {
    SCOPED_TRACE(row.prefab);
    engine::GameObject* object = engine.assets().Instantiate(row.prefab);
    ASSERT_NE(object, nullptr);
    std::vector<EnemyUnitBase*> units;
    // Walking the components finds derived enemy classes too and counts them. Asking the object
    // for a single component would hide a second one on the same template.
    for (const auto& c : object->components())
      if (auto* unit = dynamic_cast<EnemyUnitBase*>(c.get())) units.push_back(unit);
    ASSERT_EQ(units.size(), 1u) << "exactly one enemy component";
    EnemyUnitBase* unit = units.front();
    // The kind is read from the class the template carries and then compared with the row. The
    // comparisons work both ways: a throwing row without the ranged class fails, and so does a
    // ranged class on another row.
    const bool ranged = dynamic_cast<LongDistanceEnemy*>(unit) != nullptr;
    const bool healer = dynamic_cast<ArangeHealEnemy*>(unit) != nullptr;
    const bool burrower = dynamic_cast<DustUnitEnemy*>(unit) != nullptr;
    EXPECT_EQ(ranged, row.type == EnemyUnitBase::kTypeThrow);
    EXPECT_EQ(burrower, row.type == EnemyUnitBase::kTypeNoAutoMove);
    EXPECT_EQ(healer, row.atk_range_factor > 0) << "the heal radius belongs to healers";
    // The flag comes from a dynamic_cast that succeeded, so the static_casts in this block are
    // valid.
    if (ranged) {
      EXPECT_NE(static_cast<LongDistanceEnemy*>(unit)->BulletTr.Get(), nullptr);
      // It stops to throw where the player's pieces reach it: one standing beyond their reach could only be
      // hurt by splash, and against a player whose shield takes its throws its wave would never end.
      const Define* define = Tables::Instance()->GetTable<Define>();
      ASSERT_NE(define, nullptr);
      // The table holds the radius in hundredths, so a value of 250 would mean a reach of 2.5
      // units.
      const float reach = static_cast<float>(define->GetValue("player_attack_radious")) / 100.0f;
      // Zero has to be ruled out separately, because a radius left at 0 would pass the upper limit
      // below.
      EXPECT_GT(static_cast<LongDistanceEnemy*>(unit)->AttackRadius, 0.0f);
      EXPECT_LE(static_cast<LongDistanceEnemy*>(unit)->AttackRadius, reach)
          << "a ranged enemy must stop inside the player's base attack radius of " << reach;
    }
    if (burrower) {
      EXPECT_NE(static_cast<DustUnitEnemy*>(unit)->GroundDustAnim.Get(), nullptr);
    }

    EXPECT_NE(unit->GetBodyObj(), nullptr);
    EXPECT_NE(unit->WeaponImg.Get(), nullptr);
    EXPECT_NE(unit->WeaponObj.Get(), nullptr);
    EXPECT_NE(unit->DamageTr.Get(), nullptr);
    EXPECT_FALSE(unit->SolidSpriteList.empty());
    EXPECT_FALSE(unit->UnitSpriteList.empty());
    EXPECT_EQ(object->layer(), engine::Layers::Enemy);
    EXPECT_TRUE(object->CompareTag("Enemy"));
    const auto* collider = object->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());

    ASSERT_NE(unit->Anim.Get(), nullptr);
    const engine::AnimatorController* clips = unit->Anim->controllerData();
    ASSERT_NE(clips, nullptr);
    // The states are found by name, so renaming one in the controller breaks whatever plays it.
    // The list is the same for each row, and even an enemy that never throws needs Atk_Throw.
    for (const char* state : {"Idle", "Move", "Atk", "Atk_Throw", "Death", "Death_Boss", "Stun", "DustShow"})
      EXPECT_TRUE(unit->Anim->HasState(state)) << state;
    // Whole lists are compared, so an event that is missing, renamed or doubled fails. Two Attack
    // events in the clip would raise the attack twice in one swing.
    EXPECT_EQ(EventsOf(*clips, "Atk"), std::vector<std::string>{"Attack"});
    EXPECT_EQ(EventsOf(*clips, "Atk_Throw"), std::vector<std::string>{"LongDistanceAttack"});
    EXPECT_EQ(EventsOf(*clips, "Death"), std::vector<std::string>{"Dead"});
    // The boss has a death clip of its own, and it must raise the same Dead event as the ordinary
    // one.
    EXPECT_EQ(EventsOf(*clips, "Death_Boss"), std::vector<std::string>{"Dead"});
    EXPECT_EQ(EventsOf(*clips, "DustShow"), std::vector<std::string>{"AttackStart"});
  }
  // The counts are taken after the last row, so a warning from a single template fails the run
  // without saying which row raised it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(EnemyTemplatesTest, TheDirectorFindsItsSceneryAndEveryStagesWeatherLoads) {
  engine::LogCapture log;
  engine::GameObject* object = engine.assets().Instantiate(InGameBase::kStageAddress);
  ASSERT_NE(object, nullptr);
  InGameBattle* battle = object->GetComponent<InGameBaseStage>()->GetBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_FALSE(battle->SpawnList.empty());
  // A list with entries is not enough, since an entry may still refer to nothing; each spawn point
  // is looked at by itself.
  for (const auto& point : battle->SpawnList) EXPECT_NE(point.Get(), nullptr);
  EXPECT_FALSE(battle->SupplyTrList.empty());
  EXPECT_NE(battle->EnemyRoot.Get(), nullptr);
  EXPECT_NE(battle->CampFireObj.Get(), nullptr);
  ASSERT_NE(battle->CarriAnim.Get(), nullptr);
  battle->CarriAnim->gameObject()->SetActive(true);  // hidden until it drives in
  EXPECT_TRUE(battle->CarriAnim->HasState("Move"));
  EXPECT_TRUE(battle->CarriAnim->HasState("Idle"));
  // The crate is a template of its own and not part of the stage object, so it is loaded here by
  // its address.
  engine::GameObject* crate = engine.assets().Instantiate("Supplies");
  ASSERT_NE(crate, nullptr);
  EXPECT_NE(crate->GetComponent<InGameSupplies>(), nullptr);
  // The log capture is still open, so a stage's weather has to load without a warning as well as
  // give an object.
  for (const StageInfoData& row : Tables::Instance()->GetTable<StageInfo>()->DataList())
    EXPECT_NE(engine.assets().Instantiate(row.stage_weather), nullptr) << row.stage_weather;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Quorvane
