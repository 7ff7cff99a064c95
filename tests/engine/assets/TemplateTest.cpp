/*
 * Builds object trees from template files in a temporary folder and checks what gets filled in, in
 * which order, and what a failed load reports and leaves behind. The fixture registers two
 * component types, writes a working popup template and points a global event list at its own
 * vector, where the popup component records its wake-up calls. A test then adds the files it
 * needs, starts an engine on the folder and loads by address, which is the path below the
 * templates folder without its extension. Registration has to come before the load, because a type
 * name that is not registered is an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// The engine creates the components, so they cannot be handed the fixture's vector and reach it
// through this pointer. It is null outside a running test, which is why the callbacks check it.
std::vector<std::string>* g_events = nullptr;

// Carries no data: a typed reference needs only a type that an object may or may not have.
class CloseButton : public Component {};

class PopupRevival : public Component {
 public:
  int cost = 0;
  float delay = 0;
  std::string title;
  Color tint;
  std::vector<int> waves;
  Ref<CloseButton> closeBtn;
  Ref<GameObject> panel;
  std::vector<Ref<GameObject>> targets;
  // -1 means Awake never ran, 0 that it ran with closeBtn still empty, and 1 that the reference
  // was already filled.
  int closeSeenInAwake = -1;

  void Bind(Fields& f) override {
    // These names are the JSON keys. A key in the file that is not bound here is reported as an
    // unknown field, so a new member needs an entry before a template can set it.
    f("cost", cost)("delay", delay)("title", title)("tint", tint)("waves", waves)("closeBtn", closeBtn)("panel", panel)(
        "targets", targets);
  }
  void Awake() override {
    closeSeenInAwake = closeBtn ? 1 : 0;
    if (g_events) g_events->push_back("Awake");
  }
  void Start() override {
    if (g_events) g_events->push_back("Start");
  }
};

class GameSettings : public DataAsset {
 public:
  int fps = 0;
  std::string language;
  void Bind(Fields& f) override { f("fps", fps)("language", language); }
};

// Both references are paths from the root, without the root's own name. closeBtn resolves to the
// CloseButton component on the object at its path, while panel resolves to the object itself.
const char* kPopup = R"({
  "name": "PopupRevival",
  "components": [{ "type": "PopupRevival", "cost": 3, "delay": 0.5, "title": "Revive?", "tint": "#E05050",
                   "waves": [1, 2, 3], "closeBtn": "#Panel/CloseBtn", "panel": "#Panel" }],
  "children": [{ "name": "Panel", "children": [{ "name": "CloseBtn", "components": [{ "type": "CloseButton" }] }] }]
})";

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The strings are what a template writes under "type". The registry is one shared instance, so
    // the same names are registered again before each test.
    ComponentRegistry::Instance().Register<PopupRevival>("PopupRevival");
    ComponentRegistry::Instance().Register<CloseButton>("CloseButton");
    dir.Write("templates/UI/Popup/PopupRevival.json", kPopup);
    g_events = &events;
  }
  // The vector dies with the fixture, so the pointer is cleared first and a later callback finds
  // null instead of a dead list.
  void TearDown() override { g_events = nullptr; }
  test::TempDir dir;
  std::vector<std::string> events;
};

TEST_F(TemplateTest, InstantiateBindsFieldsAndReferencesBeforeAwake) {
  Engine engine(EngineOptions{dir.str(), 0});
  GameObject* o = engine.assets().Instantiate("UI/Popup/PopupRevival");
  ASSERT_NE(o, nullptr);
  auto* p = o->GetComponent<PopupRevival>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cost, 3);
  EXPECT_FLOAT_EQ(p->delay, 0.5f);
  EXPECT_EQ(p->title, "Revive?");
  // "#E05050" is read as pairs of hex digits: E0 is 14 * 16 = 224 and 50 is 5 * 16 = 80, each
  // divided by 255. With no alpha digits, alpha becomes 1.
  EXPECT_EQ(p->tint, Color(224 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1));
  EXPECT_EQ(p->waves, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->closeBtn.Get(), o->Find("Panel/CloseBtn")->GetComponent<CloseButton>());
  EXPECT_EQ(p->panel.Get(), o->Find("Panel"));
  EXPECT_EQ(p->closeSeenInAwake, 1) << "references are filled before Awake";
}

TEST_F(TemplateTest, AsyncInstantiationCompletesFramesLaterAndItsCallbackRunsBeforeStart) {
  // With 2 as the second option the object arrives during the second StepFrame, so made is still
  // null after the first.
  Engine engine(EngineOptions{dir.str(), 2});
  GameObject* parent = GameObject::Create("UIRoot");
  GameObject* made = nullptr;
  engine.assets().InstantiateAsync("UI/Popup/PopupRevival", parent, Vec3{5, 6, 0}, [&](GameObject* o) {
    made = o;
    events.push_back("callback");
  });
  engine.StepFrame(0.016);
  EXPECT_EQ(made, nullptr);
  engine.StepFrame(0.016);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_FLOAT_EQ(made->transform()->position().x, 5);
  // The callback receives an object that is already awake and placed, and it can still change
  // things before Start, which follows within the same step.
  EXPECT_EQ(events, (std::vector<std::string>{"Awake", "callback", "Start"}));
}

TEST_F(TemplateTest, AuthoringErrorsNameFileObjectAndFieldAndGiveNull) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // The expected texts are fragments of the logged message. Object paths run from the template's
  // root, so R inside Q inside P is 'P/Q/R', and list items count from 0, so the 5 in ["#Panel",
  // 5] is item 1.
  const Case cases[] = {
      {R"({"name": "P", "components": [{"type": "PopupRevival", "cots": 3}]})",
       "object 'P' component PopupRevival field 'cots': unknown field"},
      {R"({"name": "P", "components": [{"type": "PopupRevival", "cost": "three"}]})",
       "field 'cost': expected an integer"},
      {R"({"name": "P", "children": [{"name": "Q", "components": [{"type": "NoSuchThing"}]}]})",
       "object 'P/Q': unknown component type 'NoSuchThing'"},
      {R"({"name": "P", "components": [{"type": "PopupRevival", "closeBtn": "#Panel/Gone"}]})",
       "field 'closeBtn': no object at path 'Panel/Gone'"},
      {R"({"name": "P", "components": [{"type": "PopupRevival", "panel": "#"}], "children": [{"name": "X"}],
          "colour": 1})",
       "object 'P': unknown key \"colour\""},
      {R"({"name": "P", "components": [{"type": "PopupRevival", "closeBtn": "#"}]})", "reference # has no CloseButton"},
      {R"({"name": "P", "children": [{"name": "Q", "children": [{"name": "R",
          "components": [{"type": "PopupRevival", "closeBtn": "#Q/Gone"}]}]}, {"name": "S"}]})",
       "object 'P/Q/R' component PopupRevival field 'closeBtn': no object at path 'Q/Gone'"},
      {R"({"name": "P", "components": [{"type": "PopupRevival" )", "malformed JSON"},
      // The reference read before the bad item is still filled in safely once the tree exists.
      {R"({"name": "P", "components": [{"type": "PopupRevival", "targets": ["#Panel", 5]}],
          "children": [{"name": "Panel"}]})",
       "field 'targets': item 1: expected a \"#Path\" reference"},
  };
  for (const Case& c : cases) {
    dir.Write("templates/Bad.json", c.json);
    // Each case rewrites the same Bad.json. An engine keeps templates it has read, so a new one is
    // made to be sure that this case's text is the one loaded.
    Engine engine(EngineOptions{dir.str(), 0});
    LogCapture log;
    EXPECT_EQ(engine.assets().Instantiate("Bad"), nullptr) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected)) << "expected an error containing: " << c.expected;
    EXPECT_TRUE(log.Contains("Bad.json")) << "the message names the file";
    EXPECT_EQ(GameObject::FindByName("P"), nullptr) << "a failed load leaves nothing behind";
    EXPECT_TRUE(events.empty()) << "a failed load wakes nothing";
    EXPECT_FALSE(engine.instantiating()) << "a failed load must not hold back the objects made after it";
  }
}

TEST_F(TemplateTest, UnknownFieldsOfAComponentWithManyKeysAreReportedToo) {
  // The closing brace is left off so that the loop can append keys; it is added when the file is
  // written. The result has 43 keys: type, cost, title and extra0 to extra39.
  std::string component = R"({"type": "PopupRevival", "cost": 3, "title": "Revive?")";
  for (int i = 0; i < 40; ++i) component += ", \"extra" + std::to_string(i) + "\": " + std::to_string(i);
  dir.Write("templates/Bad.json", R"({"name": "P", "components": [)" + component + "}]}");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_EQ(engine.assets().Instantiate("Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "component PopupRevival field 'extra39': unknown field"));
  EXPECT_FALSE(log.Contains("field 'cost'")) << "a bound field is never unknown";
  EXPECT_FALSE(log.Contains("field 'type'")) << "nor is the type";
}

TEST_F(TemplateTest, MissingOrUnsafeAddressesGiveNullWithAnError) {
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_EQ(engine.assets().Instantiate("UI/Popup/Nope"), nullptr);
  EXPECT_EQ(engine.assets().Instantiate("../outside"), nullptr);
  EXPECT_EQ(engine.assets().Instantiate(""), nullptr);
  // At least three, not exactly three: each refused address must leave an error, but one refusal
  // may log more than one line.
  EXPECT_EQ(log.Count(LogLevel::Error) >= 3, true);
  bool called = false;
  // A non-null marker that is never dereferenced. Only a callback that really passes null can turn
  // it into the null expected below.
  GameObject* result = reinterpret_cast<GameObject*>(1);
  engine.assets().InstantiateAsync("UI/Popup/Nope", [&](GameObject* o) {
    called = true;
    result = o;
  });
  // No frame is stepped in between, so the callback for a missing template has to run inside the
  // InstantiateAsync call.
  EXPECT_TRUE(called);
  EXPECT_EQ(result, nullptr);
}

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
  dir.Write("templates/Screen.json", R"({"name": "Screen", "children": [
      {"template": "UI/Popup/PopupRevival", "name": "Revive", "active": false, "position": [1, 2, 0]}]})");
  Engine engine(EngineOptions{dir.str(), 0});
  GameObject* screen = engine.assets().Instantiate("Screen");
  ASSERT_NE(screen, nullptr);
  GameObject* revive = screen->Find("Revive");
  ASSERT_NE(revive, nullptr);
  EXPECT_FALSE(revive->activeSelf());
  EXPECT_FLOAT_EQ(revive->transform()->localPosition().y, 2);
  auto* p = revive->GetComponent<PopupRevival>();
  // "#Panel/CloseBtn" is resolved from the root of the nested template, not from Screen, which has
  // no Panel child of its own. Renaming that root to Revive does not disturb the path.
  EXPECT_EQ(p->closeBtn.Get(), revive->Find("Panel/CloseBtn")->GetComponent<CloseButton>());
  EXPECT_TRUE(events.empty()) << "an inactive nested object is not woken";
}

TEST_F(TemplateTest, TemplateThatIncludesItselfFailsCleanly) {
  // Building Loop requires building another Loop, which would never end without a limit on
  // nesting.
  dir.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_EQ(engine.assets().Instantiate("Loop"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "nested too deep"));
  EXPECT_FALSE(engine.instantiating()) << "every nested build closed its instantiation";
}

TEST_F(TemplateTest, PreloadedTemplatesBuildWithoutReadingTheirFilesAgain) {
  // Two levels of nesting, one template nested twice and a self-inclusion: each file is read once.
  dir.Write("templates/Screen.json", R"({"name": "Screen", "children": [
      {"name": "Body", "children": [{"template": "Panel"}, {"template": "Panel", "name": "Second"}]}]})");
  dir.Write("templates/Panel.json", R"({"name": "Panel", "children": [{"template": "UI/Popup/PopupRevival"}]})");
  dir.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_TRUE(engine.assets().PreloadTemplate("Screen"));
  // Succeeds although instantiating Loop fails: preloading reads the file once and builds nothing,
  // so it never reaches the nesting limit.
  EXPECT_TRUE(engine.assets().PreloadTemplate("Loop"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // With the files deleted, any attempt to read one again during the build would fail, so success
  // shows that the cached copies were used.
  for (const char* file : {"templates/Screen.json", "templates/Panel.json", "templates/UI/Popup/PopupRevival.json"}) {
    std::filesystem::remove(dir.path() / file);
  }
  GameObject* screen = engine.assets().Instantiate("Screen");
  ASSERT_NE(screen, nullptr) << "the preloaded screen builds with its files gone";
  // The name override turns the second Panel into "Second", while the popup inside it keeps the
  // name from its own file.
  EXPECT_NE(screen->Find("Body/Second/PopupRevival/Panel/CloseBtn"), nullptr);
}

TEST_F(TemplateTest, PreloadingAMissingOrBrokenTemplateFailsAndNamesIt) {
  // The good template is listed after the missing and the broken one, so finding it cached at the
  // end shows that preloading carries on past a failure.
  dir.Write("templates/Screen.json", R"({"name": "Screen", "children": [{"template": "Missing"},
      {"template": "Broken"}, {"template": "UI/Popup/PopupRevival"}]})");
  dir.Write("templates/Broken.json", R"({"name": )");
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture log;
  EXPECT_FALSE(engine.assets().PreloadTemplate("Screen"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'Missing' could not be preloaded"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'Broken' could not be preloaded"));
  EXPECT_FALSE(engine.assets().PreloadTemplate("../outside"));
  // What could be read is cached all the same.
  std::filesystem::remove(dir.path() / "templates/UI/Popup/PopupRevival.json");
  EXPECT_NE(engine.assets().Instantiate("UI/Popup/PopupRevival"), nullptr);
}

TEST_F(TemplateTest, DataAssetsLoadOnceAndReportBadFields) {
  dir.Write("data/GameSettings.json", R"({"fps": 60, "language": "en"})");
  dir.Write("data/Broken.json", R"({"fps": "sixty"})");
  // With 1 as the second option the asset arrives in the first StepFrame, so got is still null
  // straight after the call.
  Engine engine(EngineOptions{dir.str(), 1});
  GameSettings* got = nullptr;
  engine.assets().LoadAsync<GameSettings>("GameSettings", [&](GameSettings* s) { got = s; });
  EXPECT_EQ(got, nullptr);
  engine.StepFrame(0.016);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->fps, 60);
  // The pointers are equal, so callers share one object, and a change made through one of them is
  // seen by the rest.
  EXPECT_EQ(engine.assets().Load<GameSettings>("GameSettings"), got) << "one instance per address";
  LogCapture log;
  EXPECT_EQ(engine.assets().Load<GameSettings>("Broken"), nullptr);
  // A data asset has no object tree, so the asset's own name stands where a template error gives
  // the object path.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json: object 'Broken'"));
}

}  // namespace
}  // namespace engine
