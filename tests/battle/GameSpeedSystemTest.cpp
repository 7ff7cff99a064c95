// The game speed owns the engine's time scale; its speed-up countdown counts real time.

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleServices.h"
#include "battle/GameSpeedSystem.h"
#include "core/Define.h"
#include "core/RootServices.h"
#include "core/Tables.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

class OwnedSpeedUp final : public IShopEntitlements {
 public:
  bool SpeedUpPackage() const override { return true; }
};

// A game-speed system over the shipped Define table with a 3-second countdown, stepped frame by frame on
// the manual clock as the root steps it.
class GameSpeedSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RootServices::Get().Reset();
    BattleServices::Get().Reset();
    test::RunCreate<Tables>(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    ASSERT_TRUE(Tables::Instance()->GetTable<Define>()->OverrideValue("ads_gamespeed_time", 3));
    Fresh();
  }
  // A new system as the root makes it, initialised.
  void Fresh() {
    BattleServices::Get().Reset();
    speed_ = std::make_unique<GameSpeedSystem>();
    speed_->Create();
  }
  GameSpeedSystem& speed() { return *speed_; }
  void TearDown() override {
    BattleServices::Get().Reset();
    RootServices::Get().Reset();
  }

  // Real seconds of frames, each followed by the root's per-frame call.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      engine.StepFrame(kFrame);
      speed().Update();
    }
  }

  static constexpr double kFrame = 0.125;  // exact in binary, so the counted seconds are too
  OwnedSpeedUp ownedPackage;
  engine::Engine engine;
  std::unique_ptr<GameSpeedSystem> speed_;
};

TEST_F(GameSpeedSystemTest, TheCurrentSpeedIsTheEngineTimeScale) {
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "applied at once on initialisation";
  for (float value : {2.0f, 0.0f, 1.5f, 1.0f}) {
    speed().CurGameSpeedValue.SetValue(value);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), value);
  }
  speed().Create();  // a second initialisation keeps one subscription, applying the current value
  speed().CurGameSpeedValue.SetValue(2.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(GameSpeedSystemTest, TheCountdownCountsRealTimeAndStopsWhilePaused) {
  struct Case {
    const char* name;
    float speedValue;
    bool packageOwned;
    double seconds;
    int remaining;
    bool running;
  };
  const Case cases[] = {
      {"speed 1 after 1 s", 1.0f, false, 1.0, 2, true},
      {"speed 2 does not shorten it", 2.0f, false, 1.0, 2, true},
      {"paused, it does not count", 0.0f, false, 2.0, 3, true},
      {"owned package, it never counts down", 1.0f, true, 5.0, 3, true},
      {"run out", 1.0f, false, 3.25, 0, false},
  };
  for (const Case& c : cases) {
    Fresh();
    if (c.packageOwned) BattleServices::Get().Register<IShopEntitlements>(&ownedPackage);
    speed().CurGameSpeedValue.SetValue(c.speedValue);
    speed().AddEndTime();
    EXPECT_EQ(speed().RemainGameSpeedTime.Value(), 3) << c.name;
    Run(c.seconds);
    EXPECT_EQ(speed().RemainGameSpeedTime.Value(), c.remaining) << c.name;
    EXPECT_EQ(speed().IsGameSpeed.Value(), c.running) << c.name;
    if (!c.running) {
      EXPECT_EQ(speed().unscaledeltime, 0.0f) << c.name;
    }
  }
}

TEST_F(GameSpeedSystemTest, RestartingTheCountdownKeepsTheTimeAlreadyCounted) {
  speed().AddEndTime();
  Run(2.0);
  speed().AddEndTime();
  EXPECT_EQ(speed().RemainGameSpeedTime.Value(), 3);
  Run(0.5);
  EXPECT_EQ(speed().RemainGameSpeedTime.Value(), 0) << "3 s minus the 2.5 s counted since the first start";
  EXPECT_TRUE(speed().IsGameSpeed.Value());
  Run(0.625);
  EXPECT_FALSE(speed().IsGameSpeed.Value());
}

}  // namespace
}  // namespace Quorvane
