/*
 * Checks the components that fill labels, colours and gauge sprites from data, on a real engine
 * over a small set of temporary assets. The fixture writes tables, config and atlas, creates
 * Tables and Config from them and steps until they are loaded. The tests then build inactive
 * objects, set their keys, activate them and read the result from the Text or Image. The localized
 * labels keep themselves in static lists, which outlive a single test and so are cleared around
 * each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Config.h"
#include "core/CoreTables.h"
#include "core/RootServices.h"
#include "core/SceneSystem.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "core/presentation/CommonProgress.h"
#include "core/presentation/LocalizeDefineValue.h"
#include "core/presentation/LocalizeString.h"
#include "core/presentation/TextColorSetting.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using Language = Config::Language;

// Small Localize and Define tables, a Config with one text colour and the common atlas's two gauge fills.
// The language is the player data's.
class LocalizedComponentsTest : public ::testing::Test {
 protected:
  // The order matters: the files must be on disk before the engine and the loaders read them, and
  // the table types must be registered before Tables is created. The two frames let the loading
  // finish before a test activates its first label.
  void SetUp() override {
    RootServices::Get().Reset();
    RegisterCoreTables(TableTypes::Instance());
    dir.Write("data/Tables.json", R"({"tableList": ["Define", "Localize"]})");
    dir.Write("tables/Define.csv", "index,value\nbag_slot_open_percent,250\nwave_item_count,12\n");
    dir.Write("tables/Localize.csv",
              "idx,ko,en\n"
              "str_title,설정,Options\n"
              "str_chance,확률 {0}%,Chance {0}%\n");
    dir.Write("data/Config.json", R"({"loadAtlasStr": ["Atlas_UI_Common"],
      "_textColorDefines": [{ "key_string": "TextColor_Gem", "color": "#4FC3F7" }],
      "look": {"titleTextSize": 44, "bodyTextSize": 30, "smallTextSize": 24, "margin": 24, "buttonMinHeight": 96}})");
    dir.Write("atlases/Atlas_UI_Common.json",
              R"({"sprites": [{"name": "Common_Progress_Gauge"}, {"name": "Common_Progress_Gauge_Max"}]})");
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 0});
    test::RunCreate<Tables>(*engine);
    test::RunCreate<Config>(*engine);
    Config::Instance()->ReLoad(false, {});
    Frames(2);
    LocalizeString::ClearList();
  }
  void TearDown() override {
    LocalizeString::ClearList();
    RootServices::Get().Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->StepFrame(0.016);
  }
  // No player data is registered in this fixture, so the language goes to the one the services
  // supply themselves. It must be set after the Reset in SetUp, which would discard it.
  static void SetLanguage(int language) { RootServices::Get().Service<IRootPlayerData>().SetLanguage(language); }
  // Builds an object that is still inactive, so the caller can set the key fields before the
  // component first wakes; the caller has to activate it. The text starts as "authored", which
  // shows later whether a component has written to it. Without a text the component stands alone
  // on its object.
  template <class T>
  T* Label(const std::string& name, bool withText = true, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->SetActive(false);
    if (withText) o->AddComponent<engine::Text>()->text = "authored";
    return o->AddComponent<T>();
  }
  static std::string TextOf(const engine::Component* c) { return c->GetComponent<engine::Text>()->text; }

  // The directory is declared before the engine and so outlives it, which keeps the asset files in
  // place as long as the engine may read them.
  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(LocalizedComponentsTest, ALabelShowsItsKeysTextAndRedrawsInTheNewLanguage) {
  SetLanguage(static_cast<int>(Language::en));
  auto* title = Label<LocalizeString>("Title");
  title->keyLocalize = "str_title";
  auto* missing = Label<LocalizeString>("Missing");
  missing->keyLocalize = "str_nowhere";
  auto* bare = Label<LocalizeString>("Bare", false);
  bare->keyLocalize = "str_title";
  for (auto* c : {title, missing, bare}) c->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(TextOf(title), "Options");
  EXPECT_EQ(TextOf(missing), "empty!!str_nowhere");
  EXPECT_EQ(LocalizeString::Localizelist.size(), 3u) << "an object without a label is listed, and does nothing";

  // Switching off and on again enables the component a second time, which must not add a second
  // entry.
  title->gameObject()->SetActive(false);
  title->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(LocalizeString::Localizelist.size(), 3u) << "a label is listed once";

  // The frame lets the destruction take effect before the language changes, so RefreshAll meets a
  // label that is already gone.
  engine::Object::Destroy(missing->gameObject());
  Frames(1);
  SetLanguage(static_cast<int>(Language::ko));
  LocalizeString::RefreshAll();
  EXPECT_EQ(TextOf(title), "설정") << "the walk skips the entry whose object has gone";
}

// One label hangs under the scene's Stage object and dies with the scene; the other is marked to
// survive it. Unloading must take the first out of the static list and leave the second in it, or
// a later RefreshAll would miss labels that are still on screen.
TEST_F(LocalizedComponentsTest, AfterTheGameSceneIsReleasedTheLabelsOfKeptScreensStillChangeLanguage) {
  dir.Write("scenes/InGameTycoon.json", R"({"objects": [{"name": "Stage"}]})");
  SetLanguage(static_cast<int>(Language::en));
  SceneSystem scenes;
  scenes.ChangeScene(GameType::Main, {});
  // The scene loads over the next frames, so Stage can only be looked up after them.
  Frames(2);
  engine::GameObject* stage = engine::GameObject::FindByName("Stage");
  ASSERT_NE(stage, nullptr);
  auto* inScene = Label<LocalizeString>("SceneLabel", true, stage);
  inScene->keyLocalize = "str_title";
  auto* kept = Label<LocalizeString>("PopupLabel");
  kept->keyLocalize = "str_title";
  engine::DontDestroyOnLoad(kept->gameObject());
  inScene->gameObject()->SetActive(true);
  kept->gameObject()->SetActive(true);
  Frames(1);
  ASSERT_EQ(LocalizeString::Localizelist.size(), 2u);

  scenes.UnLoadScene({});
  Frames(2);
  EXPECT_EQ(LocalizeString::Localizelist.size(), 1u) << "the scene's label has left the list";
  SetLanguage(static_cast<int>(Language::ko));
  LocalizeString::RefreshAll();
  EXPECT_EQ(TextOf(kept), "설정");
}

// The shown number is the define's value divided by percent: 250 / 100 gives 2.5 and 12 / 8 gives
// 1.5. A percent of 0 cannot divide, so the value is shown whole as 250 and an error is logged. An
// unknown define key logs an error too, and the label's text is not touched.
TEST_F(LocalizedComponentsTest, ADefineValueLabelShowsTheFormatWithTheValueOverPercent) {
  struct Case {
    const char* defineKey;
    float percent;
    const char* shown;
  };
  const Case cases[] = {
      {"bag_slot_open_percent", 100, "Chance 2.5%"},
      {"bag_slot_open_percent", 1, "Chance 250%"},
      {"wave_item_count", 8, "Chance 1.5%"},
      {"bag_slot_open_percent", 0, "Chance 250%"},  // reported, shown whole
      {"no_such_key", 1, "authored"},               // reported, left as authored
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto* label = Label<LocalizeDefineValue>("Chance");
    label->stringKey = "str_chance";
    label->defineKey = c.defineKey;
    label->percent = c.percent;
    label->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(label), c.shown) << c.defineKey << " / " << c.percent;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.percent == 0 || std::string(c.defineKey) == "no_such_key");
    // Each label is destroyed within its own pass, so the list has to be empty after the loop.
    engine::Object::Destroy(label->gameObject());
    Frames(1);
  }
  EXPECT_TRUE(LocalizeDefineValue::Localizelist.empty()) << "a destroyed label leaves its list";
}

// The plain and the unknown label both start red, so keeping the colour and replacing it with
// white can be told apart.
TEST_F(LocalizedComponentsTest, ATextColourKeyColoursTheLabelOnceAndAnEmptyKeyKeepsTheAuthoredColour) {
  auto* gem = Label<TextColorSetting>("Gem");
  gem->keyColor = "TextColor_Gem";
  auto* plain = Label<TextColorSetting>("Plain");
  plain->GetComponent<engine::Text>()->color = engine::Color(1, 0, 0);
  auto* unknown = Label<TextColorSetting>("Unknown");
  unknown->keyColor = "TextColor_Nowhere";
  unknown->GetComponent<engine::Text>()->color = engine::Color(1, 0, 0);
  for (auto* c : {gem, plain, unknown}) c->gameObject()->SetActive(true);
  Frames(1);
  engine::Color expected;
  ASSERT_TRUE(engine::Color::FromHex("#4FC3F7", expected));
  EXPECT_EQ(gem->GetComponent<engine::Text>()->color, expected);
  EXPECT_EQ(plain->GetComponent<engine::Text>()->color, engine::Color(1, 0, 0));
  EXPECT_EQ(unknown->GetComponent<engine::Text>()->color, engine::Color::White()) << "an unknown key gives white";
}

TEST_F(LocalizedComponentsTest, AProgressBarShowsTheMaxFillExactlyAtItsMaximum) {
  engine::GameObject* bar = engine::GameObject::Create("Bar");
  // The bar stays inactive until its slider and fill image are assigned, so the component finds
  // both when it wakes.
  bar->SetActive(false);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetMaxValue(10);
  auto* fill = engine::GameObject::Create("Fill", bar)->AddComponent<engine::Image>();
  auto* progress = bar->AddComponent<CommonProgress>();
  progress->Progress = slider;
  progress->FillImg = fill;
  bar->SetActive(true);
  struct Case {
    float value;
    const char* fill;
  };
  // 9 of 10 still shows the ordinary fill, so being near the maximum is not enough. The second 10
  // checks that the max fill comes back after it was replaced. No frame is stepped in between: the
  // sprite must change within SetValue.
  for (const Case& c : {Case{10, "Common_Progress_Gauge_Max"}, Case{9, "Common_Progress_Gauge"},
                        Case{10, "Common_Progress_Gauge_Max"}, Case{0, "Common_Progress_Gauge"}}) {
    slider->SetValue(c.value);
    ASSERT_NE(fill->sprite, nullptr);
    EXPECT_EQ(fill->sprite->name, c.fill) << "value " << c.value;
  }
}

}  // namespace
}  // namespace Quorvane
