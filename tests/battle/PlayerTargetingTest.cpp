// The wave director's target choice for the player's weapons: its five rules, their ties, and the
// enemies no rule may choose.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"

namespace Quorvane {
namespace {

using State = EnemyUnitBase::UnitState;

// Builds a battlefield by hand: Enemy places candidates along the x axis and Chosen asks the
// director from the origin, so an enemy's distance is the absolute value of its x.
class PlayerTargetingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.emplace(GamePreset::UpToBattle);
    battle = engine::GameObject::Create("Battle")->AddComponent<InGameBattle>();
  }
  void TearDown() override {
    // Members are destroyed in reverse order of declaration, so the engine would go before the
    // composition. Resetting the composition here ends it while the engine is still alive.
    game.reset();
    RootServices::Get().Reset();
    DataServices::Get().Reset();
  }

  // Enemies join the list in call order, and that order is what the tie rules depend on. Hp and
  // StartHp are set alike, so each enemy starts unhurt.
  EnemyUnitBase* Enemy(const std::string& name, float x, double hp) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition({x, 0, 0});
    auto* enemy = object->AddComponent<EnemyUnitBase>();
    enemy->Info.Hp = hp;
    enemy->Info.StartHp = hp;
    battle->EnemyUnitList.emplace_back(enemy);
    return enemy;
  }
  // Turning the answer into a name lets a null target be compared like any other, as "none".
  std::string Chosen(int type, float radius = 10) const {
    const EnemyUnitBase* e = battle->GetTarget({0, 0, 0}, type, radius);
    return e != nullptr ? e->gameObject()->name() : "none";
  }

  std::optional<GameComposition> game;
  engine::Engine engine;
  InGameBattle* battle = nullptr;
};

TEST_F(PlayerTargetingTest, EachRuleChoosesItsEnemyAndTiesKeepTheEarlierOne) {
  // a and b tie on distance, b and c on health; d is out of range.
  Enemy("a", 3, 50);
  Enemy("b", -3, 20);
  Enemy("c", 6, 20);
  Enemy("d", 20, 1);
  Enemy("e", 1, 80);
  struct Case {
    int type;
    const char* expected;
    const char* why;
  };
  // In range lie e at 1, a and b at 3, and c at 6. The outsider d has health 1 and distance 20, so
  // it would win both the lowest-health and the farthest rule if the radius were ignored.
  const Case cases[] = {
      {1, "e", "the nearest"},
      {2, "c", "the farthest in range; d lies outside the radius"},
      {3, "b", "the lowest health; c has the same and comes later"},
      {4, "e", "the highest health"},
      {11, "none", "a heal row aims at the player, never at an enemy"},
      {0, "none", "not a targeting rule"},
      {6, "none", "not a targeting rule"},
  };
  for (const Case& c : cases) EXPECT_EQ(Chosen(c.type), c.expected) << "rule " << c.type << ": " << c.why;
}

// Positions 4 and -4 mirror each other and the health is equal, so list order alone can decide.
// Replacing a strict comparison by one that accepts equality would pick "second".
TEST_F(PlayerTargetingTest, EqualDistancesKeepTheEarlierEnemyForNearestAndFarthest) {
  Enemy("first", 4, 10);
  Enemy("second", -4, 10);
  EXPECT_EQ(Chosen(1), "first");
  EXPECT_EQ(Chosen(2), "first");
  EXPECT_EQ(Chosen(3), "first") << "equal health keeps the earlier";
  EXPECT_EQ(Chosen(4), "first");
}

TEST_F(PlayerTargetingTest, TheRandomRuleDrawsAmongTheEligibleOnly) {
  Enemy("a", 1, 10);
  EnemyUnitBase* dead = Enemy("dead", 2, 10);
  // The dead enemy stands between the two living ones in the list. If the draw were made over the
  // unfiltered list, a draw of 1 would land on it instead of on b.
  dead->CurState = State::Death;
  Enemy("b", 3, 10);
  // Range(0, 2) of a scripted draw v < 2 gives v.
  engine::Random::Script({1, 0});
  EXPECT_EQ(Chosen(5), "b");
  EXPECT_EQ(Chosen(5), "a");
  // The nearest enemy is at distance 1, so no candidate is left for the random rule and it must
  // answer null.
  EXPECT_EQ(Chosen(5, 0.5f), "none") << "nobody within the radius";
}

TEST_F(PlayerTargetingTest, DeadDyingBuriedHiddenAndBodilessEnemiesAreNeverChosen) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*make)(EnemyUnitBase&);
  };
  const Case cases[] = {
      {"dead", [](EnemyUnitBase& e) { e.CurState = State::Death; }},
      {"waiting by its drop", [](EnemyUnitBase& e) { e.CurState = State::DeathWeaponWait; }},
      {"still under the sand", [](EnemyUnitBase& e) { e.CurState = State::DustDown; }},
      {"killed, its death not yet played", [](EnemyUnitBase& e) { e.IsDeathWaitCheck = true; }},
      {"hidden", [](EnemyUnitBase& e) { e.gameObject()->SetActive(false); }},
      {"its body hidden",
       [](EnemyUnitBase& e) {
         engine::GameObject* body = engine::GameObject::Create("Body");
         body->SetParent(e.gameObject());
         body->SetActive(false);
         // The enemy object itself stays active here; just its body is hidden, which must rule it
         // out too.
         e.BodyObj = body;
       }},
  };
  for (const Case& c : cases) {
    battle->EnemyUnitList.clear();
    EnemyUnitBase* only = Enemy(c.what, 2, 10);
    c.make(*only);
    // The same enemy is offered to the five choosing rules in turn, so a rule that skipped the
    // eligibility check would be caught by itself.
    for (int type = 1; type <= 5; ++type) {
      EXPECT_EQ(Chosen(type), "none") << "an enemy " << c.what << " was chosen by rule " << type;
    }
  }
  battle->EnemyUnitList.clear();
  EXPECT_EQ(Chosen(1), "none") << "an empty battlefield";
}

}  // namespace
}  // namespace Quorvane
