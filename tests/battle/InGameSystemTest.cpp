// The battle host's own answers: the registered mode by type, the stage set-up and the bag's camera
// heights.

#include <gtest/gtest.h>

#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "core/Define.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

// A game mode other than the battle's.
class OtherMode final : public InGameMode {};

// Adds a shortcut to the system under test. It dereferences the result at once, so it is meant for
// a world that holds an InGameSystem.
class InGameSystemTest : public test::BattleSystemsWorld {
 protected:
  InGameSystem& host() { return *System<InGameSystem>(); }
};

// A lookup by type answers null when the registered mode is not of the requested type, so a caller
// must be ready for null even while a mode is running. Asking for the common base InGameMode finds
// whatever mode is registered.
TEST_F(InGameSystemTest, TheRegisteredModeIsFoundOnlyAsItsOwnType) {
  EXPECT_EQ(host().GetInGame<InGameBase>(), nullptr) << "nothing registered yet";
  engine::GameObject* object = engine::GameObject::Create("Mode");
  OtherMode* other = object->AddComponent<OtherMode>();  // a mode registers itself when it wakes
  EXPECT_EQ(host().GetInGame<OtherMode>(), other);
  EXPECT_EQ(host().GetInGame<InGameBase>(), nullptr) << "another mode type is not the battle's";
  EXPECT_EQ(host().GetInGame<InGameMode>(), other);
}

TEST_F(InGameSystemTest, TheRegistrationHandsTheRootTheHostAndThePlayerDataTheGameSpeedUntilItEnds) {
  RootServices& services = RootServices::Get();
  ASSERT_TRUE(services.IsRegistered<IInGameHost>());
  // The host is registered before there is a mode, so having the service does not mean a battle
  // exists; callers ask HasCurInGame as well.
  EXPECT_FALSE(services.Service<IInGameHost>().HasCurInGame());
  engine::GameObject::Create("Mode")->AddComponent<OtherMode>();
  EXPECT_TRUE(services.Service<IInGameHost>().HasCurInGame()) << "a registered mode of any type counts";

  GameSpeedSystem* speed = System<GameSpeedSystem>();
  ASSERT_NE(speed, nullptr);
  // The three values are first moved away from 1, 1 and false; otherwise the checks after the
  // reset would pass even if it did nothing.
  speed->InitGameSpeedValue.SetValue(2.0f);
  speed->CurGameSpeedValue.SetValue(2.0f);
  speed->IsGameSpeed.SetValue(true);
  stage().InGameDataClear();  // the player data's run reset
  EXPECT_FLOAT_EQ(speed->InitGameSpeedValue.Value(), 1.0f);
  EXPECT_FLOAT_EQ(speed->CurGameSpeedValue.Value(), 1.0f);
  EXPECT_FALSE(speed->IsGameSpeed.Value()) << "the reset stops the boost";

  // Ending the registrations by hand, while the world still stands, lets the test see both
  // services gone before the fixture's own teardown.
  registrations.reset();
  EXPECT_FALSE(services.IsRegistered<IInGameHost>()) << "its end withdraws the host";
  EXPECT_FALSE(DataServices::Get().IsRegistered<IGameSpeed>()) << "and the game speed";
}

TEST_F(InGameSystemTest, AStageSetUpTakesTheStageAndClearsTheRunsMoney) {
  // A non-zero sum is needed here, since a run that starts at 0 could not show that the set-up
  // clears it.
  mode().Money().SetValue(engine::BigInteger(75));
  host().InitStageData(3);
  EXPECT_EQ(stage().StageIdx, 3);
  EXPECT_EQ(mode().Money().Value(), engine::BigInteger(0));
  EXPECT_EQ(store->HUDMoney.Value(), engine::BigInteger(0)) << "the HUD mirrors are synchronised";
  // The index is checked before it is stored: 999 leaves the earlier 3 in place.
  host().InitStageData(999);
  EXPECT_EQ(stage().StageIdx, 3) << "a stage that does not exist is not taken";
}

TEST_F(InGameSystemTest, TheBagsCameraHeightsFollowTheBoardSize) {
  Define* define = Tables::Instance()->GetTable<Define>();
  struct Key {
    const char* name;
    int value;
  };
  // Six different numbers, so a height read from the wrong key shows up as a wrong value. They are
  // given in hundredths of the expected heights: -250 becomes -2.5.
  for (const Key& k :
       {Key{"camera_open_bag", -250}, Key{"camera_close_bag", 10}, Key{"camera_open_night", -300},
        Key{"camera_open_bag_4", -350}, Key{"camera_close_bag_4", 20}, Key{"camera_open_night_4", -400}}) {
    ASSERT_TRUE(define->OverrideValue(k.name, k.value)) << k.name;
  }
  struct Case {
    int slots;
    float openBag;
    float closeBag;
    float openNight;
  };
  // 11 and 12 stand on either side of the switch: up to 11 tiles the plain keys apply, from 12 on
  // those ending in _4.
  const Case cases[] = {
      {9, -2.5f, 0.1f, -3.0f}, {11, -2.5f, 0.1f, -3.0f}, {12, -3.5f, 0.2f, -4.0f}, {15, -3.5f, 0.2f, -4.0f}};
  for (const Case& c : cases) {
    // The same host serves each row, so a call has to overwrite all three heights; one left from
    // the 11-tile row would fail at 12.
    host().SetCameraHeights(c.slots);
    EXPECT_FLOAT_EQ(host().camera_open_bag, c.openBag) << c.slots << " tiles";
    EXPECT_FLOAT_EQ(host().camera_close_bag, c.closeBag) << c.slots << " tiles";
    EXPECT_FLOAT_EQ(host().camera_open_night, c.openNight) << c.slots << " tiles";
  }
}

}  // namespace
}  // namespace Quorvane
