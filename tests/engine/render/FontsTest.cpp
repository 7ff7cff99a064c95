#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"
#include "tests/engine/support/TempAssets.h"

namespace engine {
namespace {

TEST(FontsTest, GameFontListHasTheMainFontThenTheCjkFallback) {
  Engine engine;
  LogCapture log;
  const auto& chain = engine.Service<Fonts>().chain();
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].name, "DejaVu Sans");
  EXPECT_EQ(chain[1].name, "Noto Sans CJK");
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST(FontsTest, RelativePathsAreUnderTheAssetsFolderAndMissingFilesAreLeftOut) {
  test::TempDir dir;
  dir.Write("fonts/Mine.ttf", "not really a font, but a file");
  dir.Write("settings/fonts.json", R"({
    "main": { "name": "Gone", "path": "/no/such/font.ttf" },
    "fallbacks": [ { "path": "fonts/Mine.ttf", "index": 2 } ] })");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  const auto& chain = engine.Service<Fonts>().chain();
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0].path, (dir.path() / "fonts/Mine.ttf").string());
  EXPECT_EQ(chain[0].name, "Mine.ttf") << "the file name stands in for a missing name";
  EXPECT_EQ(chain[0].index, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "font 'Gone' not found"));
}

TEST(FontsTest, BrokenSettingsAreReportedAndGiveNoFonts) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "main": )", "malformed JSON"},
      {R"({ "fallbacks": [] })", "no \"main\" font"},
      {R"({ "main": { "name": "x" } })", "needs a \"path\""},
      {R"({ "main": { "path": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "index": -1 } })", "index must be"},
  };
  for (const auto& [text, logged] : cases) {
    test::TempDir dir;
    dir.Write("settings/fonts.json", text);
    Engine engine(EngineOptions{dir.str(), 0});
    LogCapture log;
    EXPECT_TRUE(engine.Service<Fonts>().chain().empty()) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << text;
  }
}

}  // namespace
}  // namespace engine
