/*
 * Drives the weapon system directly on the bag's small world: ownership at creation, the ad weapon
 * roll and the cooldown tick. Create() is called again on changed player data to show what it adds
 * and what it leaves alone. Update() is called by hand after the clock has moved, and its results
 * are read from the weapon's data entry and the piece on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

class WeaponSystemTest : public test::BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    Build();
    host->InitRun();
  }
  // Returns a reference, so a test can replace the player's weapons by assigning to it.
  std::vector<int32_t>& Owned() { return mode().WeaponDatas(); }
  bool Started(const std::string& key) const {
    return std::find(store->Tutorial.begin(), store->Tutorial.end(), key) != store->Tutorial.end();
  }
};

TEST_F(WeaponSystemTest, CreateReadsItsTuningAndGivesANewPlayerTheStartingWeaponsOnly) {
  EXPECT_EQ(weapons_->weapon_appear_count(), 3);
  EXPECT_EQ(Owned(), (std::vector<int32_t>{1, 2, 17})) << "every normal_type 1 weapon, in table order";
  // Create() has already run once during setup; the list is replaced here so that the second call
  // meets a player who owns something.
  Owned() = {10};
  weapons_->Create();
  EXPECT_EQ(Owned(), (std::vector<int32_t>{10})) << "a player who owns a weapon gets none of them";
}

TEST_F(WeaponSystemTest, ClaimedJourneyRewardsAreRepairedOnceEach) {
  // Row 1: a weapon on both tracks; row 2: the start-weapon content on the free track, gems on the
  // premium one; row 3: gems on the free track, a weapon on the premium one.
  mode().JourneyData().NormalGetJourneyList = {1, 2, 3, 99};
  mode().JourneyData().PremiumGetJourneyList = {1, 2, 3};
  weapons_->Create();
  // The second call must add nothing: the same rewards are still listed as claimed, but the
  // weapons are owned and the content is started.
  weapons_->Create();
  // The first three are the starting weapons, row 1 adds 10 and 11, and row 3 adds 13. Entry 99
  // adds nothing.
  EXPECT_EQ(Owned(), (std::vector<int32_t>{1, 2, 17, 10, 11, 13}));
  EXPECT_TRUE(Started("4"));
  EXPECT_TRUE(Started("5"));
  EXPECT_EQ(std::count(store->Tutorial.begin(), store->Tutorial.end(), "5"), 1);
}

TEST_F(WeaponSystemTest, TheAdWeaponRollDrawsAGradeByPositionThenOneOfItsOffers) {
  mode().StageData().WaveIdxProperty.SetValue(1);  // weights are the base values 1000, 100, 10
  Owned() = {1, 10, 13};
  EXPECT_FALSE(weapons_->AddAdWeapon(nullptr)) << "no bag screen, no offer";

  struct Case {
    const char* what;
    std::vector<uint32_t> script;
    bool placedTwin;
    bool offered;
    int weapon;
    int level;
  };
  // The first draw is a position in the summed weights: 0 to 999 is grade 1, 1000 to 1099 grade 2
  // and 1100 to 1109 grade 3. The second picks a candidate, so {1000, 1} takes the second offer of
  // grade 2, weapon 10 at level 2. Grade 1 has no candidate without a placed twin, so its case
  // scripts no second draw.
  const Case cases[] = {
      {"grade 1 without a placed twin", {0}, false, false, 0, 0},
      {"grade 1 as the twin of a placed piece", {0, 0}, true, true, 1, 1},
      {"grade 2, below level 3", {1000, 1}, false, true, 10, 2},
      {"grade 3", {1100, 0}, false, true, 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->InitRun();
    // Pieces placed by an earlier case would count as twins in the next one.
    mode().BagData().EquipWeaponList.Clear();
    if (c.placedTwin) Place(1, 1, 5);
    engine::Random::Script(c.script);
    const auto offer = weapons_->AddAdWeapon(tray);
    ASSERT_EQ(offer.has_value(), c.offered);
    if (!offer) continue;
    EXPECT_EQ(offer->WeaponIdx, c.weapon);
    EXPECT_EQ(offer->Level, c.level);
  }
}

TEST_F(WeaponSystemTest, ThePublishedCooldownFallsFromOneToZeroAndThenThePieceIsReady) {
  MergeWeaponComponent* piece = Place(1, 1, 5);  // cooltime 100: one second
  EquipWeaponData* entry = mode().BagData().FindWeapon(5);
  ASSERT_NE(entry, nullptr);
  EXPECT_DOUBLE_EQ(entry->CoolTime, 1.0);
  weapons_->Update();
  EXPECT_TRUE(entry->IsReadyShoot) << "a new piece is ready on the next tick";

  // The battle fires it now.
  const float firedAt = static_cast<float>(engine::Time::time());
  entry->NextFireTime = firedAt + static_cast<float>(entry->CoolTime);
  entry->IsReadyShoot = false;
  struct Step {
    double after;  // seconds since firing
    float share;
    bool ready;
  };
  // The share is the time left divided by the cooldown of one second, so 0.25 seconds after firing
  // it is 0.75.
  const Step steps[] = {{0, 1.0f, false}, {0.25, 0.75f, false}, {0.5, 0.5f, false}, {1.0, 0.0f, true}};
  for (const Step& s : steps) {
    // Times count from the shot, so each step continues from the one before. Time moves in whole
    // frames and can overshoot a step slightly, hence the tolerance on the shares.
    SCOPED_TRACE("after " + std::to_string(s.after) + " s");
    while (engine::Time::time() - firedAt < s.after - 1e-6) Frames(1);
    weapons_->Update();
    EXPECT_NEAR(entry->AttackCoolTimeProperty.Value(), s.share, 0.02f);
    EXPECT_EQ(entry->IsReadyShoot, s.ready);
    EXPECT_NEAR(piece->WeaponCoolTimeImg->fillAmount, s.share, 0.02f) << "the piece shows the share";
  }
  const float last = entry->AttackCoolTimeProperty.Value();
  Frames(10);
  weapons_->Update();
  // Compared exactly: once the weapon is ready, Update() must not write the share again.
  EXPECT_EQ(entry->AttackCoolTimeProperty.Value(), last) << "a ready weapon keeps its last share";
}

TEST_F(WeaponSystemTest, AWeaponWithoutItsRowIsNeverReArmed) {
  // Written straight into the bag data, with no piece on the board. An ordinary new weapon would
  // be ready on the next tick; without a row there is no cooldown to go by, and it stays unready.
  mode().BagData().AddWeaponData(1, 9, 5);  // level 9 has no row
  EquipWeaponData* entry = mode().BagData().FindWeapon(5);
  Frames(5);
  weapons_->Update();
  EXPECT_FALSE(entry->IsReadyShoot);
}

}  // namespace
}  // namespace Quorvane
