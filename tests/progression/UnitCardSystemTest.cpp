/*
 * Checks how the unit card system adds copies of a card to the player's data and finds the card
 * again. Each test starts from reset process state and a new GameRoot, so AddCard writes into an
 * empty card list of the active mode and the assertions read that list back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "data/DataRegistration.h"
#include "data/UnitCardData.h"
#include "data/UserDataSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "progression/UnitCardSystem.h"

namespace Quorvane {
namespace {

// A root with the real player-data store, not booted: the unit cards live in its main container.
class UnitCardSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Reset();
    GameRoot::ResetProcessState();
    registration.emplace();
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    GameRoot::SetInstance(root);
  }
  void TearDown() override {
    GameRoot::ResetProcessState();
    registration.reset();
    RootServices::Get().Reset();
  }
  engine::Engine engine;
  std::optional<DataRegistration> registration;
  GameRoot* root = nullptr;
  UnitCardSystem cards;
};

TEST_F(UnitCardSystemTest, AddingCardsGrowsAnOwnedCardOrAppendsALevelOneCard) {
  EXPECT_EQ(cards.FindUnitCardData(3), nullptr);
  cards.AddCard(3, 2);
  auto card = cards.FindUnitCardData(3);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Level(), 1);
  EXPECT_EQ(card->CardCount(), 2);
  cards.AddCard(3, 5);
  // Compares the handles rather than the ids: the second grant must change the object already
  // held, so 2 + 5 shows as 7 through the old handle.
  EXPECT_EQ(cards.FindUnitCardData(3), card) << "the owned card grows, no second card";
  EXPECT_EQ(card->CardCount(), 7);
  cards.AddCard(4, 1);
  auto* store = root->Get<UserDataSystem>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->ActiveMode().UnitCardDatas().Count(), 2);
}

TEST_F(UnitCardSystemTest, ACountNeverOverflows) {
  cards.AddCard(9, 2147483000);
  // The plain sum would be 4294966000, past the int range, so the count stops at 2147483647.
  cards.AddCard(9, 2147483000);
  EXPECT_EQ(cards.FindUnitCardData(9)->CardCount(), 2147483647);
}

}  // namespace
}  // namespace Quorvane
