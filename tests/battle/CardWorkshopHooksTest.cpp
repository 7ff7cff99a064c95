// The player data's card and training-room hooks, filled by the battle's registration: they answer
// through the root's systems, counting equipped cards only.

#include <gtest/gtest.h>

#include "data/DataHooks.h"
#include "tests/battle/CardWorkshopTestSupport.h"

namespace Quorvane {
namespace {

class CardWorkshopHooksTest : public test::CardWorkshopWorld {
 protected:
  void SetUp() override {
    CardWorkshopWorld::SetUp();
    DataHooks::Reset();
  }
  void TearDown() override {
    DataHooks::Reset();
    CardWorkshopWorld::TearDown();
  }
};

TEST_F(CardWorkshopHooksTest, AnswerWithTheEquippedCardsAndTheBoughtUpgrades) {
  Build(test::CardRow(1, 1, 110, 5) + test::CardRow(12, 1, 110, 5), test::TrainingRow(2, 1000, 100));
  Own(1, 1);
  Own(12, 1);
  Equip(1);
  workshop->LevelUpValue(2);

  EXPECT_EQ(DataHooks::CardBuff(1, true), 1.1);
  EXPECT_EQ(DataHooks::CardBuff(12, false), 0.0) << "an owned card that is not equipped does not count in a run";
  ASSERT_NE(workshop->GetBuffValue(2, true), 1.0) << "the bought upgrade should not read as neutral";
  EXPECT_EQ(DataHooks::TrainingValue(2, true), workshop->GetBuffValue(2, true));
  EXPECT_EQ(DataHooks::TrainingValue(3, false), 0.0);
}

}  // namespace
}  // namespace Quorvane
