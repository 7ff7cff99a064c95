/*
 * Checks where GameRoot sends a flying reward, given its type, its index and the current lobby
 * tab. A fake stands in for the screens: it answers a position for the icons a row lists and
 * nothing for others. Each row sets the fake, asks the root for the end position and compares it,
 * with the origin as the answer when no icon fits.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/core/RootServiceFakes.h"

namespace Quorvane {
namespace {

// The screens that are loaded and shown answer their icons; the root picks where each reward lands.
class RewardTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Reset();
    RootServices::Get().Register<IRewardTargets>(&screens);
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
  }
  void TearDown() override { RootServices::Get().Reset(); }
  engine::Engine engine;
  GameRoot* root = nullptr;
  test::FakeRewardTargets screens;
};

TEST_F(RewardTargetTest, EachRewardFliesToTheIconThatShowsIt) {
  struct Case {
    int type, idx, tab;
    // Keys are a screen and an icon joined by a dot; a key left out counts as an icon that is not
    // shown.
    std::map<std::string, engine::Vec3> shown;
    engine::Vec3 expected;
    const char* why;
  };
  const engine::Vec3 a{1, 2, 0}, b{3, 4, 0}, c{5, 6, 0};
  // Rows that list an icon but expect {} show that the root does not settle for an icon that
  // belongs to another reward or tab.
  const Case cases[] = {
      {4, 0, -1, {{"PopupWaveShop.StateBtn", a}}, a, "food flies to the wave shop's state button"},
      {4, 0, -1, {}, {}, "food without the wave shop lands at the origin"},
      {1, 1, -1, {{"PopupInGameMergeInventory.MoneyIcon", b}}, b, "money flies to the bag's money icon"},
      {1,
       2,
       2,
       {{"PopupAdsPiggyBank.CashIcon", a}, {"PageLobbyBattle.CashIcon", c}},
       a,
       "gems prefer the open gem bank over the lobby page"},
      {1, 2, 2, {{"PageLobbyBattle.CashIcon", c}}, c, "gems fall back to the tab's page"},
      {1, 4, 0, {{"PageLobbyShop.MineralIcon", b}}, b, "candy on the shop tab flies to the material icon"},
      {1, 3, 1, {{"PageLobbyCards.CashIcon", c}}, {}, "the cards page has no material icon"},
      {1, 3, 5, {{"PageLobbyBattle.MineralIcon", c}}, {}, "another tab lands at the origin"},
      {2, 1, 2, {{"PageLobbyBattle.CashIcon", c}}, {}, "content rewards land at the origin"},
  };
  for (const Case& k : cases) {
    // Replaces the whole map, so no icon from the previous row stays shown.
    screens.shown = k.shown;
    screens.tab = k.tab;
    EXPECT_EQ(root->GetRewardEndPos(k.type, k.idx, false), k.expected) << k.why;
  }
}

}  // namespace
}  // namespace Quorvane
