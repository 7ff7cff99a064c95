/*
 * Checks how the font service turns settings/fonts.json into a chain of faces, main font first and
 * fallbacks after it. Most tests write their own settings into a temporary folder and start an
 * engine on it, then read the chain and the log. The first test uses the game's own settings, so
 * it needs those fonts installed on the machine that runs it.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

std::vector<std::string> Names(const std::vector<FontFace>& chain) {
  std::vector<std::string> names;
  for (const auto& face : chain) names.push_back(face.name);
  return names;
}

TEST(FontsTest, GameFontListHasTheMainFontThenACjkFaceForEachScript) {
  Engine engine;
  LogCapture log;
  const auto& chain = engine.Service<Fonts>().chain();
  EXPECT_EQ(Names(chain), (std::vector<std::string>{"DejaVu Sans", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                                    "Noto Sans CJK JP", "Noto Sans CJK TC"}));
  // A face whose file is missing would be left out with a warning, so a silent log backs up the
  // list above.
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST(FontsTest, TheFallbackOrderIsSetByNameAndTheMainFontStaysFirst) {
  test::TempDir dir;
  // The faces differ in name alone and share one existing file, so none is dropped for a missing
  // path and the order is the one thing under test.
  const std::string face = R"({ "name": "%s", "path": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" })";
  auto named = [&](const std::string& name) {
    std::string text = face;
    return text.replace(text.find("%s"), 2, name);
  };
  dir.Write("settings/fonts.json", "{ \"main\": " + named("Main") + ", \"fallbacks\": [" + named("A") + ", " +
                                       named("B") + ", " + named("C") + "] }");
  struct Case {
    const char* name;
    std::vector<std::string> order;
    std::vector<std::string> chain;
  };
  // Named faces come first in the order given, then the rest in settings order. With {"B", "Main"}
  // the main font still leads, B follows, and A and C close the chain.
  const Case cases[] = {
      {"as the settings", {"Main", "A", "B", "C"}, {"Main", "A", "B", "C"}},
      {"reordered", {"Main", "C", "A", "B"}, {"Main", "C", "A", "B"}},
      {"the main font named last", {"B", "Main"}, {"Main", "B", "A", "C"}},
      {"faces left out keep their order", {"C"}, {"Main", "C", "A", "B"}},
      {"an unknown name is passed over", {"Other", "B"}, {"Main", "B", "A", "C"}},
  };
  for (const Case& c : cases) {
    Engine engine(EngineOptions{dir.str(), 0});
    Fonts& fonts = engine.Service<Fonts>();
    LogCapture log;
    fonts.SetFallbackOrder(c.order);  // before the chain is read, as the game's settings load first
    EXPECT_EQ(Names(fonts.chain()), c.chain) << c.name;
    // The last case is the one that starts with "Other", and its unknown name costs one warning.
    // Leaving out known faces costs none.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.order.front() == "Other" ? 1u : 0u) << c.name;
  }

  Engine engine(EngineOptions{dir.str(), 0});
  Fonts& fonts = engine.Service<Fonts>();
  EXPECT_EQ(Names(fonts.chain()), (std::vector<std::string>{"Main", "A", "B", "C"}));
  const uint64_t before = fonts.revision();
  // C is not named, so it is added at the end and the chain comes out as Main, A, B, C again. The
  // revision follows the resulting chain and not the list passed in.
  fonts.SetFallbackOrder({"Main", "A", "B"});
  EXPECT_EQ(fonts.revision(), before) << "the same order changes nothing";
  fonts.SetFallbackOrder({"Main", "B", "A"});
  EXPECT_NE(fonts.revision(), before) << "a renderer must learn that the order changed";
  EXPECT_EQ(Names(fonts.chain()), (std::vector<std::string>{"Main", "B", "A", "C"}));
}

TEST(FontsTest, RelativePathsAreUnderTheAssetsFolderAndMissingFilesAreLeftOut) {
  test::TempDir dir;
  dir.Write("fonts/Mine.ttf", "not really a font, but a file");
  dir.Write("settings/fonts.json", R"({
    "main": { "name": "Gone", "path": "/no/such/font.ttf" },
    "fallbacks": [ { "path": "fonts/Mine.ttf", "index": 2 } ] })");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  // The main font's file does not exist, so the chain holds just the fallback. The first entry is
  // therefore the main font only when that font was found.
  const auto& chain = engine.Service<Fonts>().chain();
  ASSERT_EQ(chain.size(), 1u);
  // The text in the file is no font, yet the face is kept: building the chain asks whether the
  // file exists and does not parse it.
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
