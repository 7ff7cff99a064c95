// Every template the battle names by address loads with the game's components and binds what it authors.

#include <gtest/gtest.h>

#include <string>

#include "battle/EnemyInGameBullet.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/PopupWelcomeBack.h"
#include "core/ScreenCatalog.h"
#include "data/tables/StageInfo.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

using BattleTemplatesTest = test::BattleSystemsWorld;

// Instantiates the battle's templates straight from the assets, without booting the game, and
// checks that the expected components and references are there. Addresses are taken from the code
// that uses them, so a template that moves without its address fails here. A log capture opened
// before each load turns problems reported on the way into failures.
TEST_F(BattleTemplatesTest, TheStageAndItsProjectileTemplatesLoadAndBind) {
  engine::LogCapture log;
  engine::GameObject* object = engine.assets().Instantiate(InGameBase::kStageAddress);
  ASSERT_NE(object, nullptr);
  auto* stage = object->GetComponent<InGameBaseStage>();
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->GetBattle(), nullptr) << "the stage carries its wave director";
  ASSERT_NE(stage->skeletonGraphic.Get(), nullptr) << "and its scenery";
  const Tables* tables = Tables::Instance();
  // Ties the stage table to the scenery: a row whose nation has no skin of the same name fails
  // here, so a new nation needs its skin too.
  for (const auto& row : tables->GetTable<StageInfo>()->DataList()) {
    EXPECT_TRUE(stage->skeletonGraphic->SetSkin(row.nation)) << "stage " << row.stage << " wears " << row.nation;
  }
  for (const std::string& address : {stage->GetBattle()->BulletObj, stage->GetBattle()->EnemyBulletObj}) {
    engine::GameObject* bullet = engine.assets().Instantiate(address);
    ASSERT_NE(bullet, nullptr) << address;
    EXPECT_NE(bullet->GetComponent<InGameBullet>(), nullptr) << address;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(BattleTemplatesTest, TheReturnToRunPopupBindsItsButtonsAndText) {
  // The popup's path is stated both in its class and in the screen catalog; the two must agree.
  EXPECT_EQ(std::string(PopupWelcomeBack::kUIPath.path), ScreenCatalog::FindScreen("PopupWelcomeBack")->path.path);
  EXPECT_FALSE(ScreenCatalog::FindScreen("PopupWelcomeBack")->plain);
  engine::LogCapture log;
  engine::GameObject* object = engine.assets().Instantiate(std::string(PopupWelcomeBack::kUIPath.path));
  ASSERT_NE(object, nullptr);
  auto* popup = object->GetComponent<PopupWelcomeBack>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->uiType, UIBaseType::Popup);
  EXPECT_TRUE(popup->RestartBtn);
  EXPECT_TRUE(popup->CloseBtn);
  EXPECT_TRUE(popup->closeBtn);
  // Both buttons discard the run, so binding them to one object would run the discard twice per
  // click.
  EXPECT_NE(popup->CloseBtn.Get(), popup->closeBtn.Get()) << "one click must not discard twice";
  ASSERT_TRUE(popup->WaveText);
  // Must come before Set, which builds the text in the store's language; the expected "Wave 7" is
  // the English form.
  store->Language = Config::Language::en;  // as the boot sets it from an English device
  popup->Set(7);
  EXPECT_EQ(popup->WaveText->text, "Wave 7");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Quorvane
