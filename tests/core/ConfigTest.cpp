/*
 * Checks that Config and Materials are read correctly from JSON, and what is left when the JSON is
 * bad. Most tests pass a text to LoadConfig, which writes it, starts an engine and runs creation
 * to its end, then query the instance. Some faults fail the whole asset and leave no instance,
 * while an unset look size is only logged. The rest cover font order, creation spread over frames,
 * and the conversion between enum values and stored names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config.h"
#include "core/Materials.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using Language = Config::Language;

// Shared valid asset. A font's country may be a name or a number, and both forms appear; the
// number belongs to the TC entry, which the fallback test reaches through Language::tw.
const char* kConfig = R"({
  "mainfont": { "name": "Main", "fallbacks": ["Main", "KR", "JP", "TC"] },
  "_fontDefines": [ { "country": "ja", "font": "JP" }, { "country": 6, "font": "TC" }, { "country": "ko", "font": "KR" } ],
  "_textColorDefines": [ { "key_string": "TextColor_Red", "color": "#FF0000" } ],
  "_eventTextColorDefines": [ { "key_string": "TextColor_Event", "color": "#00FF00" } ],
  "_imageColorDefines": [
    { "key_string": "BgColor_Grade_Rare", "color": "#0000FF" },
    { "key_string": "BgColor_Grade_Epic", "color": "#FF00FF" },
    { "key_string": "BgColor_Grade_Legendary", "color": "#FFFF0080" }
  ],
  "loadAtlasStr": ["Atlas_UI_Common"],
  "look": { "titleTextSize": 44, "bodyTextSize": 30, "smallTextSize": 24, "margin": 24, "buttonMinHeight": 96 }
})";

class ConfigAsset : public ::testing::Test {
 protected:
  // Returns null when creation failed, so callers assert on the result before using it.
  // make_unique builds the new engine before the assignment destroys the old one, so a second call
  // within a test must reset running first.
  Config* LoadConfig(const std::string& json, int completionFrames = 0) {
    dir.Write("data/Config.json", json);
    running = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), completionFrames});
    test::RunCreate<Config>(*running);
    return Config::Instance();
  }

  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> running;
};

TEST_F(ConfigAsset, ColoursByKeyWithWhiteForAnUnknownKey) {
  Config* config = LoadConfig(kConfig);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->GetTextColor("TextColor_Red"), Color(1, 0, 0, 1));
  EXPECT_EQ(config->GetTextColor("TextColor_Event"), Color(0, 1, 0, 1)) << "event colours join the text colours";
  EXPECT_EQ(config->GetTextColor("TextColor_Nope"), Color::White());
  // The key exists among the text colours, so white here shows that the lookup does not cross
  // over.
  EXPECT_EQ(config->GetImageColor("TextColor_Red"), Color::White()) << "text and image colours are apart";
  EXPECT_EQ(config->GetImageColor("BgColor_Grade_Rare"), Color(0, 0, 1, 1));
}

TEST_F(ConfigAsset, GradeColoursForGradesOneToThreeAndWhiteOtherwise) {
  Config* config = LoadConfig(kConfig);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->WeaponGradeColor(1), Color(0, 0, 1, 1));
  EXPECT_EQ(config->WeaponGradeColor(2), Color(1, 0, 1, 1));
  // The colour is #FFFF0080, whose last pair is alpha: hex 80 is 128, hence 128/255. Grades 0 and
  // 4 below are the nearest values outside the range.
  EXPECT_EQ(config->GetCardGradeImg(3), Color(1, 1, 0, 128.0f / 255.0f));
  EXPECT_EQ(config->WeaponGradeColor(0), Color::White());
  EXPECT_EQ(config->GetCardGradeImg(4), Color::White());
}

TEST_F(ConfigAsset, FallbackOrderMovesTheJapaneseOrTaiwaneseFontBehindTheFirstName) {
  Config* config = LoadConfig(kConfig);
  ASSERT_NE(config, nullptr);
  config->UpdateFallbackOrder(Language::en);
  config->UpdateFallbackOrder(Language::ko);  // only ja and tw are handled
  EXPECT_EQ(config->mainfont.fallbacks, (std::vector<std::string>{"Main", "KR", "JP", "TC"}));
  // Calls build on each other. JP moves from third to second place and KR slides back; tw then
  // puts TC second in that new list, giving Main, TC, JP, KR. The fonts not moved keep their
  // relative order.
  config->UpdateFallbackOrder(Language::ja);
  EXPECT_EQ(config->mainfont.fallbacks, (std::vector<std::string>{"Main", "JP", "KR", "TC"}));
  config->UpdateFallbackOrder(Language::tw);
  EXPECT_EQ(config->mainfont.fallbacks, (std::vector<std::string>{"Main", "TC", "JP", "KR"}));
  config->UpdateFallbackOrder(Language::en);
  EXPECT_EQ(config->mainfont.fallbacks, (std::vector<std::string>{"Main", "TC", "JP", "KR"}))
      << "another language keeps the order set before";
}

TEST_F(ConfigAsset, InstanceIsNullUntilCreateHasFinishedAndReadingItStartsNoLoad) {
  dir.Write("data/Config.json", kConfig);
  // A local engine instead of LoadConfig, which would run creation to its end and hide the states
  // in between.
  engine::Engine local(engine::EngineOptions{dir.str(), 2});
  EXPECT_EQ(Config::Instance(), nullptr);
  EXPECT_FALSE(Config::IsCreate());
  EXPECT_EQ(local.assets().PendingCount(), 0u);

  auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
  engine::RoutineHandle create = owner->StartRoutine(Config::Create());
  EXPECT_EQ(Config::Instance(), nullptr) << "the load completes a few frames later";
  // Bounded at five frames, so a load that does not finish fails the next check instead of hanging
  // the test.
  for (int i = 0; i < 5 && create.IsRunning(); ++i) local.StepFrame(1.0 / 60.0);
  EXPECT_FALSE(create.IsRunning());
  ASSERT_TRUE(Config::IsCreate());
  EXPECT_EQ(Config::Instance()->GetTextColor("TextColor_Red"), Color(1, 0, 0, 1)) << "Load ran after the read";
}

TEST_F(ConfigAsset, ABrokenAssetLeavesNoInstanceAndSaysWhy) {
  LogCapture log;
  // One unreadable colour rejects the entire asset, not just its own entry.
  EXPECT_EQ(LoadConfig(R"({"_textColorDefines": [ { "key_string": "X", "color": "red" } ]})"), nullptr);
  EXPECT_FALSE(Config::IsCreate());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/data/Config.json could not be loaded"));
}

TEST_F(ConfigAsset, AnUnsetLookSizeIsReported) {
  LogCapture log;
  // The sizes left out stay 0 and are reported, but unlike a bad colour they do not prevent the
  // instance.
  ASSERT_NE(LoadConfig(R"({"look": {"titleTextSize": 44}})"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "look.bodyTextSize is 0"));
}

TEST_F(ConfigAsset, EnemyMaterialsAreReadAndABrokenOneFailsTheAsset) {
  std::string json = kConfig;
  // The last brace closes the root object, so text inserted before it adds top-level fields; the
  // leading comma separates them from "look".
  json.insert(json.rfind('}'),
              R"(, "SlowColdMat": {"name": "Cold", "colors": {"_Color": "#4FC3F7"}, "floats": {"_Amount": 0.5}},
    "PoisonMat": {"name": "Poison"})");
  Config* config = LoadConfig(json);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->SlowColdMat.name, "Cold");
  EXPECT_NE(config->SlowColdMat.GetColor("_Color"), Color::White());
  EXPECT_FLOAT_EQ(config->SlowColdMat.GetFloat("_Amount"), 0.5f);
  EXPECT_EQ(config->PoisonMat.name, "Poison");
  EXPECT_EQ(config->DefaultMat.name, "") << "an unauthored material is the default sprite material";

  running.reset();  // one engine at a time
  LogCapture log;
  EXPECT_EQ(LoadConfig(R"({"DefaultMat": {"name": "X", "shader": "Sprites"}})"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown material field 'shader'"));
}

TEST(ConfigNames, CountersAndRecordsUseTheirExactStoredNames) {
  // The spelling is part of the stored key, so correcting it would no longer match existing
  // records.
  EXPECT_EQ(Config::NameOf(Config::RecordCountKeys::InGmaeAdsRewardCount), "InGmaeAdsRewardCount");
  EXPECT_EQ(Config::NameOf(Config::RecordCountKeys::FirstMergeWeapon), "FirstMergeWeapon");
  EXPECT_EQ(Config::ParseRecordCountKeys("StagePackageShow"), Config::RecordCountKeys::StagePackageShow);
  EXPECT_EQ(Config::ParseRecordCountKeys("stagepackageshow"), std::nullopt) << "stored keys match exactly";
  // A round trip through the name fails if a value has no name of its own or shares one with
  // another value.
  for (int i = 0; i <= 20; ++i) {
    const auto key = static_cast<Config::RecordCountKeys>(i);
    EXPECT_EQ(Config::ParseRecordCountKeys(Config::NameOf(key)), key);
  }
  EXPECT_EQ(Config::NameOf(Config::RecordKeys::EventStagePlayTime), "EventStagePlayTime");
  EXPECT_EQ(Config::ParseRecordKeys("Init"), Config::RecordKeys::Init);
  // A value without a name comes back as its number in text form.
  EXPECT_EQ(Config::NameOf(static_cast<Config::RecordKeys>(7)), "7");
}

TEST(MaterialsAsset, FindsMaterialsByKeyAndNullForAnUnknownOne) {
  engine::test::TempDir dir;
  dir.Write("data/Materials.json", R"({"materialDatas": [
      {"materialKey": "effectGetCash", "material": {"name": "Coin", "colors": {"_Color": "#FFD54F"}}},
      {"materialKey": "GrayScaleFacility", "material": {"name": "Gray", "floats": {"_GrayAmount": 1}}}]})");
  engine::Engine engine(engine::EngineOptions{dir.str(), 0});
  test::RunCreate<Materials>(engine);
  ASSERT_NE(Materials::Instance(), nullptr);
  const engine::Material* coin = Materials::Instance()->GetMaterial("effectGetCash");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_TRUE(coin->HasColor("_Color"));
  EXPECT_FLOAT_EQ(Materials::Instance()->GetMaterial("GrayScaleFacility")->GetFloat("_GrayAmount"), 1.0f);
  // Begins with the existing key "effectGetCash", so null shows that the whole key must match, not
  // a prefix.
  EXPECT_EQ(Materials::Instance()->GetMaterial("effectGetCashEvent"), nullptr);
}

}  // namespace
}  // namespace Quorvane
