/*
 * Checks sprite atlases read from JSON files: defaults and overrides, bad input, loading at once
 * or on a later frame, and sprites named in templates. The fixture writes a good atlas into a
 * temporary assets folder and starts an engine on it. Other tests add files to the same folder
 * while the engine runs, under fresh names, because loaded atlases and templates are kept. Broken
 * input is judged by the returned pointer together with the logged reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteAtlases.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// The two sprites split the defaults between them: icon_gem takes its size and pixelsPerUnit from
// there, btn_bg its shape and colour.
const char* kGoodAtlas = R"({
  "defaults": { "size": [48, 32], "shape": "rounded", "color": "#2E2A4A", "pixelsPerUnit": 50 },
  "sprites": [
    { "name": "icon_gem", "shape": "diamond", "color": "#4FC3F7" },
    { "name": "btn_bg", "size": [300, 96], "label": "OK", "pixelsPerUnit": 100 }
  ]
})";

class SpriteAtlasesTest : public ::testing::Test {
 protected:
  // Prepare runs while the engine's options are being built, so the atlas file is on disk before
  // the engine starts. The derived async fixture passes 1 frame instead of 0 to delay completion
  // of asynchronous loads.
  explicit SpriteAtlasesTest(int completionFrames = 0) : engine(EngineOptions{Prepare(), completionFrames}) {}
  std::string Prepare() {
    dir.Write("atlases/Atlas_Test.json", kGoodAtlas);
    return dir.str();
  }
  SpriteAtlases& atlases() { return engine.Service<SpriteAtlases>(); }

  // Must stay above the engine: Prepare uses it during the engine's construction, and in the
  // reverse order of destruction the folder outlives the engine.
  test::TempDir dir;
  Engine engine;
};

TEST_F(SpriteAtlasesTest, SpritesTakeTheirOwnValuesOverTheFileDefaults) {
  const SpriteAtlas* atlas = atlases().Load("Atlas_Test");
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(atlases().IsLoaded("Atlas_Test"));
  EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"icon_gem", "btn_bg"}));

  const Sprite* gem = atlases().GetSprite("Atlas_Test", "icon_gem");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->atlas, "Atlas_Test");
  EXPECT_EQ(gem->shape, SpriteShape::Diamond);
  EXPECT_EQ(gem->size, Vec2(48, 32)) << "size comes from the defaults";
  EXPECT_FLOAT_EQ(gem->pixelsPerUnit, 50);
  Color expected;
  ASSERT_TRUE(Color::FromHex("#4FC3F7", expected));
  EXPECT_EQ(gem->color, expected);
  EXPECT_EQ(gem->label, "");

  const Sprite* button = atlases().GetSprite("Atlas_Test", "btn_bg");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->shape, SpriteShape::RoundedRect);
  EXPECT_EQ(button->size, Vec2(300, 96));
  EXPECT_EQ(button->label, "OK");
  // Bounds are in world units: 300 / 100 = 3 wide and 96 / 100 = 0.96 high.
  EXPECT_EQ(button->boundsSize(), Vec2(3, 0.96f));
}

TEST_F(SpriteAtlasesTest, LoadingTwiceGivesTheSameSprites) {
  const Sprite* first = atlases().Load("Atlas_Test")->GetSprite("icon_gem");
  // Comparing pointers shows that the second load hands back the kept atlas. Renderers hold plain
  // sprite pointers, so a reload that rebuilt the sprites would leave them dangling.
  EXPECT_EQ(atlases().Load("Atlas_Test")->GetSprite("icon_gem"), first);
}

TEST_F(SpriteAtlasesTest, MissingSpriteIsNullAndUnloadedAtlasWarnsOnce) {
  atlases().Load("Atlas_Test");
  EXPECT_EQ(atlases().GetSprite("Atlas_Test", "no_such_sprite"), nullptr);
  // Capture starts after the lookup in the loaded atlas, so the count covers the unloaded one
  // alone: two lookups, one warning.
  LogCapture log;
  EXPECT_EQ(atlases().GetSprite("Atlas_Other", "icon"), nullptr);
  EXPECT_EQ(atlases().GetSprite("Atlas_Other", "icon"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Atlas_Other"));
  EXPECT_FALSE(atlases().IsLoaded("Atlas_Other")) << "GetSprite never reads a file";
}

struct BrokenFile {
  const char* label;
  const char* text;  // null: no file at all
  const char* logged;
};

TEST_F(SpriteAtlasesTest, UnusableFilesGiveNullWithTheReason) {
  const BrokenFile cases[] = {
      {"missing", nullptr, "no file"},
      {"malformed", R"({ "sprites": [ { "name": "a", )", "malformed JSON"},
      {"not an object", R"([1, 2])", "must be a JSON object"},
      {"no sprite list", R"({ "defaults": {} })", "needs a \"sprites\" list"},
  };
  for (const BrokenFile& c : cases) {
    // The difference of the addresses is the index of the case, which works because c is a
    // reference into the array. A copy would break it. Each case thus gets a file name of its own.
    const std::string name = std::string("Atlas_Broken_") + std::to_string(&c - cases);
    if (c.text) dir.Write("atlases/" + name + ".json", c.text);
    LogCapture log;
    EXPECT_EQ(atlases().Load(name), nullptr) << c.label;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.label;
    // A failed load logs twice: the reason, and a line that names the atlas.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "atlas '" + name + "' could not be loaded")) << c.label;
    EXPECT_FALSE(atlases().IsLoaded(name)) << c.label;
  }
}

struct BadSprite {
  const char* entry;
  const char* logged;
};

TEST_F(SpriteAtlasesTest, BadSpriteIsSkippedAndTheRestOfTheAtlasLoads) {
  const BadSprite cases[] = {
      {R"({ "name": "bad", "shape": "hexagon" })", "sprite 'bad': shape must be one of"},
      {R"({ "name": "bad", "color": "blue" })", "sprite 'bad': color must be"},
      {R"({ "name": "bad", "size": [10, -4] })", "sprite 'bad': size must be positive"},
      {R"({ "name": "bad", "size": [10] })", "sprite 'bad': size must be [width, height]"},
      {R"({ "name": "bad", "pixelsPerUnit": 0 })", "sprite 'bad': pixelsPerUnit must be a positive number"},
      {R"({ "name": "bad", "label": 7 })", "sprite 'bad': label must be a text"},
      {R"({ "shape": "circle" })", "needs a non-empty \"name\""},
      {R"({ "name": "a/b" })", "may not hold '/'"},
      {R"("just text")", "not an object"},
  };
  for (const BadSprite& c : cases) {
    const std::string name = std::string("Atlas_Bad_") + std::to_string(&c - cases);
    // The bad entry goes before the good one, so a loader that stopped at the first error would
    // lose "good" and fail.
    dir.Write("atlases/" + name + ".json", std::string(R"({ "sprites": [ )") + c.entry + R"(, { "name": "good" } ] })");
    LogCapture log;
    const SpriteAtlas* atlas = atlases().Load(name);
    ASSERT_NE(atlas, nullptr) << c.entry;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.entry;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "skipped")) << c.entry;
    EXPECT_EQ(atlas->spriteNames(), std::vector<std::string>{"good"}) << c.entry;
  }
}

TEST_F(SpriteAtlasesTest, DuplicateNameKeepsTheFirstAndUnknownKeysAreReported) {
  dir.Write("atlases/Atlas_Dup.json", R"({ "sprites": [
    { "name": "icon", "color": "#FF0000" }, { "name": "icon", "color": "#00FF00" },
    { "name": "other", "colour": "#00FF00" } ] })");
  LogCapture log;
  const SpriteAtlas* atlas = atlases().Load("Atlas_Dup");
  ASSERT_NE(atlas, nullptr);
  // The first definition was red and the second green, so red shows that the later one was
  // dropped.
  EXPECT_EQ(atlas->GetSprite("icon")->color, Color(1, 0, 0, 1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprite 'icon': defined twice"));
  // An unknown key is reported but does not cost the sprite, unlike a known key with a bad value.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprite 'other': unknown key 'colour' ignored"));
  EXPECT_NE(atlas->GetSprite("other"), nullptr);
}

class SpriteAtlasesAsyncTest : public SpriteAtlasesTest {
 protected:
  SpriteAtlasesAsyncTest() : SpriteAtlasesTest(1) {}
};

TEST_F(SpriteAtlasesAsyncTest, LoadAsyncCompletesOnALaterFrame) {
  const SpriteAtlas* got = nullptr;
  int calls = 0;
  atlases().LoadAsync("Atlas_Test", [&](const SpriteAtlas* a) {
    got = a;
    ++calls;
  });
  // The call has returned and nothing is loaded yet. The callback runs inside StepFrame.
  EXPECT_FALSE(atlases().IsLoaded("Atlas_Test"));
  engine.StepFrame(0.016);
  ASSERT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->name(), "Atlas_Test");

  // Starts as a non-null pointer, so the null checked below proves that the callback ran and was
  // given null.
  const SpriteAtlas* missing = got;
  atlases().LoadAsync("Atlas_Missing", [&](const SpriteAtlas* a) { missing = a; });
  engine.StepFrame(0.016);
  EXPECT_EQ(missing, nullptr);
}

TEST_F(SpriteAtlasesAsyncTest, RequestWithoutHandlerLoadsAsynchronously) {
  const SpriteAtlas* got = nullptr;
  atlases().Request("Atlas_Test", [&](const SpriteAtlas* a) { got = a; });
  // Still null right after the call, while the second request further down is answered before
  // Request returns. Callers must cope with both timings.
  EXPECT_EQ(got, nullptr);
  engine.StepFrame(0.016);
  ASSERT_NE(got, nullptr);

  const SpriteAtlas* again = nullptr;
  atlases().Request("Atlas_Test", [&](const SpriteAtlas* a) { again = a; });
  EXPECT_EQ(again, got) << "a loaded atlas is handed over at once";
}

TEST_F(SpriteAtlasesAsyncTest, RequestHandlerIsAskedOnlyForAtlasesNotLoaded) {
  std::vector<std::string> asked;
  std::vector<SpriteAtlases::AtlasCallback> waiting;
  // The callback arrives by value, so the handler may keep it and call it long after it has
  // returned.
  atlases().SetRequestHandler([&](const std::string& name, SpriteAtlases::AtlasCallback deliver) {
    asked.push_back(name);
    waiting.push_back(std::move(deliver));
  });
  const SpriteAtlas* got = nullptr;
  atlases().Request("Atlas_Test", [&](const SpriteAtlas* a) { got = a; });
  ASSERT_EQ(asked, std::vector<std::string>{"Atlas_Test"});
  engine.StepFrame(0.016);
  EXPECT_EQ(got, nullptr) << "nothing arrives until the handler delivers";

  // The handler's side does the loading and then passes the atlas to the stored callback. That
  // Load also marks the atlas as loaded, which is why the next request skips the handler.
  waiting.front()(atlases().Load("Atlas_Test"));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->name(), "Atlas_Test");

  atlases().Request("Atlas_Test", [](const SpriteAtlas*) {});
  EXPECT_EQ(asked.size(), 1u) << "a loaded atlas does not go through the handler";
}

// ---- sprites in templates ----

class SpriteFieldTest : public SpriteAtlasesTest {
 protected:
  // Each call writes a new template: the asset cache keeps a file's first text.
  GameObject* Build(const std::string& spriteJson) {
    // Counts up before use, so the first template is Thing1, and built_ still holds the latest
    // number after the call for tests that check the message.
    const std::string address = "Thing" + std::to_string(++built_);
    // The sprite value is pasted in as raw JSON. Callers bring their own quotes for a text and
    // leave them off for null or a number.
    dir.Write("templates/" + address + ".json", R"({ "name": "Thing", "components": [
      { "type": "SpriteRenderer", "sprite": )" + spriteJson +
                                                    R"( } ] })");
    return engine.assets().Instantiate(address);
  }
  int built_ = 0;
};

TEST_F(SpriteFieldTest, TemplateSpriteLoadsItsAtlasOnDemand) {
  ASSERT_FALSE(atlases().IsLoaded("Atlas_Test"));
  std::vector<std::string> told;
  // The handler ignores its callback and the sprite is still there afterwards: a template loads
  // the atlas itself and does not wait for the handler to deliver.
  atlases().SetRequestHandler([&](const std::string& name, SpriteAtlases::AtlasCallback) { told.push_back(name); });
  GameObject* thing = Build(R"("Atlas_Test/icon_gem")");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->GetComponent<SpriteRenderer>()->sprite, atlases().GetSprite("Atlas_Test", "icon_gem"));
  EXPECT_EQ(told, std::vector<std::string>{"Atlas_Test"}) << "the game hears of atlases loaded by templates";
}

TEST_F(SpriteFieldTest, EmptyOrNullSpriteIsNone) {
  // An empty text means no sprite and is no error, while a text with just one of the two parts
  // fails the load.
  for (const char* none : {R"("")", "null"}) {
    GameObject* thing = Build(none);
    ASSERT_NE(thing, nullptr) << none;
    EXPECT_EQ(thing->GetComponent<SpriteRenderer>()->sprite, nullptr) << none;
  }
}

TEST_F(SpriteFieldTest, BadSpriteTextFailsTheLoadNamingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("Atlas_Nowhere/icon")", "unknown atlas 'Atlas_Nowhere'"},
      {R"("Atlas_Test/no_icon")", "atlas 'Atlas_Test' has no sprite 'no_icon'"},
      {R"("icon_gem")", "must be written \"Atlas/sprite\""},
      {R"("Atlas_Test/")", "must be written \"Atlas/sprite\""},
      {"12", "expected a sprite"},
  };
  for (const auto& [text, logged] : cases) {
    LogCapture log;
    // One bad sprite reference fails the whole template. This is stricter than an atlas file,
    // where a bad sprite is skipped.
    EXPECT_EQ(Build(text), nullptr) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, logged)) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thing" + std::to_string(built_) + ".json"))
        << text << ": the message names the template";
  }
}

// ---- the game's own atlases ----

TEST(GameAtlasesTest, EveryGameAtlasLoadsWithoutErrors) {
  Engine engine;  // the game's assets folder
  LogCapture log;
  for (const char* name : {"Atlas_UI_Common", "Atlas_InGame", "Atlas_UI_Flag", "Atlas_UI_Weapon", "Atlas_UI_Bg"}) {
    const SpriteAtlas* atlas = engine.Service<SpriteAtlases>().Load(name);
    ASSERT_NE(atlas, nullptr) << name;
    EXPECT_GT(atlas->spriteCount(), 0u) << name;
  }
  // Skipped sprites, duplicate names and unknown keys are logged as errors, so a count of zero
  // means that no entry was dropped or partly ignored.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace engine
