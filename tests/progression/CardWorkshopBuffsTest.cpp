// The run's buffs that the battle's registration gives the player data: they answer through the root's
// systems, counting equipped cards only.

#include <gtest/gtest.h>

#include "data/DataServices.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

class CardWorkshopBuffsTest : public test::CardWorkshopWorld {
 protected:
  IRunBuffs& Buffs() { return DataServices::Get().Service<IRunBuffs>(); }
};

TEST_F(CardWorkshopBuffsTest, AnswerWithTheEquippedCardsAndTheBoughtUpgrades) {
  Build(test::CardRow(1, 1, 110, 5) + test::CardRow(12, 1, 110, 5), test::TrainingRow(2, 1000, 100));
  Own(1, 1);
  Own(12, 1);
  Equip(1);
  workshop->LevelUpValue(2);

  EXPECT_EQ(Buffs().CardBuff(1, true), 1.1);
  EXPECT_EQ(Buffs().CardBuff(12, false), 0.0) << "an owned card that is not equipped does not count in a run";
  ASSERT_NE(workshop->GetBuffValue(2, true), 1.0) << "the bought upgrade should not read as neutral";
  EXPECT_EQ(Buffs().TrainingValue(2, true), workshop->GetBuffValue(2, true));
  EXPECT_EQ(Buffs().TrainingValue(3, false), 0.0);

  progressionRegistration.reset();
  EXPECT_EQ(Buffs().CardBuff(1, true), 1.0) << "the registration's end withdraws the buffs";
}

}  // namespace
}  // namespace Quorvane
