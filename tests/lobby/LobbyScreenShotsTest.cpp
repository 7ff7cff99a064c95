// Pictures of the lobby drawn by the software renderer, as the app's --screenshot draws them: the stage
// browser on a locked boss stage with every button its gates bring, in English and Korean, the open stage
// before it with its start-weapon row and coin buff, a page the
// browser opens (the weapon book) above it, and two stand-in screens (gem bank, training room) in Korean. They are
// written to $DUNECRAWL_SCREENSHOTS when it is set (to look at them), else to a temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/presentation/LocalizeString.h"
#include "engine/backend/Screenshot.h"
#include "lobby/LobbyScreenTypes.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace Quorvane {
namespace {

class LobbyScreenShotsTest : public test::LobbyGame {
 protected:
  void Shoot(const std::string& name) {
    StepFrames(2);
    const char* env = std::getenv("DUNECRAWL_SCREENSHOTS");
    const std::filesystem::path folder = env != nullptr && *env != '\0' ? std::filesystem::path(env) : shots.path();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(engine::Screenshot::Write(path, engine::Color{0x1E / 255.0f, 0x1E / 255.0f, 0x3C / 255.0f, 1}));
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  engine::test::TempDir shots;
};

TEST_F(LobbyScreenShotsTest, ALockedBossStageAndTheWeaponBookAboveTheBrowser) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  stage().SetStageIdx(2);
  stage().HighScoreWave = 5;
  store()->Tutorial = {"5"};
  PageLobbyBattle* page = browser();
  page->CurSelectStageIdx = 2;
  page->Set(2);
  Click(page->RightSelectBtn);
  ASSERT_EQ(page->CurSelectStageIdx, 3) << "stage 3, a boss stage beyond the newest";
  ASSERT_TRUE(Visible(page->LockObj));
  ASSERT_TRUE(Visible(page->BossObj));
  Shoot("lobby_locked_stage");

  RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(Config::Language::ko));
  LocalizeString::RefreshAll();
  screens()->RefreshLocalize();
  Shoot("lobby_locked_stage_ko");
  RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(Config::Language::en));
  LocalizeString::RefreshAll();
  screens()->RefreshLocalize();

  Click(page->LeftSelectBtn);
  ASSERT_TRUE(Visible(page->StartWeaponBtnObj));
  ASSERT_TRUE(Visible(page->MultiRewardObj));
  Shoot("lobby_open_stage");
  Click(page->WeaponBookBtn);
  ASSERT_TRUE(Shown<lobby::PageWeaponBook>());
  const engine::GameObject* book = screens()->GetUI<lobby::PageWeaponBook>()->gameObject();
  EXPECT_TRUE(Within(TopmostAt(book), book)) << "the weapon book covers the browser";
  Shoot("lobby_weapon_book");
}

TEST_F(LobbyScreenShotsTest, TheTrainingRoomAndTheGemBankStandInsInKorean) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  stage().SetStageIdx(2);
  stage().HighScoreWave = 3;
  RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(Config::Language::ko));
  LocalizeString::RefreshAll();
  screens()->RefreshLocalize();
  Click(browser()->GemBankBtn);
  ASSERT_TRUE(Shown<lobby::PopupAdsPiggyBank>());
  Shoot("lobby_gem_bank_ko");
  screens()->GetUI<lobby::PopupAdsPiggyBank>()->Hide();
  StepFrames(2);

  bar()->TabOpenCheck(static_cast<int>(HUDTotal::LobbyTab::TrainingRoom));
  Click(bar()->lobbyToggles[static_cast<int>(HUDTotal::LobbyTab::TrainingRoom)]);
  ASSERT_TRUE(Shown<lobby::PageLobbyWorkShop>());
  Shoot("lobby_training_ko");
}

}  // namespace
}  // namespace Quorvane
