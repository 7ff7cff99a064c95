#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bag/PopupStates.h"
#include "bag/PopupWaveShop.h"
#include "engine/backend/Screenshot.h"
#include "tests/bag/BagScreenWorld.h"

namespace Quorvane {
namespace {

// Pictures of the bag's screens drawn by the software renderer, as the app's --screenshot draws them. They
// are written to $DUNECRAWL_SCREENSHOTS when it is set (to look at them), else to the test's folder.
class BagScreenShotsTest : public test::BagScreenWorld {
 protected:
  void SetUp() override {
    BagScreenWorld::SetUp();
    extraShipped.push_back("settings/fonts.json");
    shippedConfig = true;
    extraShipped.push_back("tables/CardInfo.csv");
    extraShipped.push_back("tables/CardGradeInfo.csv");
    for (const char* atlas : {"Atlas_InGame", "Atlas_UI_Flag", "Atlas_UI_Bg"}) {
      extraShipped.push_back(std::string("atlases/") + atlas + ".json");
    }
    extraTexts = {{"food_1", "Jerky"},
                  {"food_2", "Pepper"},
                  {"food_3", "Honey"},
                  {"food_11", "Cactus"},
                  {"desc_1", "Attack +{0}"},
                  {"desc_2", "Critical +{0}%"},
                  {"desc_3", "Crit damage +{0}%"},
                  {"desc_11", "Reflect {0}%"},
                  {"state_1", "Attack"},
                  {"state_11", "Reflect"}};
    extraTables.push_back(
        {"FoodInfo",
         "idx,grade,max_lv,image,format,value,name,description,desc_state\n"
         "1,1,5,Food_01,+{0},10,food_1,desc_1,state_1\n2,1,5,Food_02,+{0}%,3,food_2,desc_2,state_2\n"
         "3,1,5,Food_03,+{0}%,15,food_3,desc_3,state_3\n11,2,3,Food_11,{0}%,10,food_11,desc_11,state_11\n"});
    BuildScreen();
    // The boot's atlas load, which this world does not run.
    Config::Instance()->ReLoad(false, nullptr);
    host->gameObject()->SetActive(false);  // the bag world's own test screen is not in the pictures
    Frames(3);
  }

  // Writes the frame and reads it back; the count of pixels of a colour in a band of rows.
  int Shoot(const std::string& name, uint32_t rgb, int fromY, int toY) {
    const char* env = std::getenv("DUNECRAWL_SCREENSHOTS");
    const std::filesystem::path folder = env != nullptr ? std::filesystem::path(env) : dir.path();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(engine::Screenshot::Write(path, engine::Color{0x1E / 255.0f, 0x1E / 255.0f, 0x3C / 255.0f, 1}));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = fromY; y < toY && y < rgba->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        const uint32_t p = (uint32_t{row[4 * x]} << 16) | (uint32_t{row[4 * x + 1]} << 8) | row[4 * x + 2];
        count += p == rgb ? 1 : 0;
      }
    }
    SDL_FreeSurface(rgba);
    return count;
  }
};

TEST_F(BagScreenShotsTest, TheBagAtNightWithPiecesTheWaveShopAndTheStatSheet) {
  mode().StageData().StageIdx = 3;
  ASSERT_NE(Open(), nullptr);
  store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Money), 480, true);
  store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(Config::CurrencyID::Cash), 25, true);
  Night(false);
  tray->SetSelectWeapon(2, 1);
  tray->SetSelectWeapon(17, 2);
  Seconds(1.2);
  // The night panel reaches the top of the screen: its colour fills the band under the currency bar.
  EXPECT_GT(Shoot("bag-night", 0x2E2A4A, 150, 250), 20000) << "the panel has risen for the night";

  PopupWaveShop* shop = nullptr;
  ui->OpenUI<PopupWaveShop>([&shop](PopupWaveShop* s) {
    s->Init();
    shop = s;
  });
  Seconds(0.5);
  ASSERT_NE(shop, nullptr);
  EXPECT_GT(Shoot("wave-shop", 0xE0A040, 900, 1100), 5000) << "the buy buttons in the accent colour";
  shop->Hide();
  Frames(2);

  mode().StageData().IsStartBattle.SetValue(true);
  mode().FoodDataGroup().AddFoodData(1);
  mode().FoodDataGroup().AddFoodData(11);
  ui->OpenUI<PopupStates>([](PopupStates* s) { s->Init(); });
  Frames(3);
  EXPECT_GT(Shoot("stat-sheet", 0x4A4470, 200, 700), 20000) << "the stat rows";
}

}  // namespace
}  // namespace Quorvane
