// The wave director's projectile pools: taken by kind, returned by going inactive, grown only when no
// object of the kind is free.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/GameComposition.h"
#include "battle/EnemyInGameBullet.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {
namespace {

using MoveType = InGameBullet::WeaponMoveType;

// Boots the game up to battle, hangs a bare director on a new object and checks which pooled
// object each request gets back. The tests put projectiles in flight through Fire, free them by
// switching them inactive, and compare object identity and list size. The two lists go on counting
// projectiles that have gone inactive, so their size is the size of the pool and not the number in
// flight.
class ProjectilePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.emplace(GamePreset::UpToBattle);
    battle = engine::GameObject::Create("Battle")->AddComponent<InGameBattle>();
    battle->BulletObj = "InGame/PlayerBullet";
    battle->EnemyBulletObj = "InGame/EnemyBullet";
  }
  // The root and data services are reached through a global Get(), so what one test leaves in them
  // would reach the next. The game goes first, while the services and the engine member still
  // exist.
  void TearDown() override {
    game.reset();
    RootServices::Get().Reset();
    DataServices::Get().Reset();
  }

  // A launcher's use: take one of the kind, give it its kind and show it.
  engine::GameObject* Fire(MoveType type) {
    engine::GameObject* bullet = battle->CreatePlayerBullet(type);
    if (bullet == nullptr) return nullptr;
    bullet->GetComponent<InGameBullet>()->CurWeaponMoveType = type;
    // Being active is what marks an object as in use; left inactive, it could be handed out again
    // by the next request for its kind.
    bullet->SetActive(true);
    return bullet;
  }

  std::optional<GameComposition> game;
  engine::Engine engine;
  InGameBattle* battle = nullptr;
};

TEST_F(ProjectilePoolTest, KindsInFlightTogetherComeFromDifferentObjects) {
  engine::GameObject* straight = Fire(MoveType::Straight);
  engine::GameObject* arc = Fire(MoveType::Parabolic);
  ASSERT_NE(straight, nullptr);
  ASSERT_NE(arc, nullptr);
  EXPECT_NE(straight, arc);
  EXPECT_EQ(battle->PlayerActiveBulletList.size(), 2u);
  EXPECT_EQ(straight->parent(), battle->gameObject()) << "projectiles live under the director";
}

TEST_F(ProjectilePoolTest, AFreeObjectOfAnotherKindIsNeverReused) {
  engine::GameObject* straight = Fire(MoveType::Straight);
  straight->SetActive(false);
  engine::GameObject* arc = Fire(MoveType::Parabolic);
  EXPECT_NE(arc, straight);
  EXPECT_EQ(straight->GetComponent<InGameBullet>()->CurWeaponMoveType, MoveType::Straight);
  // The inactive straight projectile still counts, so two means the arc was added beside it.
  EXPECT_EQ(battle->PlayerActiveBulletList.size(), 2u) << "no free straight projectile may become an arc";
}

TEST_F(ProjectilePoolTest, APoolGrowsByOneOnlyWhenEveryObjectOfTheKindIsInUse) {
  engine::GameObject* first = Fire(MoveType::Arrow);
  engine::GameObject* second = Fire(MoveType::Arrow);
  EXPECT_EQ(battle->PlayerActiveBulletList.size(), 2u) << "both in flight: the pool grows";
  second->SetActive(false);
  // The object is returned shrunk and detached on purpose, so the checks below show that taking it
  // restores scale 1 and the director as parent.
  second->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  second->SetParent(nullptr);
  // Called directly and not through Fire, so the object is seen just as the pool hands it over.
  engine::GameObject* again = battle->CreatePlayerBullet(MoveType::Arrow);
  EXPECT_EQ(again, second) << "the free one is taken again";
  EXPECT_EQ(battle->PlayerActiveBulletList.size(), 2u);
  EXPECT_EQ(again->parent(), battle->gameObject());
  EXPECT_EQ(again->transform()->localScale().x, 1.0f);
  EXPECT_EQ(again->transform()->position().x, InGameBattle::kParkingPosition.x) << "taken again: parked first";
  EXPECT_EQ(again->transform()->position().y, InGameBattle::kParkingPosition.y);
  EXPECT_NE(first, again);
}

TEST_F(ProjectilePoolTest, TheTwoSidesKeepTheirOwnPoolsAndARunsEndFreesThemAll) {
  engine::GameObject* mine = Fire(MoveType::Straight);
  engine::GameObject* theirs = battle->CreateEnemyBullet(MoveType::Enemy);
  ASSERT_NE(theirs, nullptr);
  EXPECT_NE(theirs->GetComponent<EnemyInGameBullet>(), nullptr);
  EXPECT_EQ(battle->PlayerActiveBulletList.size(), 1u);
  EXPECT_EQ(battle->EnemyActiveBulletList.size(), 1u);
  battle->StageClear();
  EXPECT_FALSE(mine->activeSelf());
  EXPECT_FALSE(theirs->activeSelf());
  // Getting the same object back shows that the end of the run frees it for reuse and does not
  // destroy it.
  EXPECT_EQ(battle->CreateEnemyBullet(MoveType::Enemy), theirs) << "freed by the run's end, taken again";
}

TEST_F(ProjectilePoolTest, AMissingTemplateGivesNothingAndSaysSo) {
  battle->BulletObj = "InGame/NoSuchBullet";
  engine::LogCapture log;
  EXPECT_EQ(battle->CreatePlayerBullet(MoveType::Straight), nullptr);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
  // A failed request must not leave a null entry in the list.
  EXPECT_TRUE(battle->PlayerActiveBulletList.empty());
}

}  // namespace
}  // namespace Quorvane
