/*
 * Feeds the JSON parser, and the loaders built on it, numbers too large to store and nesting too
 * deep to follow, and checks that each ends in an ordinary failure with a reason. The first test
 * calls the parser directly and looks at the reason it hands back. The others write a file into a
 * temporary assets folder, start an engine on that folder, capture the log and then load by
 * address, so they see the null result and the logged error that a caller would get.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteAtlases.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// Nested(2) gives "[[]]", so the argument is the depth the parser has to track.
std::string Nested(int levels) { return std::string(static_cast<size_t>(levels), '[') + std::string(levels, ']'); }

// A template whose objects form one chain of children, each level two JSON levels deep.
std::string ChildChain(int objects) {
  // Two objects give {"name": "Link", "children": [{"name": "Link", "children": []}]}: the second
  // loop closes the array and the object that each pass of the first loop opened.
  std::string text;
  for (int i = 0; i < objects; ++i) text += R"({"name": "Link", "children": [)";
  for (int i = 0; i < objects; ++i) text += "]}";
  return text;
}

TEST(JsonReader, GivesTheValueOrSaysWhyWithoutThrowing) {
  struct Case {
    const char* name;
    std::string text;
    const char* why;  // nullptr: parses
  };
  // The two limit cases pin the boundary from both sides: kMaxDepth levels parse and one more
  // fails. The 200000 case guards the stack, which a parser recursing once per level without a
  // limit could exhaust. 1e999 lies beyond the largest double, about 1.8e308, and the byte 0xFF
  // occurs nowhere in valid UTF-8.
  const Case cases[] = {
      {"object", R"({"a": [1, 2.5, "x"]})", nullptr},
      {"nesting at the limit", Nested(JsonReader::kMaxDepth), nullptr},
      {"nesting past the limit", Nested(JsonReader::kMaxDepth + 1), "nest deeper than 256 levels"},
      {"very deep nesting", Nested(200000), "nest deeper than 256 levels"},
      {"number too large for a double", R"({"cost": 1e999})", "number overflow"},
      {"negative number too large", "[-1e400]", "number overflow"},
      {"malformed", R"({"a": )", "malformed JSON"},
      {"invalid UTF-8 in a text", "[\"\xFF\"]", "malformed JSON"},
      {"empty", "", "malformed JSON"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a reason left by an earlier case cannot satisfy a later one.
    std::string why;
    const auto parsed = JsonReader::Parse(c.text, why);
    if (c.why == nullptr) {
      EXPECT_TRUE(parsed.has_value()) << c.name << ": " << why;
    } else {
      EXPECT_FALSE(parsed.has_value()) << c.name;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
  }
}

class Settings : public DataAsset {
 public:
  std::vector<std::vector<int>> values;
  void Bind(Fields& f) override { f("values", values); }
};

// Each kind of authored JSON file fails its load softly, naming the file, for either fault.
TEST(JsonFileFaults, ATooLargeNumberOrDeepNestingFailsTheLoadAndNamesTheFile) {
  struct Kind {
    const char* name;
    const char* file;  // under the assets folder
    std::string deep;  // a deeply nested but otherwise well-formed file of this kind
    // Hides how each loader signals failure: a null pointer, a null scene in the callback, or an
    // empty font chain.
    std::function<bool(Engine&)> loads;
  };
  const Kind kinds[] = {
      {"template", "templates/Chain.json", ChildChain(100000),
       [](Engine& e) { return e.assets().Instantiate("Chain") != nullptr; }},
      {"scene", "scenes/Chain.json", R"({"objects": [)" + ChildChain(100000) + "]}",
       [](Engine& e) {
         Scene* loaded = nullptr;
         e.scenes().LoadSceneAsync("Chain", LoadSceneMode::Additive, [&](Scene* s) { loaded = s; });
         return loaded != nullptr;
       }},
      {"data asset", "data/Settings.json", R"({"values": )" + Nested(100000) + "}",
       [](Engine& e) { return e.assets().Load<Settings>("Settings") != nullptr; }},
      {"atlas", "atlases/Atlas_Deep.json", R"({"sprites": )" + Nested(100000) + "}",
       [](Engine& e) { return e.Service<SpriteAtlases>().Load("Atlas_Deep") != nullptr; }},
      {"settings", "settings/fonts.json", R"({"main": )" + Nested(100000) + "}",
       [](Engine& e) { return !e.Service<Fonts>().chain().empty(); }},
  };
  for (const Kind& kind : kinds) {
    // The overflow text does not have to suit the kind of file, since parsing fails before a
    // loader can look at the keys.
    const std::pair<const char*, std::string> faults[] = {
        {"number overflow", R"({"name": "x", "value": 1e999})"},
        {"nest deeper than", kind.deep},
    };
    for (const auto& [why, text] : faults) {
      SCOPED_TRACE(std::string(kind.name) + ": " + why);
      // A new folder and engine for each fault keep a file or a cached result of the previous
      // round out of this one.
      test::TempDir dir;
      dir.Write(kind.file, text);
      Engine engine(EngineOptions{dir.str(), 0});
      LogCapture log;
      EXPECT_FALSE(kind.loads(engine));
      // One single line must be an error, carry the full path and give the reason. Three separate
      // searches of the log could be met by three unrelated lines.
      bool named = false;
      for (const auto& line : log.Lines()) {
        named = named || (line.level == LogLevel::Error &&
                          line.message.find((dir.path() / kind.file).string()) != std::string::npos &&
                          line.message.find(why) != std::string::npos);
      }
      EXPECT_TRUE(named) << "an error should name the file and the fault";
    }
  }
}

TEST(JsonFileFaults, AFloatFieldBeyondTheFloatRangeIsAFieldError) {
  class Speed : public DataAsset {
   public:
    float speed = 1;
    std::vector<float> steps;
    void Bind(Fields& f) override { f("speed", speed)("steps", steps); }
  };
  test::TempDir dir;
  // 1e300 and -1e39 fit a double, so both files parse, but they exceed the float limit of about
  // 3.4028e38 and must be caught while the fields are bound. 3.4e38 lies just inside that limit.
  // Items count from 0, so -1e39 is item 1.
  dir.Write("data/Fast.json", R"({"speed": 1e300})");
  dir.Write("data/Steps.json", R"({"steps": [1, -1e39]})");
  dir.Write("data/Fine.json", R"({"speed": 3.4e38, "steps": [0.5]})");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_EQ(engine.assets().Load<Speed>("Fast"), nullptr);
  EXPECT_EQ(engine.assets().Load<Speed>("Steps"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'speed': number out of range"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'steps': item 1: number out of range"));
  ASSERT_NE(engine.assets().Load<Speed>("Fine"), nullptr);
  EXPECT_FLOAT_EQ(engine.assets().Load<Speed>("Fine")->speed, 3.4e38f);
}

}  // namespace
}  // namespace engine
