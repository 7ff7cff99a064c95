/*
 * Checks how granted rewards fly to their counters and when those counters change. A grant first
 * changes the amounts in the store; the flight synchronises the store's HUD mirror as it lands,
 * and the currency bar redraws on that mirror. The tests therefore change the data, start an
 * effect with Set or RewardFly::Fly, step the clock to just before and just after an expected
 * moment, and compare labels, active objects and callbacks. They also cover the paths on which
 * nothing can fly and the caller must still be called back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/CoreComponents.h"
#include "core/CurrencyEffect.h"
#include "core/GoodEffect.h"
#include "core/HudCurrencyTop.h"
#include "core/QvUtility.h"
#include "core/RewardFly.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/FakeCurrencyData.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

constexpr double kFrame = 0.05;
// An event due between two frames is seen at the next one, up to 0.05 s late; the extra
// millisecond absorbs rounding.
constexpr double kSlack = kFrame + 1e-3;  // an event lands within the frame it is due in

// The reward fly effects and the currency bar from the shipped templates, over a store stand-in, with the
// clock stepped in frames of 50 ms.
class RewardFlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    RootServices::Get().Reset();
    // The registry gets a raw pointer, and gets it before a test creates a bar, which fills its
    // counters from the store at creation. TearDown clears the registry before data is released.
    RootServices::Get().Register<IHudCurrencyData>(data.get());
    engine::Random::Seed(11);
    // The time scale is global, and one test sets it to 0.
    engine::Time::SetTimeScale(1);
  }
  void TearDown() override { RootServices::Get().Reset(); }

  // Gives null when the template does not load or its root object has no T, so callers assert
  // before they use the result.
  template <class T>
  T* Make(const char* address) {
    engine::GameObject* object = engine->assets().Instantiate(address, roots.main);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // Steps until the time reaches seconds.
  void RunUntil(double seconds) {
    while (engine::Time::time() + kFrame / 2 < seconds) engine->StepFrame(kFrame);
  }
  static double Now() { return engine::Time::time(); }

  // Members are destroyed in reverse order, so the store outlives the engine whose objects observe
  // it.
  std::shared_ptr<test::FakeCurrencyData> data = std::make_shared<test::FakeCurrencyData>();
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(engine::EngineOptions{"", 0});
  test::UiRoots roots;
};

TEST_F(RewardFlyTest, ACurrencyFlightLandsAfterOnePointSixSecondsAndEndsThreeAndAHalfSecondsLater) {
  HudCurrencyTop* bar = Make<HudCurrencyTop>("UI/Component/HudCurrencyTop");
  CurrencyEffect* effect = Make<CurrencyEffect>(RewardFly::kCurrencyTemplate);
  ASSERT_TRUE(bar && effect);
  // The handle turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> object(effect->gameObject());
  EXPECT_EQ(bar->CashText->text, "0");

  data->cash += 300;  // granted before the flight, as every reward is
  std::optional<double> landed, ended;
  // Watches the mirror hudCash, not cash: the grant above leaves the mirror alone until the flight
  // synchronises it. Values other than 300 are ignored.
  auto watch = data->hudCash.Subscribe([&](const int32_t& v) {
    if (v == 300) landed = Now();
  });
  effect->Set(
      2, engine::BigInteger(300), {0, 0, 0}, {200, 500, 0}, [&] { ended = Now(); }, 0, true);
  engine::GameObject* gems = effect->GemItem.Get();

  // RunUntil stops within half a frame of its target, so rounding in the summed time cannot add or
  // lose a frame: 1.5 s is 30 frames.
  RunUntil(1.5);
  EXPECT_EQ(bar->CashText->text, "0") << "the counter keeps its old value while the coins fly";
  EXPECT_TRUE(gems->activeSelf());
  RunUntil(1.7);
  ASSERT_TRUE(landed);
  EXPECT_NEAR(*landed, 1.6, kSlack);
  EXPECT_EQ(bar->CashText->text, "300") << "the counter changes as the coins land";
  EXPECT_NEAR(gems->transform()->position().x, 200, 1e-3);
  EXPECT_FLOAT_EQ(gems->transform()->localPosition().z, 0);
  EXPECT_FALSE(ended);

  // The landing at 1.6 s plus 3.5 s gives 5.1 s. The object goes one second after that, at 6.1 s,
  // just before the check at 6.2 s.
  RunUntil(5.2);
  ASSERT_TRUE(ended);
  EXPECT_NEAR(*ended, 5.1, kSlack);
  EXPECT_FALSE(gems->activeSelf());
  EXPECT_TRUE(object) << "the object stays one second after its end";
  RunUntil(6.2);
  EXPECT_FALSE(object);
}

TEST_F(RewardFlyTest, APausedGameHoldsTheFlight) {
  CurrencyEffect* effect = Make<CurrencyEffect>(RewardFly::kCurrencyTemplate);
  ASSERT_NE(effect, nullptr);
  data->money = 50;
  effect->Set(1, engine::BigInteger(50), {0, 0, 0}, {100, 0, 0}, nullptr, 0, true);
  RunUntil(1.0);
  engine::Time::SetTimeScale(0);
  // One second is already flown, and 100 frames at scale 0 add nothing to it. The 14 frames
  // afterwards add 0.7 s, which passes the landing at 1.6 s.
  for (int i = 0; i < 100; ++i) engine->StepFrame(kFrame);
  EXPECT_EQ(data->syncs, 0) << "five paused seconds do not land it";
  engine::Time::SetTimeScale(1);
  for (int i = 0; i < 14; ++i) engine->StepFrame(kFrame);
  EXPECT_EQ(data->syncs, 1);
}

TEST_F(RewardFlyTest, TheCoinsShownFollowTheAmountAndTheLabelItsCurrency) {
  struct Case {
    int currency;
    int64_t amount;
    int coins;
    std::string label;
  };
  // The icons shown are the amount capped at ten: 3 shows 3, 1500000 shows 10 and 0 shows none.
  // Currency 1 shortens its label, while currency 2 does not.
  const Case cases[] = {
      {2, 3, 3, "3"},
      {2, 10, 10, "10"},
      {2, 1500000, 10, "1500000"},  // gems as plain digits
      {1, 1500000, 10, QvUtility::CalculateMoneyToString(engine::BigInteger(1500000))},
      {3, 0, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("currency " + std::to_string(c.currency) + " amount " + std::to_string(c.amount));
    CurrencyEffect* effect = Make<CurrencyEffect>(RewardFly::kCurrencyTemplate);
    ASSERT_NE(effect, nullptr);
    effect->Set(c.currency, engine::BigInteger(c.amount), {0, 0, 0}, {0, 0, 0}, nullptr, 0, true);
    engine::GameObject* group = effect->GroupOf(c.currency);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 11u) << "ten coin icons and the group's last child";
    int shown = 0;
    // Counts the active icons without the last child, which is checked separately. Comparing i + 1
    // with the count avoids the wrap that subtracting 1 from an unsigned zero would cause.
    for (size_t i = 0; i + 1 < group->childCount(); ++i) shown += group->GetChild(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.coins);
    EXPECT_TRUE(group->GetChild(10)->activeSelf()) << "the last child keeps its authored look";
    EXPECT_EQ(effect->RewardCount->text, c.label);
    EXPECT_FALSE(effect->PiggyItem->activeSelf());
  }
}

TEST_F(RewardFlyTest, TheCurrencyBarShowsTheTotalAtTheFirstLandingOfTwoFlights) {
  HudCurrencyTop* bar = Make<HudCurrencyTop>("UI/Component/HudCurrencyTop");
  ASSERT_NE(bar, nullptr);
  data->money = 1000;
  data->SyncHUDCurrency(1);
  EXPECT_EQ(bar->MoneyText->text, "1000") << "money synchronised at once shows at once";
  CurrencyEffect* first = Make<CurrencyEffect>(RewardFly::kCurrencyTemplate);
  CurrencyEffect* second = Make<CurrencyEffect>(RewardFly::kCurrencyTemplate);
  // Both grants reach the store before either flight lands: 1000 + 200 + 300. A landing shows the
  // store's total, not its own amount, so 1500 appears at 1.6 s and the delayed landing at 0.5 +
  // 1.6 = 2.1 s changes nothing visible.
  data->money += 200;
  first->Set(1, engine::BigInteger(200), {}, {}, nullptr, 0, true);
  data->money += 300;
  second->Set(1, engine::BigInteger(300), {}, {}, nullptr, 0.5f, true);
  RunUntil(1.5);
  EXPECT_EQ(bar->MoneyText->text, "1000");
  RunUntil(1.7);
  EXPECT_EQ(bar->MoneyText->text, "1500") << "the first landing shows both grants";
  RunUntil(2.2);
  EXPECT_EQ(bar->MoneyText->text, "1500");
  // One direct call and one synchronisation for each landing.
  EXPECT_EQ(data->syncs, 3);
}

TEST_F(RewardFlyTest, AGoodsCardLandsAfterTwoSecondsAndEndsAtTheLanding) {
  struct Case {
    const char* caption;
    double landing;  // seconds after Set
  };
  // A caption puts the landing off by 1.5 s.
  const Case cases[] = {{"", 2.0}, {"A fresh meal!", 3.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    GoodEffect* effect = Make<GoodEffect>(RewardFly::kGoodsTemplate);
    ASSERT_NE(effect, nullptr);
    engine::Ref<engine::GameObject> object(effect->gameObject());
    // The cases share one running clock, so their times are measured from here.
    const double start = Now();
    std::optional<double> ended;
    effect->Set(
        {0, 0, 0}, {0, 0, 0}, {300, 0, 0}, 4, 2, 0, engine::BigInteger(0), [&] { ended = Now(); }, 0, c.caption, true,
        "Show");
    EXPECT_EQ(effect->itemCnt->text, "") << "an amount of 0 shows no text";
    EXPECT_EQ(effect->titleText->gameObject()->activeSelf(), std::string(c.caption).size() > 0);
    RunUntil(start + c.landing - 0.1);
    EXPECT_FALSE(ended);
    RunUntil(start + c.landing + 0.1);
    ASSERT_TRUE(ended);
    EXPECT_NEAR(*ended - start, c.landing, kSlack);
    EXPECT_NEAR(effect->transform()->position().x, 300, 1e-3);
    EXPECT_FALSE(effect->Bg->gameObject()->activeSelf()) << "the card's background goes at the landing";
    EXPECT_EQ(data->syncs, 0) << "a food synchronises no counter";
    RunUntil(start + c.landing + 1.2);
    EXPECT_FALSE(object);
  }
}

TEST_F(RewardFlyTest, OnEndRunsAlsoWhenThereIsNothingToFlyIn) {
  int ends = 0;
  RewardFlyRequest request;
  request.goodsType = 1;
  request.goodsIdx = 2;
  request.goodsCnt = 100;
  request.OnEnd = [&] { ++ends; };

  // No battle mode object: the grant has happened and the caller goes on at once.
  RewardFly::Fly(request);
  EXPECT_EQ(ends, 1);

  test::FakeInGameHost host;
  RootServices::Get().Register<IInGameHost>(&host);
  request.goodsIdx = 9;  // a currency without an icon group
  RewardFly::Fly(request);
  EXPECT_EQ(ends, 2);

  request.goodsIdx = 2;
  RewardFly::Fly(request);
  EXPECT_EQ(ends, 2) << "a real flight ends later";
  // No frame has run before this flight starts, so its end falls at 5.1 s on the clock.
  RunUntil(5.2);
  EXPECT_EQ(ends, 3);
}

TEST(RewardFlyWithoutTemplates, OnEndRunsWhenTheFlyEffectDoesNotLoad) {
  engine::test::TempDir empty;
  // With an empty asset directory no template can load; types 1 and 4 take the currency and the
  // goods path.
  engine::Engine engine{engine::EngineOptions{empty.str(), 0}};
  RootServices::Get().Reset();
  test::FakeInGameHost host;
  RootServices::Get().Register<IInGameHost>(&host);
  engine::LogCapture log;
  int ends = 0;
  for (int type : {1, 4}) {
    RewardFlyRequest request;
    request.goodsType = type;
    request.goodsIdx = 1;
    request.OnEnd = [&] { ++ends; };
    RewardFly::Fly(request);
  }
  EXPECT_EQ(ends, 2);
  // There is no fixture to clean up here, and the registry still points at the local host.
  RootServices::Get().Reset();
}

TEST_F(RewardFlyTest, TheBarsMultipliersShowOnlyAboveOne) {
  struct Case {
    double card17, training17, card19, starter;
    bool moneyShown;
    std::string money;
    bool materialShown;
    std::string material;
  };
  // The third row gives 1.5 x 2 = 3.00 for money and 1.2 x 2 = 2.40 for material: each label takes
  // only one of the two factors of 2. The text is written even while its label is hidden.
  const Case cases[] = {
      {1, 1, 1, 1, false, "x1.00", false, "x1.00"},
      {1.01, 1, 1, 1, true, "x1.01", false, "x1.00"},
      {1.5, 2, 1.2, 2, true, "x3.00", true, "x2.40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money + " " + c.material);
    data->cardBuffs = {{17, c.card17}, {19, c.card19}};
    data->trainingBuffs = {{17, c.training17}};
    data->packages = {{Config::PackageType::StarterPackage, c.starter}};
    HudCurrencyTop* bar = Make<HudCurrencyTop>("UI/Component/HudCurrencyTop");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->MoneyBuffText->text, c.money);
    EXPECT_EQ(bar->MoneyBuffText->gameObject()->activeSelf(), c.moneyShown);
    EXPECT_EQ(bar->MaterialBuffText->text, c.material);
    EXPECT_EQ(bar->MaterialBuffText->gameObject()->activeSelf(), c.materialShown);
    bar->IsBuffValueCheck = false;
    bar->BuffSync();
    EXPECT_FALSE(bar->MoneyBuffText->gameObject()->activeSelf()) << "a bar that may not show multipliers";
    // Without the money label the bar shows no multipliers at all.
    bar->IsBuffValueCheck = true;
    bar->MoneyBuffText.Reset();
    // Hidden by hand first, so a BuffSync that still showed multipliers would be noticed in the
    // third row, where material is above one.
    bar->MaterialBuffText->gameObject()->SetActive(false);
    bar->BuffSync();
    EXPECT_FALSE(bar->MaterialBuffText->gameObject()->activeSelf());
  }
}

TEST_F(RewardFlyTest, TheBarFillsEveryCounterAtCreationAndRedrawsOnItsMirror) {
  data->cash = 7;
  data->money = 1234567;
  data->material = 42;
  data->candy = 3;
  data->runMaterial.SetValue(5);
  data->hudCash.SetValue(7);
  HudCurrencyTop* bar = Make<HudCurrencyTop>("UI/Component/HudCurrencyTop");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->CashText->text, "7");
  EXPECT_EQ(bar->MoneyText->text, QvUtility::CalculateMoneyToString(engine::BigInteger(1234567)));
  EXPECT_EQ(bar->MineralText->text, "42");
  EXPECT_EQ(bar->CandyText->text, "3");
  // Material granted without a flight waits for its mirror, then shows the real amount of that moment.
  data->material = 50;
  EXPECT_EQ(bar->MineralText->text, "42");
  // The 1 itself is never shown: the change only makes the bar read the store, which holds 50.
  data->hudMineral.SetValue(engine::BigInteger(1));
  EXPECT_EQ(bar->MineralText->text, "50");
  EXPECT_EQ(bar->GetCashIconTr(), bar->CashIconTr.Get());
  ASSERT_NE(bar->GetMoneyIconTr(), nullptr);
  engine::Object::Destroy(bar->gameObject());
  // The subscriptions are counted after a frame, once the destruction has been carried out.
  engine->StepFrame(kFrame);
  EXPECT_EQ(data->hudCash.ObserverCount(), 0u) << "the bar lets go of the store when it goes";
}

}  // namespace
}  // namespace Quorvane
