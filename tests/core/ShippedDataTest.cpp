/*
 * Loads the shipped tables, config, materials and sound data through the game's own classes and
 * checks what they hold. Most tests follow one path: RunCreate builds the component on the
 * fixture's engine, Instance() is asserted to exist, and values are then looked up through it.
 * Where problems during loading matter, a LogCapture is made before RunCreate so that it sees
 * them. The expected values are written out here, so changing a palette colour, text size or atlas
 * list means changing this code too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Config.h"
#include "core/Define.h"
#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/Materials.h"
#include "core/Tables.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The assets under assets/ that the core framework reads, loaded as the game loads them (the core's
// tables need no registration call of their own).
class ShippedData : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each one starts with an engine of
  // its own.
  engine::Engine engine{engine::EngineOptions{"", 0}};
};

TEST_F(ShippedData, TablesLoadWithoutAnyProblemAndDefineHasEveryKeyTheGameReads) {
  LogCapture log;
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  // The game libraries' tables are registered by those libraries (their own tests load them); here only
  // the core tables count.
  for (const engine::LogLine& line : log.Lines()) {
    // Lets through Info lines and lines that contain "is registered"; anything else fails. The
    // filter goes by the wording, so rephrasing that log message would turn those lines into
    // failures.
    if (line.level == engine::LogLevel::Info || line.message.find("is registered") != std::string::npos) continue;
    ADD_FAILURE() << "unexpected problem loading the shipped tables: " << line.message;
  }
  const Define* define = Tables::Instance()->GetTable<Define>();
  ASSERT_NE(define, nullptr);
  const auto problem = Define::CheckRequiredKeys(define);
  // The streamed *problem is evaluated only when the expectation fails, which is exactly when it
  // holds a value.
  EXPECT_FALSE(problem.has_value()) << *problem;
  // The check above shows that no key is missing; the equal count then rules out extra rows. One
  // stray row would make the table one longer than the list.
  EXPECT_EQ(define->DataList().size(), Define::RequiredKeys.size()) << "one row per key, no strays";
}

TEST_F(ShippedData, EveryTextHasEnglishKoreanAndNoEmptyLanguageColumn) {
  test::RunCreate<Tables>(engine);
  ASSERT_NE(Tables::Instance(), nullptr);
  const Localize* localize = Tables::Instance()->GetTable<Localize>();
  ASSERT_NE(localize, nullptr);
  // An empty table would let the loop below pass without checking a single text.
  ASSERT_FALSE(localize->DataList().empty());
  for (const LocalizeData& row : localize->DataList()) {
    const std::string& english = row.Text(Config::Language::en);
    EXPECT_FALSE(english.empty()) << row.idx;
    EXPECT_FALSE(row.Text(Config::Language::ko).empty()) << row.idx;
    // A text without letters ("+{0}%") reads the same in every language.
    const bool hasLetters =
        std::any_of(english.begin(), english.end(), [](unsigned char c) { return std::isalpha(c); });
    // With "Reach stage {0}" the Korean text must differ, while "+{0}%" may stay the same. The
    // letter test takes unsigned char because isalpha is undefined for negative values, which
    // bytes of non-ASCII text can be.
    if (hasLetters) {
      EXPECT_NE(row.Text(Config::Language::ko), english) << row.idx << " has no Korean translation";
    }
    // Walks the columns by casting the index, so the Language values must run from 0 to
    // kLanguageCount - 1 without gaps.
    for (int i = 0; i < Config::kLanguageCount; ++i) {
      EXPECT_FALSE(row.Text(static_cast<Config::Language>(i)).empty())
          << row.idx << " column " << Config::NameOf(static_cast<Config::Language>(i));
    }
  }
  for (const char* key : {"str_toast_notenough", "str_toast_locked", "str_toast_no_ads"}) {
    EXPECT_NE(localize->GetData(key), nullptr) << key;
  }
  // 3 and "Oasis" fill the row's placeholders. The whole English sentence is compared, so
  // rewording that row breaks this line.
  EXPECT_EQ(LocalizeExtention::GetFormat(localize, "str_toast_locked", 3, "Oasis"), "Reach stage 3 (Oasis) to unlock.");
}

TEST_F(ShippedData, ConfigHoldsThePaletteAndTextSizes) {
  LogCapture log;
  test::RunCreate<Config>(engine);
  const Config* config = Config::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  const std::pair<const char*, const char*> palette[] = {{"Look_Background", "#1E1E3C"}, {"Look_Panel", "#2E2A4A"},
                                                         {"Look_Accent", "#E0A040"},     {"Look_Gems", "#4FC3F7"},
                                                         {"Look_Material", "#B0BEC5"},   {"Look_Money", "#FFD54F"},
                                                         {"Look_Danger", "#E05050"},     {"Look_Success", "#66BB6A"}};
  for (const auto& [key, hex] : palette) {
    engine::Color expected;
    // Asserted first, so a mistyped literal in the list above is not mistaken for a wrong colour
    // in the config.
    ASSERT_TRUE(engine::Color::FromHex(hex, expected));
    EXPECT_EQ(config->GetImageColor(key), expected) << key;
  }
  EXPECT_EQ(config->look.titleTextSize, 44);
  EXPECT_EQ(config->look.bodyTextSize, 30);
  EXPECT_EQ(config->look.smallTextSize, 24);
  // Vectors compare element by element, so the order of the atlases counts as well as their names.
  EXPECT_EQ(config->loadAtlasStr, (std::vector<std::string>{"Atlas_UI_Common", "Atlas_InGame", "Atlas_UI_Flag",
                                                            "Atlas_UI_Weapon", "Atlas_UI_Bg"}));
  // The templates read at start are shipped, whole: the bag screen above all.
  EXPECT_NE(
      std::find(config->preloadTemplates.begin(), config->preloadTemplates.end(), "UI/Component/MergeInventoryPanel"),
      config->preloadTemplates.end());
  for (const std::string& address : config->preloadTemplates) {
    EXPECT_TRUE(engine.assets().PreloadTemplate(address)) << address;
  }
  // The same capture as before, now also covering the colour lookups and the preloading of
  // templates.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // The first two keys are read from the config's own fields, so this also checks that those
  // fields name a colour other than white.
  for (const char* key : {config->EquipSuccessColor.c_str(), config->EquipFailedColor.c_str(), "BgColor_Grade_Rare",
                          "BgColor_Grade_Epic", "BgColor_Grade_Legendary"}) {
    EXPECT_NE(config->GetImageColor(key), engine::Color::White()) << key << " should have its own colour";
  }
}

TEST_F(ShippedData, ConfigLoadsItsStartUpAtlases) {
  LogCapture log;
  test::RunCreate<Config>(engine);
  Config* config = Config::Instance();
  ASSERT_NE(config, nullptr);
  bool complete = false;
  config->ReLoad(false, [&] { complete = true; });
  // Stops at the first frame after completion. The limit of five turns a load that never finishes
  // into a failed expectation instead of an endless loop.
  for (int i = 0; i < 5 && !complete; ++i) engine.StepFrame(1.0 / 60.0);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(config->IsLoadComplete());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  const std::pair<int, int> milestoneIcons[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 2}, {1, 3}};
  for (const auto& [type, index] : milestoneIcons) {
    // Asked for only after the load has completed, since the icons are looked up once the atlases
    // are in.
    EXPECT_NE(config->GetMileStoneImg(type, index), nullptr) << "milestone icon of type " << type << " index " << index;
  }
}

TEST_F(ShippedData, ConfigTintsSlowedAndPoisonedEnemies) {
  test::RunCreate<Config>(engine);
  const Config* config = Config::Instance();
  ASSERT_NE(config, nullptr);
  const engine::Color normal = config->DefaultMat.GetColor("_Color");
  const engine::Color slowed = config->SlowColdMat.GetColor("_Color");
  const engine::Color poisoned = config->PoisonMat.GetColor("_Color");
  EXPECT_EQ(normal, engine::Color::White()) << "an enemy back to normal is drawn untinted";
  EXPECT_NE(slowed, normal);
  EXPECT_NE(poisoned, normal);
  // Together with the two checks above this makes the three colours differ pairwise; each could
  // differ from white and still match the other.
  EXPECT_NE(slowed, poisoned) << "slowed and poisoned enemies are told apart";
}

TEST_F(ShippedData, TheTextIsDrawnWithTheFallbackOrderConfigSets) {
  LogCapture log;
  test::RunCreate<Config>(engine);
  Config* config = Config::Instance();
  ASSERT_NE(config, nullptr);
  // Reads the engine's font chain anew at each call, so the comparisons after the language change
  // see the current order.
  auto chain = [this] {
    std::vector<std::string> names;
    for (const auto& face : engine.Service<engine::Fonts>().chain()) names.push_back(face.name);
    return names;
  };
  EXPECT_EQ(chain(), config->mainfont.fallbacks) << "each name Config gives is a face of the font list";
  config->UpdateFallbackOrder(Config::Language::ja);
  EXPECT_EQ(chain(), config->mainfont.fallbacks);
  // The comparison above would also hold if neither list had changed, so this pins the actual
  // order. at(1) is the second face and throws if the chain is shorter, where [] would be
  // undefined.
  EXPECT_EQ(chain().at(1), "Noto Sans CJK JP") << "a Japanese player's kanji come from the Japanese face";
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(ShippedData, MaterialsHoldTheKeysTheEffectsAskFor) {
  test::RunCreate<Materials>(engine);
  ASSERT_NE(Materials::Instance(), nullptr);
  for (const char* key : {"effectGetCash", "effectGetCashEvent", "GrayScaleFacility"}) {
    EXPECT_NE(Materials::Instance()->GetMaterial(key), nullptr) << key;
  }
}

TEST_F(ShippedData, SoundPlayerAssetIsReadableJson) {
  // Checks only that the file exists and parses; its contents are not looked at.
  EXPECT_NE(engine.assets().ReadJson(engine.assets().PathOf("data", "SoundPlayer", ".json")), nullptr);
}

}  // namespace
}  // namespace Quorvane
