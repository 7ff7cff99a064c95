// The player's unit on the booted game's stage: its set-up, the weapon-effect interpreter column by
// column, the hits it takes, regeneration, death with the revival offer or the lost result, and the life
// of its projectiles. Enemies are placed by hand; time runs on the manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyInGameBullet.h"
#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGameBullet.h"
#include "battle/InGamePlayer.h"
#include "battle/InGameSkillMeteor.h"
#include "battle/InGameSkillRhino.h"
#include "battle/StandInScreens.h"
#include "core/RootSystemOf.h"
#include "data/EquipWeaponData.h"
#include "data/IRunBuffs.h"
#include "data/InGamePlayerData.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/time/Time.h"
#include "progression/StartWeaponSystem.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

// Armour (13) and reflection (14) as the test sets them; every other buff neutral.
class ScriptedBuffs final : public IRunBuffs {
 public:
  double armour = 0;
  double reflection = 0;
  // The neutral answer depends on how the caller uses it: 1 leaves a product unchanged, 0 leaves a
  // sum unchanged.
  double CardBuff(int32_t, bool multi) override { return multi ? 1 : 0; }
  double TrainingValue(int32_t id, bool multi) override {
    // These two ids ignore the multi flag and return the field as it is, so their default is 0 in
    // either form.
    if (id == 13) return armour;
    if (id == 14) return reflection;
    return multi ? 1 : 0;
  }
};

// Gives each test the launched game with its battle and its unit, by day and with an empty board.
// The scripted buffs count just in tests that register them.
class PlayerUnitTest : public test::BattleGame {
 protected:
  void SetUp() override {
    Launch();
    // The battle starts some frames after the launch, so the set-up waits for its flag and then
    // lets the stage run on before it looks up the unit.
    ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
    StepSeconds(1.5);
    ASSERT_NE(stageObject(), nullptr);
    battle = stageObject()->GetBattle();
    ASSERT_NE(battle, nullptr);
    unit = battle->PlayerUnit.Get() != nullptr ? battle->PlayerUnit->GetComponent<InGamePlayer>() : nullptr;
    ASSERT_NE(unit, nullptr) << "the stage carries the player's unit";
    // With no weapon on the board, the shots in a test are the ones it fires itself.
    player().BagData().EquipWeaponList.Clear();
    SetNight(false);
  }
  void TearDown() override {
    // The buffs object is a member of this fixture; withdrawing it here keeps the services from
    // holding a pointer to it once the fixture is gone.
    DataServices::Get().Withdraw<IRunBuffs>(&buffs);
    BattleGame::TearDown();
  }

  void SetNight(bool night) { player().StageData().IsNightProperty.SetValue(night); }
  InGamePlayerData& stats() { return player().InGamePlayerData(); }

  // An enemy at offset from the unit, with a trigger collider unless told otherwise.
  EnemyUnitBase* Enemy(engine::Vec3 offset, double hp = 100, bool withCollider = true) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetTag("Enemy");
    object->SetParent(battle->gameObject());
    // The offset is measured from the unit, so its length is the distance to the unit wherever the
    // stage has put it.
    object->transform()->SetPosition(unit->transform()->position() + offset);
    if (withCollider) {
      auto* circle = object->AddComponent<engine::CircleCollider2D>();
      circle->SetTrigger(true);
    }
    auto* enemy = object->AddComponent<EnemyUnitBase>();
    enemy->Info.Hp = hp;
    enemy->Info.StartHp = hp;
    enemy->EnemyIdx = 1;
    // The enemy was not spawned by a wave, so its state is set by hand to one in which it can be
    // targeted.
    enemy->CurState = EnemyUnitBase::UnitState::Move;
    battle->EnemyUnitList.emplace_back(enemy);
    return enemy;
  }

  // The weapon belongs to the test and not to the bag, so it is marked ready by hand. It is given
  // the address of the player's stats, which outlive it here.
  std::unique_ptr<EquipWeaponData> Weapon(int idx, int level = 1) {
    auto w = std::make_unique<EquipWeaponData>(idx, level, 0, &stats());
    w->IsReadyShoot = true;
    return w;
  }

  // A spent projectile stays in the pool's list switched off, so the list's size says nothing
  // about how many are in flight.
  size_t ActiveBullets(const std::vector<engine::Ref<engine::GameObject>>& pool) const {
    size_t n = 0;
    for (const auto& b : pool) n += b.Get() != nullptr && b.Get()->activeSelf() ? 1 : 0;
    return n;
  }
  std::string Head() const {
    const engine::SpriteRenderer* head = unit->HeadImg.Get();
    return head != nullptr && head->sprite != nullptr ? head->sprite->name : "";
  }

  ScriptedBuffs buffs;
  InGameBattle* battle = nullptr;
  InGamePlayer* unit = nullptr;
};

// Init runs again on a continue and after a revival, so it must find the widgets of the earlier
// set-up instead of loading another pair.
TEST_F(PlayerUnitTest, SetUpAgainReusesItsWidgetsAndWritesNothingBeforeTheyLoaded) {
  UISystem* ui = screens();
  ASSERT_NE(ui, nullptr);
  StepSeconds(0.2);
  const engine::GameObject* bars = ui->FloatingContainer<InGameHpProgress>();
  const engine::GameObject* buffWidgets = ui->FloatingContainer<InGamePlayerBuffValue>();
  ASSERT_NE(bars, nullptr) << "the run's set-up loaded the health bar";
  ASSERT_NE(buffWidgets, nullptr) << "the run's set-up loaded the buff widget";
  EXPECT_EQ(bars->children().size(), 1u);
  EXPECT_EQ(buffWidgets->children().size(), 1u);
  // A continue and two revivals later: still one of each.
  unit->Init();
  // This call follows the previous one with no frame in between, the tightest case for loading a
  // widget twice. The third comes after 0.2 s.
  unit->Init();
  StepSeconds(0.2);
  unit->Init();
  StepSeconds(0.2);
  EXPECT_EQ(bars->children().size(), 1u) << "a second set-up stacked a second health bar";
  EXPECT_EQ(buffWidgets->children().size(), 1u) << "a second set-up stacked a second buff widget";
  // Changing the shield after the repeated set-ups shows that the one remaining bar still follows
  // the stats.
  stats().CurShiledValueProperty.SetValue(30.0);
  EXPECT_EQ(unit->ShownShield(), 30.0);
  EXPECT_EQ(unit->ShownHp(), stats().CurHp.Value());
}

// The expected flag is Shoot's return value, that is, whether the weapon fired; the check then
// looks at what the shot did.
TEST_F(PlayerUnitTest, EachEffectColumnFiresByDayAndTheSupportColumnsRefuseAtNight) {
  struct Case {
    const char* what;
    int weapon;
    bool night;
    bool enemy;
    bool fires;
    // Left empty where there is nothing more to measure, and therefore tested before the call:
    // calling an empty std::function throws.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"heal aims at the unit: fires without an enemy", 4, false, false, true,
       [this] { EXPECT_GT(stats().CurHp.Value(), 50.0) << "healed"; }},
      {"heal at night", 4, true, false, false, {}},
      {"shield", 5, false, false, true, [this] { EXPECT_EQ(stats().CurShiledValueProperty.Value(), 8.0); }},
      {"shield at night", 5, true, false, false, {}},
      {"money", 6, false, false, true, [this] { EXPECT_EQ(player().Money().Value(), engine::BigInteger(3)); }},
      {"money at night", 6, true, false, false, [this] { EXPECT_EQ(player().Money().Value(), engine::BigInteger(0)); }},
      {"wave attack buff", 12, false, false, true,
       [] { EXPECT_EQ(RootSystemOf<StartWeaponSystem>()->GetWaveBuff(201), 5); }},
      {"wave attack buff at night", 12, true, false, false, {}},
      {"a projectile weapon without an enemy in range", 1, false, false, false, {}},
      {"a projectile weapon with an enemy in range", 1, false, true, true,
       [this] { EXPECT_EQ(ActiveBullets(battle->PlayerActiveBulletList), 1u); }},
      {"lightning without an enemy", 13, false, false, false, {}},
      {"lightning with an enemy", 13, false, true, true, {}},
      {"a board buff piece never fires", 10, false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one game, so enemies, projectiles, money, wave buffs, health and shield are
    // put back first. Otherwise the exact 3 coins, shield 8 or single bullet could include a
    // leftover. Health starts at 50 so that a heal can show.
    battle->EnemyUnitList.clear();
    battle->StageClear();
    player().Money().SetValue(engine::BigInteger(0));
    RootSystemOf<StartWeaponSystem>()->WaveStartBuffList.clear();
    stats().CurHp.SetValue(50.0);
    stats().CurShiledValueProperty.SetValue(0.0);
    SetNight(c.night);
    // The enemy comes after the clearing above, since StageClear removes enemies too.
    if (c.enemy) Enemy({2, 3, 0});
    auto weapon = Weapon(c.weapon);
    EXPECT_EQ(unit->Shoot(*weapon), c.fires);
    if (c.check) c.check();
  }
}

TEST_F(PlayerUnitTest, AOneTileWeaponFiresOneShotMoreThanItsExtraShots) {
  // The count is one base shot plus the extras, 1 + 2 = 3. SmallWeaponAttackCount stays at 2 for
  // the second weapon, which shows that it applies by shape.
  Enemy({1, 3, 0});
  stats().SmallWeaponAttackCount = 2;
  auto oneTile = Weapon(1);
  EXPECT_TRUE(unit->Shoot(*oneTile));
  EXPECT_EQ(ActiveBullets(battle->PlayerActiveBulletList), 3u);
  battle->StageClear();  // a run's end also clears the enemies
  Enemy({1, 3, 0});
  auto twoTiles = Weapon(2);
  EXPECT_TRUE(unit->Shoot(*twoTiles));
  EXPECT_EQ(ActiveBullets(battle->PlayerActiveBulletList), 1u) << "a weapon of another shape fires one";
}

TEST_F(PlayerUnitTest, AChanceOnlyRowRollsEveryFrameButItsRhinosComeFromThePool) {
  // Weapon 14: a rhino roll (20 %) before a projectile. The projectile ends the pass, so the weapon
  // fires; draws at or under the chance spawn a rhino each time.
  Enemy({1, 3, 0});
  // Five rounds with a certain roll ask for five rhinos, one after another; the list's final size
  // tells reuse from new objects.
  for (int i = 0; i < 5; ++i) {
    auto weapon = Weapon(14);
    // The scripted draw is set before each shot. 0 lies under the 20 % chance, so the rhino comes
    // for certain.
    engine::Random::Script({0});
    EXPECT_TRUE(unit->Shoot(*weapon));
    // Waiting past the rhino's 10 s puts it back in the pool before the next roll; a shorter wait
    // would rightly need a second one.
    StepSeconds(11);  // each rhino leaves after 10 s
  }
  EXPECT_EQ(battle->RhinoList.size(), 1u) << "a rhino that left is taken again, not built anew";
}

TEST_F(PlayerUnitTest, AHitGoesThroughArmourEvasionShieldAndHealthInThatOrder) {
  DataServices::Get().Register<IRunBuffs>(&buffs);
  struct Case {
    const char* what;
    double armour;
    double evasion;
    double shield;
    double hit;
    double hpLost;
    double shieldAfter;
    const char* face;
  };
  // Each row isolates one stage or one border. A shield of 20 takes its part of 35 and lets 15
  // through, while a shield of 50 takes the whole hit and keeps 15. The face follows the health:
  // the hit face appears when some is lost, the smile when the hit cost none.
  const Case cases[] = {
      {"plain", 0, 0, 0, 35, 35, 0, InGamePlayer::kHeadHit},
      {"shield 20 against 35", 0, 0, 20, 35, 15, 0, InGamePlayer::kHeadHit},
      {"shield 50 against 35", 0, 0, 50, 35, 0, 15, InGamePlayer::kHeadSmile},
      {"armour 10 against 50", 10, 0, 0, 50, 35, 0, InGamePlayer::kHeadHit},
      {"armour 10 blocks 10", 10, 0, 0, 10, 0, 0, InGamePlayer::kHeadSmile},
      {"evasion 100 always evades", 0, 100, 0, 35, 0, 0, InGamePlayer::kHeadSmile},
      {"evasion 1 never evades", 0, 1, 0, 35, 35, 0, InGamePlayer::kHeadHit},
  };
  EnemyUnitBase* enemy = Enemy({0, 5, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this pause the hit face of the previous row could still be showing when the next row
    // checks for the smile.
    StepSeconds(0.4);  // the last hit's face is over
    // The scripted armour is read through the registered buffs, while evasion and shield belong to
    // the player's stats, so a row has to set both places.
    buffs.armour = c.armour;
    stats().EvasionValue = c.evasion;
    stats().CurHp.SetValue(200.0);
    stats().CurShiledValueProperty.SetValue(c.shield);
    unit->Damage(c.hit, enemy);
    EXPECT_EQ(200.0 - stats().CurHp.Value(), c.hpLost);
    EXPECT_EQ(stats().CurShiledValueProperty.Value(), c.shieldAfter);
    EXPECT_EQ(Head(), c.face);
  }
  StepSeconds(0.4);
  EXPECT_EQ(Head(), InGamePlayer::kHead) << "the hit face lasts 0.3 s";
  // This comes last because the flag is not cleared again within the test. Armour, evasion and
  // shield are at 0 from the last rows or nearly so, leaving invincibility to stop the 50.
  stats().IsInvincible = true;
  stats().CurHp.SetValue(200.0);
  unit->Damage(50, enemy);
  EXPECT_EQ(stats().CurHp.Value(), 200.0) << "an invincible unit takes nothing";
}

TEST_F(PlayerUnitTest, TheNightBalloonCountsTheDaysToTheLastWave) {
  struct Case {
    bool boss;
    int lastWave;
    int wave;
    const char* text;
  };
  // The days left are the last wave minus the current one: 10 - 4 = 6. With one day left, 10 - 9,
  // the wording depends on whether the stage has a boss.
  const Case cases[] = {
      {true, 10, 9, "1 day to the boss!"},
      {false, 10, 9, "Tomorrow is the last day"},
      {true, 10, 4, "6 days to go"},
  };
  for (const Case& c : cases) {
    // Going back to day first makes the later SetNight(true) a real change, so the balloon is
    // opened anew for the row.
    SetNight(false);
    EXPECT_FALSE(unit->MsgObj->activeSelf()) << "the balloon shows only at night";
    // The inputs are in place before night falls, so the text checked afterwards belongs to this
    // row.
    unit->IsBossStage = c.boss;
    unit->LastWaveIdx = c.lastWave;
    player().StageData().WaveIdxProperty.SetValue(c.wave);
    SetNight(true);
    EXPECT_TRUE(unit->MsgObj->activeSelf());
    EXPECT_EQ(unit->DayText->text, c.text) << "wave " << c.wave << " of " << c.lastWave;
  }
}

TEST_F(PlayerUnitTest, RegenerationHealsOnceASecondByDayOnly) {
  stats().StartHp.SetValue(250.0);
  stats().CurHp.SetValue(100.0);
  stats().SecondHpRegen = 1;
  // RegenTick is driven by hand from a known timer value, so the steps below add up exactly as
  // written.
  unit->healthregentime = 0;
  unit->RegenTick(0.5f);
  EXPECT_EQ(stats().CurHp.Value(), 100.0);
  // 0.5 + 0.6 = 1.1 crosses the second once: 1 % of 250 is healed, and the timer goes to 0 instead
  // of keeping 0.1.
  unit->RegenTick(0.6f);
  EXPECT_EQ(stats().CurHp.Value(), 102.0) << "RoundEven(2.5) = 2 after a second";
  EXPECT_EQ(unit->healthregentime, 0.0f) << "the excess is dropped";
  SetNight(true);
  unit->RegenTick(1.0f);
  EXPECT_EQ(stats().CurHp.Value(), 102.0) << "nothing at night";
  SetNight(false);
  // A full second would heal 2 and reach 251, so the result shows the cap at StartHp.
  stats().CurHp.SetValue(249.0);
  unit->RegenTick(1.0f);
  EXPECT_EQ(stats().CurHp.Value(), 250.0) << "capped at the maximum";
}

TEST_F(PlayerUnitTest, DeathOffersTheRevivalOnceAndTheSecondDeathIsLost) {
  // The revival gate opens at stage 1 wave 3.
  player().StageData().HighScoreWave = 3;
  EnemyUnitBase* enemy = Enemy({0, 5, 0});
  // Ten more than the remaining health makes the hit lethal, and the next check shows that health
  // stops at 0 instead of turning negative.
  unit->Damage(stats().CurHp.Value() + 10, enemy);
  EXPECT_EQ(stats().CurHp.Value(), 0.0);
  EXPECT_EQ(unit->CurAniName, "Death");
  // 1.7 s and then 0.2 s more bracket the 1.8 s delay: still closed before it, open just after it.
  StepSeconds(1.7);
  EXPECT_FALSE(Shown<standin::PopupRevival>()) << "the decision waits 1.8 s";
  StepSeconds(0.2);
  ASSERT_TRUE(Shown<standin::PopupRevival>());
  // What the revival popup does when the player takes it.
  battle->PopupRevival();
  EXPECT_EQ(player().InGameData().RevivalCount, 1);
  // The revival also takes effect after a delay, so health and animation are read once it has
  // passed.
  StepSeconds(1.1);
  EXPECT_EQ(stats().CurHp.Value(), stats().StartHp.Value()) << "revived with full health";
  EXPECT_EQ(unit->CurAniName, "Idle");
  // The same lethal hit as before now leads elsewhere, because RevivalCount is already 1.
  unit->Damage(stats().CurHp.Value() + 10, enemy);
  StepSeconds(1.9);
  EXPECT_TRUE(Shown<standin::PopupStageResult>()) << "a second death in the run is lost";
}

// Delayed steps have to check, when they come due, that their run is still on. Both the death
// decision and the revival are scheduled here and then outlived by 2 s and 1.2 s.
TEST_F(PlayerUnitTest, StepsScheduledForARunDoNothingAfterItEnded) {
  player().StageData().HighScoreWave = 3;
  EnemyUnitBase* enemy = Enemy({0, 5, 0});
  unit->Damage(stats().CurHp.Value() + 10, enemy);
  // The run ends inside the 1.8 s wait, after the decision was scheduled but before it is due.
  player().StageData().IsStartBattle.SetValue(false);  // the run ended meanwhile
  StepSeconds(2);
  EXPECT_FALSE(Shown<standin::PopupRevival>()) << "a dead run's death decision opened the revival";
  EXPECT_FALSE(Shown<standin::PopupStageResult>());
  // A revival asked for just before the run ended does not set up the unit of the next run.
  player().StageData().IsStartBattle.SetValue(true);
  unit->PlayerRevival();
  player().StageData().IsStartBattle.SetValue(false);
  StepSeconds(1.2);
  // Zero health and the Death animation are what the first death left, so finding them unchanged
  // shows that the revival did not happen.
  EXPECT_EQ(stats().CurHp.Value(), 0.0);
  EXPECT_EQ(unit->CurAniName, "Death");
}

TEST_F(PlayerUnitTest, AProjectileWhoseTargetWentOrWhoseContactNeverCameReturnsToItsPool) {
  struct Case {
    const char* what;
    bool collider;
    // What happens to the target while the projectile is in the air; empty when the missing
    // collider alone is the case.
    std::function<void(EnemyUnitBase&)> during;
  };
  const Case cases[] = {
      {"the target died", true, [](EnemyUnitBase& e) { e.CurState = EnemyUnitBase::UnitState::Death; }},
      {"the target was hidden for the pool", true, [](EnemyUnitBase& e) { e.gameObject()->SetActive(false); }},
      {"the target was destroyed", true, [](EnemyUnitBase& e) { engine::Object::Destroy(e.gameObject()); }},
      {"the target has no collider, so no contact comes", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    battle->EnemyUnitList.clear();
    // 4.5 units at 8 units a second make a flight of about 0.56 s, so the change made after 0.1 s
    // strikes in mid-flight.
    EnemyUnitBase* enemy = Enemy({0, 4.5f, 0}, 100, c.collider);
    auto weapon = Weapon(7);  // an arc, 8 units a second
    ASSERT_TRUE(unit->Shoot(*weapon));
    ASSERT_EQ(ActiveBullets(battle->PlayerActiveBulletList), 1u);
    StepSeconds(0.1);
    if (c.during) c.during(*enemy);
    StepSeconds(1.0);  // about twice the flight
    EXPECT_EQ(ActiveBullets(battle->PlayerActiveBulletList), 0u) << "a stale projectile stayed out of its pool";
  }
  // Four shots, one after another, need few objects if each is returned before the next; a leak
  // would grow the list to 4.
  EXPECT_LE(battle->PlayerActiveBulletList.size(), 2u) << "the pool reused its free projectiles";
}

TEST_F(PlayerUnitTest, AKnockBackNeverMovesAKilledEnemy) {
  EnemyUnitBase* enemy = Enemy({0, 3, 0});
  auto weapon = Weapon(3);  // knock-back, 30 %
  ASSERT_TRUE(unit->Shoot(*weapon));
  engine::GameObject* object = nullptr;
  // Just one shot was fired, so the active entry is the projectile under test; spent ones remain
  // in the list inactive.
  for (const auto& b : battle->PlayerActiveBulletList) {
    if (b.Get() != nullptr && b.Get()->activeSelf()) object = b.Get();
  }
  ASSERT_NE(object, nullptr);
  auto* bullet = object->GetComponent<InGameBullet>();
  enemy->CurState = EnemyUnitBase::UnitState::Death;  // the hit killed it
  engine::Random::Script({0});                        // the knock-back roll succeeds
  // The contact is delivered by hand, so the enemy can already be dead when it arrives. Knocking
  // it back would overwrite Death with another state and bring a killed enemy back into play.
  bullet->CollisionAction(enemy->GetComponent<engine::Collider2D>());
  EXPECT_EQ(enemy->CurState, EnemyUnitBase::UnitState::Death);
  // Even a contact with a dead target uses the projectile up.
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(PlayerUnitTest, AThrownProjectileArcsOntoTheUnitAndHurtsItOnce) {
  EnemyUnitBase* thrower = Enemy({0, 6, 0});
  thrower->EnemyIdx = 4;  // the ranged enemy
  stats().CurHp.SetValue(200.0);
  stats().CurShiledValueProperty.SetValue(0.0);
  battle->ThrowEnemyBullet(*thrower);
  ASSERT_EQ(ActiveBullets(battle->EnemyActiveBulletList), 1u);
  // The two waits bracket the landing: nothing at 0.4 s, one hit by 1.0 s. The exact 195 also
  // rules out a second hit from the same throw.
  StepSeconds(0.4);
  EXPECT_EQ(stats().CurHp.Value(), 200.0) << "still in the air";
  StepSeconds(0.6);
  // Wave 0 on stage 1: 5 x 102 x (10 + 100) / 10000 = 5.61, whole: 5.
  EXPECT_EQ(stats().CurHp.Value(), 195.0);
  EXPECT_EQ(ActiveBullets(battle->EnemyActiveBulletList), 0u) << "back in the pool after its hit";
}

}  // namespace
}  // namespace Quorvane

namespace Quorvane {
namespace {

// Hits observed on live enemies: their health, state and debuffs after the real damage intake.
class PlayerHitsTest : public PlayerUnitTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, because stats() needs the launched game.
    PlayerUnitTest::SetUp();
    stats().CriticalPercent = 0;  // no critical roll changes a number below
  }
  // Gives one enemy a second trigger on a child object, so an area query can find the same enemy
  // twice.
  static void SecondCollider(EnemyUnitBase& enemy) {
    engine::GameObject* part = engine::GameObject::Create("Part");
    part->SetParent(enemy.gameObject());
    part->transform()->SetLocalPosition({0.2f, 0, 0});
    part->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
  }
  // Takes a projectile from the battle's pool, arms it for one target and puts it right on that
  // target. The flight is skipped and the test delivers the contact itself. The battle keeps the
  // object, so the returned pointer must not be deleted.
  InGameBullet* Bullet(int weapon, double damage, InGameBullet::StatusType type, EnemyUnitBase& target) {
    engine::GameObject* object = battle->CreatePlayerBullet(InGameBullet::WeaponMoveType::Parabolic);
    auto* bullet = object->GetComponent<InGameBullet>();
    bullet->Set(weapon, 1, damage, type, target.transform(), unit->BodyTr.Get(),
                InGameBullet::WeaponMoveType::Parabolic, nullptr);
    object->SetActive(true);
    object->transform()->SetPosition(target.transform()->position());
    return bullet;
  }
};

TEST_F(PlayerHitsTest, AnExplosionHitsEachEnemyInsideOnceAndRoundsHalfToEven) {
  const float r = InGameBullet::ExplosionRadius();
  ASSERT_GT(r, 0.5f) << "the shipped blast radius";
  struct Case {
    double damage;
    double dealt;
  };
  for (const Case c : {Case{12.5, 12}, Case{13.5, 14}}) {
    battle->EnemyUnitList.clear();
    EnemyUnitBase* target = Enemy({0, 3, 0}, 100);
    // Half the radius away lies inside the blast, and radius + 1.5 lies outside; both follow the
    // shipped radius, so retuning it keeps the test valid.
    EnemyUnitBase* twoColliders = Enemy({r * 0.5f, 3, 0}, 100);
    SecondCollider(*twoColliders);
    EnemyUnitBase* outside = Enemy({r + 1.5f, 3, 0}, 100);
    InGameBullet* bomb = Bullet(7, c.damage, InGameBullet::StatusType::Bomb, *target);
    // One contact sets off the blast, which takes in the target as well. The target must still
    // lose the damage once, not once for the contact and again for the blast.
    bomb->CollisionAction(target->GetComponent<engine::Collider2D>());
    EXPECT_EQ(target->Hp(), 100 - c.dealt) << "a bomb of " << c.damage;
    EXPECT_EQ(twoColliders->Hp(), 100 - c.dealt) << "two colliders inside the blast, one hit";
    EXPECT_EQ(outside->Hp(), 100) << "outside the blast";
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
  }
}

TEST_F(PlayerHitsTest, AProjectilePassingOtherEnemiesHitsOnlyItsOwnTarget) {
  EnemyUnitBase* target = Enemy({0, 4, 0}, 100);
  EnemyUnitBase* bystander = Enemy({0, 2, 0}, 100);
  InGameBullet* shot = Bullet(1, 12.9, InGameBullet::StatusType::Damage, *target);
  // A contact with another enemy must neither hurt it nor use up the shot; otherwise the real
  // target would never be reached.
  shot->CollisionAction(bystander->GetComponent<engine::Collider2D>());
  EXPECT_EQ(bystander->Hp(), 100);
  EXPECT_TRUE(shot->gameObject()->activeSelf()) << "it flies on";
  shot->CollisionAction(target->GetComponent<engine::Collider2D>());
  EXPECT_EQ(target->Hp(), 88) << "12.9 makes a plain hit of 12";
}

TEST_F(PlayerHitsTest, LightningStrikesWhatWasInsideAfterADelayAndStuns) {
  const engine::Vec3 centre = battle->transform()->position();
  // Places enemies relative to the battle's own position, which is the centre of the lightning,
  // and not relative to the unit as Enemy does.
  auto place = [&](engine::Vec3 at) {
    EnemyUnitBase* e = Enemy({0, 0, 0}, 100);
    e->transform()->SetPosition(centre + at);
    return e;
  };
  EnemyUnitBase* inside = place({1, 0, 0});
  EnemyUnitBase* outside = place({6, 0, 0});
  EnemyUnitBase* latecomer = place({9, 0, 0});
  // Damage 10.5, a stun of 1.5 s and a radius of 3: the enemy at 1 is inside, those at 6 and 9 are
  // not.
  battle->StartLightning(10.5, 1.5f, 3.0f);
  StepSeconds(0.1);
  // Moved into the radius at 0.1 s, before the strike at 0.3 s. It stays unhurt because the
  // victims are picked at the start, not at impact.
  latecomer->transform()->SetPosition(centre + engine::Vec3{0.5f, 0, 0});
  EXPECT_EQ(inside->Hp(), 100) << "the strike waits 0.3 s";
  StepSeconds(0.3);
  EXPECT_EQ(inside->Hp(), 90) << "RoundEven(10.5) = 10";
  EXPECT_EQ(inside->CurState, EnemyUnitBase::UnitState::Sturn);
  EXPECT_EQ(outside->Hp(), 100);
  EXPECT_EQ(latecomer->Hp(), 100) << "an enemy that came during the delay is not struck";
  // The strike fell at about 0.3 s, so this check comes some 1.1 s into the stun and the next one
  // some 1.8 s, on either side of its 1.5 s.
  StepSeconds(1.0);
  EXPECT_EQ(inside->CurState, EnemyUnitBase::UnitState::Sturn) << "stunned for 1.5 s";
  StepSeconds(0.7);
  EXPECT_EQ(inside->CurState, EnemyUnitBase::UnitState::Move) << "the stun ended in what it did before";
  // A radius of 0 must mean no victims, even with 50 damage and enemies close to the centre.
  battle->StartLightning(50, 1.0f, 0.0f);
  StepSeconds(0.5);
  EXPECT_EQ(inside->Hp(), 90) << "a lightning of radius 0 hits nothing";
}

TEST_F(PlayerHitsTest, AMeteorFallsWhereItsTargetStoodAndHitsWithinSevenUnits) {
  EnemyUnitBase* target = Enemy({0, 4, 0}, 100);
  EnemyUnitBase* near = Enemy({6, 4, 0}, 100);
  EnemyUnitBase* far = Enemy({8.5f, 4, 0}, 100);
  const engine::Vec3 stood = target->transform()->position();
  battle->StartMeteor(target, 11.5);
  // The target moves after the call but stays well within 7 units, so it is still hit while the
  // fall point shows which position was used.
  target->transform()->SetPosition(stood + engine::Vec3{0, 0.5f, 0});  // it walks on
  StepSeconds(1.0);
  ASSERT_EQ(battle->MeteorList.size(), 1u);
  const engine::Vec3 fell = battle->MeteorList[0]->transform()->position();
  EXPECT_EQ(fell.x, stood.x);
  EXPECT_EQ(fell.y, stood.y) << "the meteor does not follow its target";
  // The rounded 12 is taken from all within the radius, 100 - 12 = 88, whether or not they were
  // the target; the enemy 6 units aside loses as much.
  EXPECT_EQ(target->Hp(), 88) << "RoundEven(11.5) = 12";
  EXPECT_EQ(near->Hp(), 88);
  EXPECT_EQ(far->Hp(), 100) << "beyond the radius of 7";
  StepSeconds(5.0);
  // The meteor stays in the list and is switched off, so the entry can still be read here.
  EXPECT_FALSE(battle->MeteorList[0]->gameObject()->activeSelf()) << "back in its pool 5 s after impact";
}

TEST_F(PlayerHitsTest, ReflectionSendsPartOfAHitBackToTheAttacker) {
  DataServices::Get().Register<IRunBuffs>(&buffs);
  struct Case {
    const char* what;
    double factor;
    double reflection;
    double shield;
    double returned;
    // Kept apart from the amount, because a reflected hit of 0 still reaches the attacker and
    // makes it flash.
    bool hit;  // the attacker took a hit: it flashes
  };
  // Two sources reflect independently: the run buff is a factor on the hit, 35 x 0.25 rounded up
  // to 9; the shield's is a percentage, 35 x 40 / 100 = 14, and needs a shield. 1 % of 35 is 0.35,
  // which becomes 0.
  const Case cases[] = {
      {"a reflection factor of 0.25 against 35: ceiling(8.75)", 0.25, 0, 0, 9, true},
      {"40 % of a shielded hit of 35, also when the shield absorbs it all", 0, 40, 100, 14, true},
      {"1 % of a shielded hit of 35 is a hit of 0, still taken", 0, 1, 100, 0, true},
      {"no shield: the shield's reflection does nothing", 0, 40, 0, 0, false},
  };
  for (const Case& c : cases) {
    battle->EnemyUnitList.clear();
    EnemyUnitBase* attacker = Enemy({0, 3, 0}, 100);
    // Both sources are written for each row, so one left from the row before cannot add to the
    // amount returned.
    buffs.reflection = c.factor;
    stats().ReflectionValue = c.reflection;
    stats().EvasionValue = 0;
    stats().CurHp.SetValue(200.0);
    // The shield is refilled each time because the hit itself uses it up, and whether there is one
    // decides if its reflection applies.
    stats().CurShiledValueProperty.SetValue(c.shield);
    unit->Damage(35, attacker);
    EXPECT_EQ(100 - attacker->Hp(), c.returned) << c.what;
    EXPECT_EQ(attacker->IsDamageDirect, c.hit) << c.what;
  }
}

}  // namespace
}  // namespace Quorvane
