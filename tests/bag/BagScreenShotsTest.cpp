#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PopupStates.h"
#include "bag/PopupWaveShop.h"
#include "bag/StateComponent.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/SdlPtr.h"
#include "engine/backend/TextRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    // Pieces larger than one cell, out of the draws: three tall, two wide, three by two.
    for (int level = 1; level <= 3; ++level) {
      for (const auto& [idx, shape] : {std::pair{7, 31}, std::pair{3, 22}, std::pair{14, 44}}) {
        extraWeapons.push_back({idx, level, 1, shape, 10, "1", "10", 100, 0, 0});
      }
    }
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

  engine::GameObject* Named(const std::string& name) const {
    std::function<engine::GameObject*(engine::GameObject*)> find = [&](engine::GameObject* o) -> engine::GameObject* {
      if (o->name() == name) return o;
      for (engine::GameObject* child : o->children()) {
        if (engine::GameObject* hit = find(child)) return hit;
      }
      return nullptr;
    };
    return find(screen->gameObject());
  }
  static engine::Rect WorldRect(const engine::GameObject* o) {
    return static_cast<const engine::RectTransform*>(o->transform())->GetWorldRect();
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  // The colour the picture at rect is drawn in this frame.
  static engine::Color DrawnColourAt(const engine::Rect& rect) {
    engine::DrawList list;
    engine::Engine::Current().Service<engine::DrawSources>().Collect(list);
    for (const engine::DrawCommand& d : list.commands()) {
      if (d.kind != engine::DrawKind::Text && std::abs(d.rect.x - rect.x) < 0.5f &&
          std::abs(d.rect.y - rect.y) < 0.5f && std::abs(d.rect.width - rect.width) < 0.5f &&
          std::abs(d.rect.height - rect.height) < 0.5f) {
        return d.color;
      }
    }
    ADD_FAILURE() << "nothing drawn at " << rect.x << "," << rect.y;
    return engine::Color::Clear();
  }
};

// A night with large pieces in the tray and no money for the reroll: every piece lies on the screen by its
// whole size, clear of the buttons, and the reroll looks as unusable as it is.
TEST_F(BagScreenShotsTest, LargePiecesRestInTheTrayClearOfTheButtonsAndAnUnaffordableRerollLooksIt) {
  mode().StageData().StageIdx = 3;
  ASSERT_NE(Open(), nullptr);
  Night(false);
  SetMoney(0);
  tray->SetSelectWeapon(2, 1);         // two tall
  tray->SetSelectWeapon(7, 1);         // three tall
  tray->AddGachaWeapon(14, 1, false);  // three by two
  tray->AddGachaWeapon(1, 2, false);   // a merged level 2
  tray->AddGachaWeapon(3, 3, false);   // two wide, level 3
  Seconds(1.2);
  Shoot("bag-night-large-pieces", 0x2E2A4A, 0, 1);

  const engine::Rect screenRect{0, 0, 750, 1334};
  std::vector<std::pair<std::string, engine::Rect>> buttons;
  for (const char* name : {"SellBtn", "RerollBtn", "NightSkipBtn", "InventorySpeed", "StateBtn", "PauseBtn"}) {
    engine::GameObject* button = Named(name);
    ASSERT_NE(button, nullptr) << name;
    if (button->activeInHierarchy()) buttons.emplace_back(name, WorldRect(button));
  }
  ASSERT_EQ(tray->TrayPieces().size(), 5u);
  for (const MergeWeaponComponent* piece : tray->TrayPieces()) {
    const engine::Rect r = WorldRect(piece->gameObject());
    const std::string what = "weapon " + std::to_string(piece->WeaponIdx) + " (" + std::to_string(r.width) + " x " +
                             std::to_string(r.height) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + ")";
    EXPECT_GE(r.xMin(), screenRect.xMin()) << what << " runs off the left of the screen";
    EXPECT_LE(r.xMax(), screenRect.xMax()) << what << " runs off the right of the screen";
    EXPECT_GE(r.yMin(), screenRect.yMin()) << what;
    EXPECT_LE(r.yMax(), screenRect.yMax()) << what;
    for (const auto& [name, rect] : buttons) EXPECT_FALSE(Overlap(r, rect)) << what << " lies under " << name;
  }

  EXPECT_FALSE(RerollUsable()) << "no money and no gems: the reroll cannot be paid";
  const engine::Image* reroll = screen->RerollBtn->GetComponent<engine::Image>();
  const engine::Color drawn = DrawnColourAt(WorldRect(screen->RerollBtn->gameObject()));
  EXPECT_NE(drawn, reroll->color) << "an unaffordable reroll must not look pressable";
  SetMoney(500);
  EXPECT_TRUE(RerollUsable());
  EXPECT_EQ(DrawnColourAt(WorldRect(screen->RerollBtn->gameObject())), reroll->color);
  Shoot("bag-night-reroll-usable", 0x2E2A4A, 0, 1);
}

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

// Every stat row of the sheet holds its name on one line, and its value with the widest text its format
// gives ("+999.9%") on one line too, side by side inside the row.
TEST_F(BagScreenShotsTest, TheStatSheetsNamesAndValuesFitTheirRowsOnOneLine) {
  mode().StageData().IsStartBattle.SetValue(true);
  PopupStates* sheet = nullptr;
  ui->OpenUI<PopupStates>([&sheet](PopupStates* s) {
    s->Init();
    sheet = s;
  });
  Frames(3);
  ASSERT_NE(sheet, nullptr);
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextRenderer measure(renderer.get(), engine.Service<engine::Fonts>().chain());
  ASSERT_FALSE(sheet->BuffValueList.empty());
  for (const auto& ref : sheet->BuffValueList) {
    const StateComponent* row = ref.Get();
    ASSERT_NE(row, nullptr);
    const engine::GameObject* name = row->gameObject()->Find("Name");
    const engine::Text* value = row->BuffText.Get();
    ASSERT_TRUE(name != nullptr && value != nullptr) << row->gameObject()->name();
    const engine::Text* label = name->GetComponent<engine::Text>();
    const engine::Rect rowRect = WorldRect(row->gameObject()), nameRect = WorldRect(name),
                       valueRect = WorldRect(value->gameObject());
    const std::string what = row->gameObject()->name() + " \"" + label->text + "\"";
    EXPECT_LE(measure.Measure(label->text, label->fontSize).x, nameRect.width) << what << ": the name wraps";
    EXPECT_LE(measure.Measure("+999.9%", value->fontSize).x, valueRect.width) << what << ": the value and its % part";
    EXPECT_LE(measure.Measure(label->text, label->fontSize).y, nameRect.height) << what;
    EXPECT_FALSE(Overlap(nameRect, valueRect)) << what << ": name and value overlap";
    for (const engine::Rect& part : {nameRect, valueRect}) {
      EXPECT_TRUE(part.xMin() >= rowRect.xMin() && part.xMax() <= rowRect.xMax() && part.yMin() >= rowRect.yMin() &&
                  part.yMax() <= rowRect.yMax())
          << what << ": a text leaves its row";
    }
  }
}

}  // namespace
}  // namespace Quorvane
