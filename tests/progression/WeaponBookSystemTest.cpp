/*
 * Checks the weapon book, a list in the player's data with one entry per pair of weapon and level,
 * each carrying a flag for its claimed gift. Adding a new pair stores it unclaimed and asks for a
 * save, while adding a known pair leaves entry, flag and save state alone. The last test runs the
 * system without a player-data store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/WeaponBookData.h"
#include "engine/log/Log.h"
#include "progression/WeaponBookSystem.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

class WeaponBookSystemTest : public test::CardWorkshopWorld {
 protected:
  void SetUp() override {
    CardWorkshopWorld::SetUp();
    Build("", "");
  }
  size_t entries() { return mode().WeaponBookDatas().Count(); }
};

TEST_F(WeaponBookSystemTest, ANewPairEntersTheBookWithItsGiftUnclaimed) {
  ASSERT_FALSE(store->IsSavePending());
  book->AddWeaponBookData(7, 2);
  ASSERT_EQ(entries(), 1u);
  const auto entry = book->FindWeaponData(7, 2);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->WeaponIdx, 7);
  EXPECT_EQ(entry->WeaponLevel, 2);
  EXPECT_FALSE(entry->IsGetReward);
  EXPECT_TRUE(store->IsSavePending()) << "a new entry asks for a deferred save";
}

TEST_F(WeaponBookSystemTest, APairAlreadyInTheBookIsNotAddedAgainAndAsksForNoSave) {
  // Put in the list directly, past AddWeaponBookData, so no save is pending yet and the flag
  // starts as claimed.
  mode().WeaponBookDatas().Add(std::make_shared<WeaponBookData>(7, 2, true));
  ASSERT_FALSE(store->IsSavePending());
  book->AddWeaponBookData(7, 2);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(book->FindWeaponData(7, 2)->IsGetReward) << "the entry the player had is kept";
  EXPECT_FALSE(store->IsSavePending()) << "a pair already in the book asks for no save";
}

TEST_F(WeaponBookSystemTest, EntriesAreFoundByWeaponAndLevelTogether) {
  book->AddWeaponBookData(7, 1);
  book->AddWeaponBookData(7, 3);
  book->AddWeaponBookData(4, 1);
  EXPECT_EQ(entries(), 3u);
  struct Case {
    int weapon;
    int level;
    bool found;
  };
  // The misses each match only in part: level 3 exists for weapon 7 but not for 4, and level 1
  // exists but not for weapon 1.
  const Case cases[] = {{7, 1, true}, {7, 3, true}, {4, 1, true}, {7, 2, false}, {4, 3, false}, {1, 1, false}};
  for (const Case& c : cases) {
    const auto entry = book->FindWeaponData(c.weapon, c.level);
    EXPECT_EQ(entry != nullptr, c.found) << "weapon " << c.weapon << " at level " << c.level;
    if (entry != nullptr) {
      EXPECT_EQ(entry->WeaponIdx, c.weapon);
      EXPECT_EQ(entry->WeaponLevel, c.level);
    }
  }
}

TEST_F(WeaponBookSystemTest, AClaimedGiftStaysClaimedWhenThePairIsSeenAgain) {
  book->AddWeaponBookData(3, 1);
  // The handle refers to the stored entry, so setting the flag through it changes the book itself.
  book->FindWeaponData(3, 1)->IsGetReward = true;
  book->AddWeaponBookData(3, 1);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(book->FindWeaponData(3, 1)->IsGetReward);
}

TEST(WeaponBookSystemWithoutTheGameTest, AddsNothingAndSaysSo) {
  // Clears what an earlier test may have left, so the lookup of the store really fails.
  RootServices::Get().Reset();
  GameRoot::ResetProcessState();
  engine::Engine engine;
  engine::LogCapture log;
  WeaponBookSystem book;
  book.AddWeaponBookData(1, 1);
  EXPECT_EQ(book.FindWeaponData(1, 1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "there is no player-data store"));
}

}  // namespace
}  // namespace Quorvane
