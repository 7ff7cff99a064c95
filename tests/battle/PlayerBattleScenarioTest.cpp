// The player's side of a run played headlessly on the booted game, on the manual clock with a seeded
// random source: the start weapon on the board clears stage 1's first wave before an enemy reaches the
// unit; a ranged enemy's throws land on the unit until it dies; the revival offer revives it once and
// the second death ends the run lost.

#include <gtest/gtest.h>

#include <memory>

#include "battle/EnemyInGameBullet.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGamePlayer.h"
#include "battle/LongDistanceEnemy.h"
#include "battle/StandInScreens.h"
#include "data/EquipWeaponData.h"
#include "data/InGamePlayerData.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

class PlayerBattleScenarioTest : public test::BattleGame {
 protected:
  void SetUp() override {
    Launch();
    ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
    StepSeconds(1.5);
    if (auto* tutorial = screens()->GetUI<standin::PopupTutorialInGameMerge>()) tutorial->Hide();
    engine::Random::Seed(20261229);
    battle = stageObject()->GetBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->PlayerUnit.Get(), nullptr);
    unit = battle->PlayerUnit->GetComponent<InGamePlayer>();
    ASSERT_NE(unit, nullptr);
  }

  // One frame, with the board re-armed as the bag's weapon service does every frame.
  void Frame() {
    const float now = static_cast<float>(engine::Time::time());
    for (const auto& w : player().BagData().EquipWeaponList) w->Rearm(now);
    game->StepFrame(kFrame);
  }
  InGamePlayerData& stats() { return player().InGamePlayerData(); }
  double Distance(const EnemyUnitBase& e) const {
    return engine::Vec3::Distance(e.transform()->position(), unit->transform()->position());
  }

  InGameBattle* battle = nullptr;
  InGamePlayer* unit = nullptr;
};

TEST_F(PlayerBattleScenarioTest, TheStartWeaponClearsWaveOneThenThrowsKillTheUnitWhichIsRevivedOnce) {
  StageData& stage = player().StageData();
  // The start weapon alone on the board.
  player().BagData().EquipWeaponList.Clear();
  player().BagData().AddWeaponData(player().PlayerStartWeaponData().EquipWeaponIdx, 1, 0);
  ASSERT_EQ(player().BagData().EquipWeaponList.Count(), 1u);
  const double fullHp = stats().CurHp.Value();
  ASSERT_GT(fullHp, 0);

  battle->NextStartWave();
  ASSERT_EQ(stage.WaveIdxProperty.Value(), 1);
  double closest = 1e9;
  for (double t = 0; t < 60 && !stage.IsNightProperty.Value(); t += kFrame) {
    for (const auto& ref : battle->GetActiveEnemyUnitList()) {
      const EnemyUnitBase* e = ref.Get();
      if (e != nullptr && e->gameObject()->activeSelf() && !e->IsDeathWaitCheck)
        closest = std::min(closest, Distance(*e));
    }
    Frame();
  }
  ASSERT_TRUE(stage.IsNightProperty.Value()) << "wave 1 should be cleared and night fall within a minute";
  EXPECT_EQ(stage.WaveDeathCountProerty.Value(), stage.WaveStartUnitCount) << "every enemy of the wave was killed";
  EXPECT_EQ(stats().CurHp.Value(), fullHp) << "no enemy of wave 1 reached the unit";
  EXPECT_GT(closest, 1.0) << "the nearest an enemy came, in world units";

  // Day again with a ranged enemy and nothing on the board: its throws land until the unit dies.
  player().BagData().EquipWeaponList.Clear();
  stage.IsNightProperty.SetValue(false);
  stage.HighScoreWave = 3;  // the revival offer is open from stage 1 wave 3
  engine::GameObject* object = game->assets().Instantiate(
      "Ingame_Enemy_Spitter_01", battle->EnemyRoot.Get() != nullptr ? battle->EnemyRoot.Get() : battle->gameObject());
  ASSERT_NE(object, nullptr);
  auto* spitter = object->GetComponent<LongDistanceEnemy>();
  ASSERT_NE(spitter, nullptr);
  object->SetActive(false);
  spitter->Set(4, battle->PlayerUnit.Get(), 1);
  object->transform()->SetPosition(unit->transform()->position() + engine::Vec3{0, 7, 0});
  battle->EnemyUnitList.emplace_back(spitter);
  battle->ActiveEnemyUnitList.emplace_back(spitter);
  object->SetActive(true);

  stats().CurShiledValueProperty.SetValue(0.0);
  stats().CurHp.SetValue(12.0);
  bool hit = false;
  for (double t = 0; t < 20 && !hit; t += kFrame) {
    Frame();
    hit = stats().CurHp.Value() < 12.0;
  }
  ASSERT_TRUE(hit) << "a thrown projectile should land on the unit";
  EXPECT_GT(Distance(*spitter), spitter->AttackRadius - 0.1f) << "the thrower keeps its distance";
  EXPECT_GT(Distance(*spitter), 2.0f) << "far from the unit";

  for (double t = 0; t < 30 && !Shown<standin::PopupRevival>(); t += kFrame) Frame();
  ASSERT_TRUE(Shown<standin::PopupRevival>()) << "the first death offers the revival";
  EXPECT_EQ(unit->CurAniName, "Death");
  screens()->GetUI<standin::PopupRevival>()->Hide();
  battle->PopupRevival();  // the player takes the offer
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(stats().CurHp.Value(), stats().StartHp.Value()) << "revived with full health";
  EXPECT_EQ(player().InGameData().RevivalCount, 1);

  stats().CurHp.SetValue(6.0);
  for (double t = 0; t < 30 && !Shown<standin::PopupStageResult>(); t += kFrame) Frame();
  EXPECT_TRUE(Shown<standin::PopupStageResult>()) << "the second death should end the run lost";
  EXPECT_FALSE(Shown<standin::PopupRevival>()) << "no second revival in a run";
}

}  // namespace
}  // namespace Quorvane
