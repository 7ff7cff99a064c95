/*
 * Checks the popup that sells a missing amount of money for gems: first the price on its own, then
 * paying, being refused and closing on a popup opened in the bag test world. The confirm action
 * and the analytics events write to one list, order_, so a test sees their order as well as their
 * number. The gems held are store->Cash, which is set before each opening because the popup's
 * buttons are checked against it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag/PopupMoneyNotEnough.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

TEST(PopupMoneyNotEnough, TheGemPriceIsATenthOfTheShortfallPlusOne) {
  struct Case {
    int64_t shortfall;
    int32_t gems;
  };
  // The prices follow an integer division: 25 gives 25 / 10 + 1 = 3 and 9 gives 0 + 1 = 1. A
  // shortfall of zero or less still costs 1, and a result beyond int32_t stops at 2147483647
  // instead of wrapping.
  const Case cases[] = {
      {1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {25, 3}, {0, 1}, {-5, 1}, {1000000000000, 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(PopupMoneyNotEnough::GemCost(c.shortfall), c.gems) << c.shortfall;
}

// Analytics events in one list with the confirm actions, to show their order.
class OrderedAnalytics final : public IAnalytics {
 public:
  explicit OrderedAnalytics(std::vector<std::string>& order) : order_(order) {}
  void AllEvent(const std::string& name, const QvParameters&) override { order_.push_back("event " + name); }

 private:
  std::vector<std::string>& order_;
};

class PopupMoneyNotEnoughTest : public test::BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    Build();
    RootServices::Get().Replace<IAnalytics>(&ordered_);  // over the bag world's recorder
  }
  PopupMoneyNotEnough* Open(int shortfall, PopupMoneyNotEnough::NotEnoughType type, int food = -1) {
    PopupMoneyNotEnough* shown = nullptr;
    // The callback writes to the local shown by reference, so it has to run within the three
    // frames below; if it does not, Open returns null.
    ui->OpenUI<PopupMoneyNotEnough>([&, shortfall, type, food](PopupMoneyNotEnough* popup) {
      // The confirm action records the gem balance at the moment it runs, so "confirm gems 0"
      // proves that the price was taken first.
      popup->Set(
          shortfall, [this] { order_.push_back("confirm gems " + std::to_string(store->Cash.Value())); }, type, food);
      shown = popup;
    });
    Frames(3);
    return shown;
  }
  std::vector<std::string> order_;
  // Declared after order_, so it is destroyed first and its reference never outlives the list.
  OrderedAnalytics ordered_{order_};
};

TEST_F(PopupMoneyNotEnoughTest, PayingTakesTheGemsThenCompletesThePurchaseThenHidesAndReports) {
  store->Cash.SetValue(3);
  PopupMoneyNotEnough* popup = Open(25, PopupMoneyNotEnough::NotEnoughType::Weapon);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RewardCost, 3);
  EXPECT_EQ(popup->RewardText->text, "3");
  EXPECT_TRUE(popup->WeaponObj->activeSelf());
  EXPECT_FALSE(popup->FoodRewardImg->gameObject()->activeSelf());

  popup->RewardBtn->Invoke();
  popup->RewardBtn->Invoke();  // a second tap while it hides
  EXPECT_EQ(store->Cash.Value(), 0) << "exactly the price, once";
  EXPECT_EQ(order_, (std::vector<std::string>{"confirm gems 0", "event m_use_gem"}));
  Frames(2);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(PopupMoneyNotEnoughTest, TooFewGemsOrTheCloseButtonPayNothing) {
  // A shortfall of 10 costs 10 / 10 + 1 = 2 gems, one more than is held.
  store->Cash.SetValue(1);
  PopupMoneyNotEnough* popup = Open(10, PopupMoneyNotEnough::NotEnoughType::Food, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->FoodRewardImg->gameObject()->activeSelf());
  EXPECT_FALSE(popup->WeaponObj->activeSelf());
  EXPECT_FALSE(popup->RewardBtn->interactable) << "a price the gems do not cover cannot be pressed";
  popup->RewardBtn->Invoke();
  Frames(2);
  EXPECT_EQ(store->Cash.Value(), 1);
  EXPECT_TRUE(order_.empty());
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popup stays open";

  popup->closeBtn->Invoke();
  Frames(2);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(store->Cash.Value(), 1);
  EXPECT_TRUE(order_.empty()) << "closing runs no confirm action";

  // Shown again, its close button works again, and a new price applies.
  store->Cash.SetValue(5);
  popup = Open(12, PopupMoneyNotEnough::NotEnoughType::Weapon);
  EXPECT_TRUE(popup->closeBtn->interactable);
  EXPECT_TRUE(popup->RewardBtn->interactable) << "2 gems asked, 5 held";
  popup->RewardBtn->Invoke();
  EXPECT_EQ(store->Cash.Value(), 3);
}

}  // namespace
}  // namespace Quorvane
