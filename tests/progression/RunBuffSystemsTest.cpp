// The root-owned buff and gate systems the battle, the bag and the lobby ask: start weapons and the run
// buff list, start buffs and content gates.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Define.h"
#include "engine/log/Log.h"
#include "progression/ContentsOpenSystem.h"
#include "progression/StartBuffSystem.h"
#include "progression/StartWeaponSystem.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

using test::ProgressionSystemsWorld;

class StartWeaponTest : public ProgressionSystemsWorld {
 protected:
  StartWeaponSystem& weapons() { return *System<StartWeaponSystem>(); }
  PlayerStartWeaponData& owned() { return mode().PlayerStartWeaponData(); }
  std::vector<int> OwnedIds() {
    std::vector<int> ids;
    for (const auto& w : owned().StartWeaponDatas) ids.push_back(w->StartWeaponIdx);
    return ids;
  }
};

TEST_F(StartWeaponTest, ANewPlayerOwnsStartWeaponOneEquippedAndItIsRecordedOnce) {
  weapons().Create();
  weapons().Create();  // the stage preparation of the first launch initialises again
  EXPECT_EQ(OwnedIds(), std::vector<int>{1});
  EXPECT_EQ(owned().EquipWeaponIdx, 1);
  ASSERT_EQ(test::CountEvents(events, "m_start_weapon"), 1) << "the grant is recorded once";
  const auto& params = events.back().params;
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].key, "stage");
  EXPECT_EQ(params[0].value, stage().StageIdx);
  EXPECT_EQ(params[1].key, "idx");
  EXPECT_EQ(params[1].value, 1);
  EXPECT_TRUE(store->IsSavePending()) << "a grant asks for a deferred save";
}

TEST_F(StartWeaponTest, ANewWeaponOfAtLeastTheEquippedGradeIsEquipped) {
  // Shipped level-1 grades: weapons 1 and 2 are rare (1), 7 epic (2), 13 legendary (3).
  struct Case {
    int equipped;
    int added;
    int expectedEquipped;
  };
  const Case cases[] = {
      {1, 2, 2},    // equal grades favour the newer weapon
      {7, 2, 7},    // a lower grade keeps the equipped one
      {1, 13, 13},  // a higher grade takes over
      {13, 7, 13},
  };
  for (const Case& c : cases) {
    owned().StartWeaponDatas.Clear();
    owned().EquipWeaponIdx = c.equipped;
    weapons().AddWeapon(c.added);
    EXPECT_EQ(owned().EquipWeaponIdx, c.expectedEquipped) << "equipped " << c.equipped << ", granted " << c.added;
    EXPECT_EQ(OwnedIds(), std::vector<int>{c.added});
  }
}

TEST_F(StartWeaponTest, GrantsGoNewestFirstAndAnOwnedWeaponChangesNothing) {
  // Owned as the save would give them, with no save pending.
  owned().StartWeaponDatas.Add(std::make_shared<StartWeaponData>(1));
  ASSERT_FALSE(store->IsSavePending());
  weapons().AddWeapon(1);
  EXPECT_TRUE(events.empty()) << "granting an owned start weapon sends nothing";
  EXPECT_FALSE(store->IsSavePending()) << "granting an owned start weapon asks for no save";
  weapons().AddWeapon(7);
  weapons().AddWeapon(7);
  EXPECT_EQ(OwnedIds(), (std::vector<int>{7, 1}));
  EXPECT_EQ(test::CountEvents(events, "m_start_weapon"), 1);
  EXPECT_NE(weapons().FindWeaponData(7), nullptr);
  EXPECT_EQ(weapons().FindWeaponData(13), nullptr);
}

TEST_F(StartWeaponTest, AWeaponWithoutItsRowIsGrantedButNotEquipped) {
  engine::LogCapture log;
  owned().EquipWeaponIdx = 1;
  weapons().AddWeapon(999);
  EXPECT_EQ(owned().EquipWeaponIdx, 1);
  EXPECT_NE(weapons().FindWeaponData(999), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(StartWeaponTest, TheRunBuffListKeepsOneEntryPerTypeAndDropsEmptyOnes) {
  struct Step {
    enum { Add, Remove } op;
    int type;
    int value;
    int expected201;
    int expected101;
    size_t entries;
  };
  const Step steps[] = {
      {Step::Add, 201, 10, 10, 0, 1},
      {Step::Add, 201, 10, 20, 0, 1},
      {Step::Add, 101, 5, 20, 5, 2},
      {Step::Remove, 101, 5, 20, 0, 1},  // reaching 0 removes the entry
      {Step::Remove, 101, 5, 20, 0, 1},  // a missing entry stays missing
      {Step::Remove, 201, 3, 17, 0, 1},
      {Step::Remove, 201, 30, 0, 0, 0},  // below 0 removes it too
      {Step::Add, 201, 2147483647, 2147483647, 0, 1},
      {Step::Add, 201, 5, 2147483647, 0, 1},  // saturates
  };
  StartWeaponSystem& w = weapons();
  int index = 0;
  for (const Step& s : steps) {
    if (s.op == Step::Add) {
      w.AddWaveBuff(s.type, s.value);
    } else {
      w.RemoveBuff(s.type, s.value);
    }
    EXPECT_EQ(w.GetWaveBuff(201), s.expected201) << "step " << index;
    EXPECT_EQ(w.GetWaveBuff(101), s.expected101) << "step " << index;
    EXPECT_EQ(w.WaveStartBuffList.size(), s.entries) << "step " << index;
    ++index;
  }
}

class StartBuffTest : public ProgressionSystemsWorld {};

TEST_F(StartBuffTest, TheStartBuffAnswersOnlyForTheRunsChosenBuff) {
  // Shipped StartAdsInfo values: 1 and 2 are 20, 3 (MoneyX2) is 2, 4 is 1.
  struct Case {
    int chosen;
    int asked;
    int expected;
  };
  const Case cases[] = {{0, 3, 0}, {3, 3, 2}, {2, 3, 0}, {2, 2, 20}, {1, 1, 20}, {9, 9, 0}};
  const StartBuffSystem* buffs = System<StartBuffSystem>();
  ASSERT_NE(buffs, nullptr);
  for (const Case& c : cases) {
    mode().InGameData().StartBuffIdx = c.chosen;
    EXPECT_EQ(buffs->CurStartGetBuff(c.asked), c.expected) << "chosen " << c.chosen << ", asked " << c.asked;
  }
}

// Content gates over a ContentsOpen table of their own: gate 5 opens on stage 3 at wave 5; rows 0 and 20,
// which no gate may read, open at once.
class ContentGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgressionProcess();
    registrations.emplace(analytics);
    dir.Write("data/Tables.json", R"({"tableList": ["Define", "StageInfo", "ContentsOpen"]})");
    dir.Write("tables/Define.csv", "index,value\n");
    std::filesystem::copy_file(std::filesystem::path(DUNECRAWL_SOURCE_ASSETS) / "tables/StageInfo.csv",
                               dir.path() / "tables/StageInfo.csv");
    dir.Write("tables/ContentsOpen.csv",
              "idx,stage,wave,name,desc,reward_idx,reward_value\n0,0,0,a,b,0,0\n5,3,5,a,b,0,0\n20,0,0,a,b,0,0\n");
    test::RunCreate<Tables>(engine);
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameRoot::SetInstance(root);
    store = root->Get<UserDataSystem>();
    store->Load();
    gates = root->Get<ContentsOpenSystem>();
  }
  void TearDown() override {
    registrations.reset();
    test::ResetProgressionProcess();
  }

  engine::test::TempDir dir;
  test::RecordingAnalytics analytics;
  std::optional<test::UpToProgression> registrations;
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
  GameRoot* root = nullptr;
  UserDataSystem* store = nullptr;
  ContentsOpenSystem* gates = nullptr;
};

TEST_F(ContentGateTest, AGateOpensWhenTheNewestStageAndBestWaveReachItsRow) {
  ASSERT_NE(gates, nullptr);
  struct Case {
    int stage;
    int bestWave;
    int gate;
    bool open;
  };
  const Case cases[] = {
      {2, 9, 5, false},                                                         // an earlier stage, whatever the wave
      {3, 4, 5, false}, {3, 5, 5, true},   {3, 6, 5, true},   {4, 0, 5, true},  // a later stage, whatever the wave
      {4, 1, 6, false},                                                         // a gate without a row
      {4, 1, 0, false}, {4, 1, 20, false}, {4, 1, -1, false},  // outside 1 to 19: closed without a lookup
  };
  StageData& progress = store->ActiveMode().StageData();
  for (const Case& c : cases) {
    progress.StageIdx = c.stage;
    progress.HighScoreWave = c.bestWave;
    EXPECT_EQ(gates->ContentsOpenCheck(c.gate), c.open)
        << "gate " << c.gate << " at stage " << c.stage << ", best wave " << c.bestWave;
  }
}

}  // namespace
}  // namespace Quorvane
