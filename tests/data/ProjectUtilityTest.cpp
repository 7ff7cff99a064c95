/*
 * Checks the weighted draws, weapon rolls, texts and analytics events of ProjectUtility.
 * Random::Script supplies the raw draws in the order the code takes them, so a roll can be traced
 * by hand from its weights to its result. The weapon rolls read small tables written by their
 * fixture and the player state of the store's active mode. The analytics and reward-flight tests
 * work through the global RootServices, which they reset first so that nothing registered earlier
 * takes part.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/RootServices.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "platform/PlatformServices.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using engine::Random;

// ---- generic weighted draws ----

struct DrawCase {
  // In these cases position is index + 1, also when nothing can be drawn: the fallback is index 0
  // and position 1.
  const char* name;
  std::vector<int32_t> weights;
  std::vector<uint32_t> script;  // raw draws
  int32_t index;                 // GetWeightedRandomIndex
  int32_t position;              // WeightedRandom
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class WeightedDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WeightedDraw, PicksTheFirstEntryWhoseRunningSumPassesTheDraw) {
  const DrawCase& c = GetParam();
  Random::Script(c.script);
  EXPECT_EQ(ProjectUtility::GetWeightedRandomIndex(c.weights), c.index);
  // The first call has used up the scripted draws, so the same script is set again for the second.
  Random::Script(c.script);
  EXPECT_EQ(ProjectUtility::WeightedRandom(c.weights), c.position);
}

// An entry is taken when its running sum is greater than the draw. With weights {3, 2} the sums
// are 3 and 5: draw 2 takes index 0, while draw 3 is not below 3 and moves on to index 1. With
// {-5, 4} the negative weight adds nothing, so the sums are 0 and 4 and draw 0 takes index 1.
INSTANTIATE_TEST_SUITE_P(Draws, WeightedDraw,
                         ::testing::Values(DrawCase{"zero weights are never drawn", {0, 0, 5}, {0}, 2, 3},
                                           DrawCase{"last outcome of the last entry", {0, 0, 5}, {4}, 2, 3},
                                           DrawCase{"draw at a running sum moves on", {3, 2}, {3}, 1, 2},
                                           DrawCase{"draw below the first weight", {3, 2}, {2}, 0, 1},
                                           DrawCase{"empty list falls back", {}, {}, 0, 1},
                                           DrawCase{"all weights 0 fall back", {0, 0}, {}, 0, 1},
                                           DrawCase{"negative weights count as 0", {-5, 4}, {0}, 1, 2}),
                         [](const auto& caseInfo) {
                           std::string n = caseInfo.param.name;
                           // Test names may hold only letters, digits and underscores, and the
                           // case names have spaces. The cast is needed because isalnum is
                           // undefined for a negative char.
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(WeightedDraw, NothingDrawnIsReportedAsNothingAndUsesNoRandomDraw) {
  Random::Script({7});
  // For lists with nothing to draw this function gives an empty optional, where
  // GetWeightedRandomIndex gives index 0. A caller that must tell the two apart needs this one.
  EXPECT_FALSE(ProjectUtility::TryWeightedIndex(std::vector<int32_t>{}).has_value());
  EXPECT_FALSE(ProjectUtility::TryWeightedIndex(std::vector<int32_t>{0, 0}).has_value());
  EXPECT_EQ(Random::Range(0, 10), 7) << "an empty draw must not consume the random source";
}

TEST(WeightedDraw, SumsPastThe32BitRangeStillReachTheLastEntry) {
  // The sum is 4294967304, just past the unsigned 32-bit range. A 32-bit total would wrap to 8,
  // and the first entry would then take every draw.
  const std::vector<int32_t> weights{INT32_MAX, INT32_MAX, 10};
  Random::Seed(5);
  std::map<size_t, int> seen;
  for (int i = 0; i < 200; ++i) ++seen[*ProjectUtility::TryWeightedIndex(weights)];
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // The last entry has 10 outcomes in over four billion, so it is not expected within 200 draws;
  // the check is only that no index lies past it.
  EXPECT_LE(seen.rbegin()->first, 2u);
}

TEST(WeightedDraw, GradeDrawsSkipZeroRatiosAndFallBackToGradeOne) {
  // Each entry is ratio first, then grade. The total is 10, so draws 0 and 9 are the two ends of
  // the range, and both must give grade 3.
  const std::vector<RandomGrade> entries{{0, 2}, {10, 3}};
  for (uint32_t draw : {0u, 9u}) {
    Random::Script({draw});
    EXPECT_EQ(ProjectUtility::WeightedRandomGrade(entries), 3);
  }
  EXPECT_EQ(ProjectUtility::WeightedRandomGrade({}), 1);
}

// The comparison includes equality: a draw up to and including the percentage succeeds. So 0
// percent still succeeds on a draw of 0, and it takes a negative percentage to fail there.
TEST(KnockBack, PercentAgainstADrawBelowAHundred) {
  struct Case {
    int32_t percent;
    uint32_t draw;
    bool expected;
  };
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{50, 50, true}, Case{50, 51, false},
                        Case{99, 99, true}, Case{-1, 0, false}}) {
    Random::Script({c.draw});
    EXPECT_EQ(ProjectUtility::IsKnockBack(c.percent), c.expected) << c.percent << "% against " << c.draw;
  }
}

// ---- weapon rolls over small tables ----

// Weapon rows: weapon 1 grade 1 (levels 1-2), weapon 2 grade 2 (level 1), weapon 3 grade 2 (levels 1-3),
// weapon 4 grade 3 (level 1).
constexpr const char* kWeaponRows =
    "1,1,1,2,1,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "1,2,1,2,1,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "2,1,1,2,2,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "3,1,0,2,2,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "3,2,0,2,2,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "3,3,0,2,2,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n"
    "4,1,0,2,3,1,1200,1,I,B,W,1,10,70,5,0;0,1,n,0,d,0,0,s,t,t\n";

class WeaponRolls : public ::testing::Test {
 protected:
  // The tables are rewritten in the constructor because SetUp, which runs after it, loads them.
  // WeaponInfo keeps its shipped header line and gets only the rows above.
  WeaponRolls() {
    folder.CopyShipped();
    std::string& weapons = folder.Csv("WeaponInfo");
    weapons = weapons.substr(0, weapons.find('\n') + 1) + kWeaponRows;
    // Only grade 2 carries weight: base 10 plus 1 for the wave. The two rolls count the wave
    // differently: at wave 1 the gacha grade roll adds 1 x 1 and gets 11, the supply roll adds 0
    // and gets 10.
    folder.Csv("WeaponGradeInfo") = "grade,base_value,wave_value,luck_value,price\n1,0,0,0,0\n2,10,1,1,0\n3,0,0,0,0\n";
    folder.Csv("SupplyAdsRatio") = "idx,grade,ratio\n1,1,100\n2,2,0\n3,3,5\n";
  }
  void SetUp() override {
    folder.Load(engine);
    store.Load();
    mode().WeaponDatas() = {1, 2, 3, 4};
    mode().PlayerStartWeaponData().EquipWeaponIdx = 1;
    mode().StageData().WaveIdxProperty.SetValue(1);
  }
  IUserDataMode& mode() { return store.ActiveMode(); }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  UserDataSystem store;
};

TEST_F(WeaponRolls, TheGradeRollFavoursTheFirstRowByOneOutcome) {
  // Weights at wave 1 and no luck: grade 1 -> 0, grade 2 -> 10 + 1, grade 3 -> 0; the total is 11.
  Random::Script({0});
  // This roll stops at a running sum equal to the draw, unlike the generic draws, which need a
  // greater one. Draw 0 meets grade 1's sum of 0; draws 1 to 10 go on to grade 2's 11.
  EXPECT_EQ(ProjectUtility::GetWepaonGachaGrade(mode()), 1) << "a draw of 0 stops at a first row of weight 0";
  for (uint32_t draw : {1u, 10u}) {
    Random::Script({draw});
    EXPECT_EQ(ProjectUtility::GetWepaonGachaGrade(mode()), 2) << "draw " << draw;
  }
}

TEST_F(WeaponRolls, LuckCountsPerTenWholePoints) {
  // The division by ten cuts toward zero, so -15 gives -1 and not -2. A huge luck value is limited
  // to the int32_t range before it is divided, as converting it directly would be undefined.
  const struct {
    double luck;
    int32_t term;
  } cases[] = {{9.99, 0}, {10, 1}, {25.9, 2}, {-15, -1}, {1e300, INT32_MAX / 10}};
  for (const auto& c : cases) EXPECT_EQ(ProjectUtility::LuckTerm(c.luck), c.term) << c.luck;
}

TEST_F(WeaponRolls, ADropFallsBackToGradeTwoAndIsAlwaysLevelOne) {
  mode().WeaponDatas() = {2, 3};
  // Weapon 99 has no row, so the equipped weapon adds no candidate and only the owned ones count.
  mode().PlayerStartWeaponData().EquipWeaponIdx = 99;
  // Draw 0 rolls grade 1, of which nothing is owned: the grade-2 level-1 rows are weapons 2 and 3.
  Random::Script({0, 1});
  int32_t idx = 0, level = 0;
  ASSERT_TRUE(ProjectUtility::GetGachaWeaponIdx(mode(), idx, level));
  EXPECT_EQ(idx, 3);
  EXPECT_EQ(level, 1);
}

TEST_F(WeaponRolls, TheEquippedStartWeaponIsACandidateWithoutBeingOwned) {
  mode().WeaponDatas().clear();
  mode().PlayerStartWeaponData().EquipWeaponIdx = 2;
  // Draw 5 rolls grade 2, and draw 0 takes the first candidate, which is the equipped weapon 2
  // alone.
  Random::Script({5, 0});
  int32_t idx = 0, level = 0;
  ASSERT_TRUE(ProjectUtility::GetGachaWeaponIdx(mode(), idx, level));
  EXPECT_EQ(idx, 2);
}

TEST_F(WeaponRolls, NoCandidateGivesNothingInsteadOfIndexingAnEmptyList) {
  mode().WeaponDatas().clear();
  mode().PlayerStartWeaponData().EquipWeaponIdx = 4;  // grade 3 only
  engine::LogCapture log;
  // The value -7 shows that a failed roll leaves the out parameter as it was. No draw is scripted
  // because none matters: the roll gives grade 1 or 2, and weapon 4 is grade 3.
  int32_t idx = -7, level = -7;
  EXPECT_FALSE(ProjectUtility::GetGachaWeaponIdx(mode(), idx, level));
  EXPECT_EQ(idx, -7);
  mode().PlayerStartWeaponData().EquipWeaponIdx = 99;
  EXPECT_FALSE(ProjectUtility::GetRandWeaponData(mode()).has_value());
  EXPECT_FALSE(ProjectUtility::GetAdRandSuppliWeaponData(mode()).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing"));
}

TEST_F(WeaponRolls, SupplyWeaponsCountEveryLevelRowAndIgnoreTheWaveAtWaveOne) {
  // Wave 1: the wave term is (1 - 1) x 1 = 0, so the weights are 0, 10, 0 and grade 2 is drawn. Its rows
  // are weapon 2 (one row) and weapon 3 (three rows): the candidate draw picks among four rows.
  std::map<int32_t, int> seen;
  for (uint32_t pick = 0; pick < 4; ++pick) {
    Random::Script({0, pick});
    ++seen[ProjectUtility::GetRandWeaponData(mode()).value_or(-1)];
  }
  EXPECT_EQ(seen[2], 1);
  EXPECT_EQ(seen[3], 3);
}

TEST_F(WeaponRolls, TheAdSupplyRollTakesOnlyGradesAboveOne) {
  // Ratios above grade 1: grade 2 weight 0, grade 3 weight 5; weapon 4 is the only grade-3 candidate.
  Random::Script({0, 0});
  // Grade 1 has a ratio of 100 in SupplyAdsRatio. If it counted, draw 0 would land on it and give
  // weapon 1.
  EXPECT_EQ(ProjectUtility::GetAdRandSuppliWeaponData(mode()), 4);
}

// ---- names and texts ----

class UtilityTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.CopyShipped();
    folder.Load(engine);
    ProjectUtility::Init();
  }
  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
};

TEST_F(UtilityTexts, DurationsShowAtMostTwoUnits) {
  // Zero units between are skipped, so 86460 seconds read 1d 1m. Seconds are shown even at zero
  // when no other second unit is found, as in 1h 0s. A negative duration gives an empty text.
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{86400 + 3600 + 61, "1d 1h"},
               {3661, "1h 1m"},
               {3600, "1h 0s"},
               {86460, "1d 1m"},
               {61, "1m 1s"},
               {0, "0s"},
               {-1, ""},
               {59, "59s"}};
  for (const auto& c : cases) EXPECT_EQ(ProjectUtility::GetTimeStringFormattingShort(c.seconds), c.text) << c.seconds;
}

TEST_F(UtilityTexts, CounterAndValueNames) {
  EXPECT_EQ(ProjectUtility::GetRecordCountText(Config::RecordCountKeys::FirstClearBoss, "12"), "FirstClearBoss_12");
  EXPECT_EQ(ProjectUtility::GetRecordCountText(Config::RecordCountKeys::TryStageClear), "TryStageClear");
  EXPECT_EQ(ProjectUtility::GetRecordValueText(Config::RecordKeys::StagePlayTime), "StagePlayTime");
}

TEST(ThousandComma, GroupsOfThreeWithASign) {
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {{1200000, "1,200,000"}, {999, "999"}, {0, "0"}, {1000, "1,000"}, {-1234567, "-1,234,567"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProjectUtility::GetThousandCommaText(engine::BigInteger(c.value)), c.text) << c.value;
  }
}

TEST(AdRewardNames, LowerCasedMemberNames) {
  EXPECT_EQ(ProjectUtility::AdRewardTypeName(ProjectUtility::AdRewardType::Revival), "revival");
  EXPECT_EQ(ProjectUtility::AdRewardTypeName(ProjectUtility::AdRewardType::StageClearReward), "stageclearreward");
}

TEST(Percents, DoubleAndSinglePrecision) {
  EXPECT_DOUBLE_EQ(ProjectUtility::CalcPercentGetValue(200.0, 12.5f), 25.0);
  EXPECT_FLOAT_EQ(ProjectUtility::PercentCalc(80.0f, 25.0f), 20.0f);
}

// ---- analytics payloads through the platform's local sink ----

TEST(UtilityAnalytics, AdAndGemEventsReachTheLocalSinkWithTheirKeysAndTypes) {
  engine::test::TempDir dir;
  engine::Engine engine{engine::EngineOptions{"", 0}};
  RootServices::Get().Reset();
  {
    // The services live only in this block, so they are gone before the file is read. RootServices
    // holds just their address, hence the Reset straight after.
    platform::PlatformServices services(dir.path());
    RootServices::Get().platform = &services;
    ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::StageClearReward, ProjectUtility::AdSkipType::Ads);
    ProjectUtility::ConsumeCashLog(30, ProjectUtility::LogCostCashType::WeaponReRoll);
  }
  RootServices::Get().Reset();
  std::ifstream file(dir.path() / "analytics.jsonl");
  std::vector<nlohmann::ordered_json> events;
  // The sink writes one JSON document per line. ordered_json keeps the keys in file order, which
  // the exact text comparison below needs; the plain json type would sort them.
  for (std::string line; std::getline(file, line);) events.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].dump(),
            R"({"event":"m_ads_reward","params":[{"key":"stage","int":0},{"key":"idx","text":"stageclearreward"}]})")
      << "outside a booted game the stage reads 0";
  EXPECT_EQ(
      events[1].dump(),
      R"({"event":"m_use_gem","params":[{"key":"stage","int":0},{"key":"usegem","int":30},{"key":"usetype","int":5}]})");
}

TEST(UtilityAnalytics, OwnedRewardedAdRemovalSendsNoAdEvent) {
  // The two answers differ on purpose: removal of rewarded ads alone must be enough to hold back
  // the ad event.
  class NoAdsShop final : public IShopService {
   public:
    bool InterNoAds() override { return false; }
    bool RewardNoAds() override { return true; }
  } shop;
  test::RecordingAnalytics analytics;
  RootServices::Get().Reset();
  RootServices::Get().Register<IShopService>(&shop);
  RootServices::Get().Register<IAnalytics>(&analytics);
  ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::Revival, ProjectUtility::AdSkipType::Ads);
  // The gem event proves that the analytics service is connected; without it, an empty list could
  // also mean that nothing was listening.
  ProjectUtility::ConsumeCashLog(5, ProjectUtility::LogCostCashType::CardOpen);
  EXPECT_EQ(analytics.Names(), std::vector<std::string>{"m_use_gem"});
  RootServices::Get().Reset();
}

// ---- reward flights ----

TEST(RewardFlight, WithoutABattleViewTheCallerGoesOnAtOnce) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  RootServices::Get().Reset();
  int ends = 0;
  // The callback has to run before the call returns, since no frame is stepped before the count is
  // read. It must also run only once.
  ProjectUtility::PlayGoodsEffect({}, 1, 2, 0, engine::BigInteger(10), true, [&] { ++ends; });
  EXPECT_EQ(ends, 1) << "OnEnd runs even though there is nothing to fly in";
}

}  // namespace
}  // namespace Quorvane
