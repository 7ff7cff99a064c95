/*
 * Opens small screen and widget classes through UISystem and checks where they land, what stays
 * cached, which callbacks run and what gets released. Each test gets a fixture that writes JSON
 * templates into a temporary folder, starts an engine on it and hands a set of root objects to the
 * system under test. An open starts a load, stepping frames completes it, and GetUI then returns
 * the instance. Class name, path attribute, template file and registry entry must agree for a load
 * to succeed, and some tests break that agreement on purpose. Pages with screen actions write what
 * they hear into one shared list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/ILocalizeRefresh.h"
#include "core/IScreenAction.h"
#include "core/UISystem.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

// Each screen class names its template by path: "UI/Test/TestPage" is read from
// templates/UI/Test/TestPage.json, which the fixture writes. The layer is not set here; it follows
// from the number given to ScreenJson, where the tests expect 1 to give Page, 2 Popup and 3 Top.
class TestPage final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestPage"};
};
class TestHudPage final : public UIBase {
 public:
  // With the second argument true the page is expected under the hud root instead of the main one.
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestHudPage", true};
};
class TestPopupA final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestPopupA"};
};
class TestPopupB final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestPopupB"};
};
class TestTop final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestTop"};
};
// Has no path attribute, so an open must fail before any load starts. It needs no registry entry
// because no template names it.
class NoPathScreen final : public UIBase {};
// Registered like the others, but the fixture writes no template for it. One test lets the load
// fail first and then adds the file.
class MissingScreen final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/MissingScreen"};
};
// Its template carries another screen class.
class WrongScreen final : public UIBase {
 public:
  // The address is the one TestPopupA uses, so the load itself succeeds and creates a TestPopupA;
  // what fails is finding a WrongScreen on it.
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestPopupA"};
};

// A page that notes what it is told as a screen action, as "<name>: action on" and so on.
class ActionPage : public UIBase, public IScreenAction {
 public:
  // Returns a reference to the page's own list, so a test can set the HUD types once the page
  // exists.
  const std::vector<HUDType>& HudType() const override { return hudTypes; }
  bool IsScreenAction() const override { return actionAnswer; }
  bool IsScreenTopOn() const override { return topAnswer; }
  void ScreenAction(bool value) override { Note(value ? "action on" : "action off"); }
  void ScreenTopOn(bool value) override { Note(value ? "top on" : "top off"); }

  std::vector<HUDType> hudTypes;
  bool actionAnswer = false;
  bool topAnswer = false;
  // Borrowed from the fixture and set in the load callback. While it is null, notes are dropped,
  // so calls made before that callback leave no trace.
  std::vector<std::string>* told = nullptr;

 private:
  void Note(const char* what) {
    if (told != nullptr) told->push_back(gameObject()->name() + ": " + what);
  }
};
class BottomPage final : public ActionPage {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/BottomPage"};
};
class TopBarPage final : public ActionPage {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TopBarPage"};
};
// Its object name marks it as the world map, which a full unload may keep.
class TestPageStageWorldMap final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/TestPageStageWorldMap"};
};

class DeepWidget final : public engine::Component {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/Test/DeepWidget"};
  // Greater than ShallowWidget's 3, so this widget's container must come later among its siblings.
  static constexpr FloatingDepthAttribute kFloatingDepth{6};
};
class ShallowWidget final : public engine::Component {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/Test/ShallowWidget"};
  static constexpr FloatingDepthAttribute kFloatingDepth{3};
};
class FlatWidget final : public engine::Component {
 public:
  // With the second argument false the container is expected under the main root, while the other
  // widgets' containers go under the world root.
  static constexpr FloatUIPathAttribute kFloatUIPath{"UI/Test/FlatWidget", false};
};

// Counts its refreshes so a test can tell one call from two. It is added directly with
// AddComponent, so it needs neither a template nor a registry entry.
class TestText final : public engine::Component, public ILocalizeRefresh {
 public:
  void RefreshText() override { ++refreshes; }
  int refreshes = 0;
};

// Uses the type both as object name and as component type. The text is pasted in without escaping,
// so it must hold no quotes or backslashes.
std::string WidgetJson(const std::string& type) {
  return R"({ "name": ")" + type + R"(", "transform": { "type": "RectTransform" }, "components": [{ "type": ")" + type +
         R"(" }] })";
}

// A screen manager over screens written into a throw-away assets folder; loads complete one frame later.
class UISystemTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, since the registry is a single shared instance.
  // Each name must equal the component type written in the templates, or the loader cannot match
  // it to a class.
  static void SetUpTestSuite() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<TestPage>("TestPage");
    r.Register<TestHudPage>("TestHudPage");
    r.Register<TestPopupA>("TestPopupA");
    r.Register<TestPopupB>("TestPopupB");
    r.Register<TestTop>("TestTop");
    r.Register<MissingScreen>("MissingScreen");
    r.Register<DeepWidget>("DeepWidget");
    r.Register<ShallowWidget>("ShallowWidget");
    r.Register<FlatWidget>("FlatWidget");
    r.Register<BottomPage>("BottomPage");
    r.Register<TopBarPage>("TopBarPage");
    r.Register<TestPageStageWorldMap>("TestPageStageWorldMap");
  }

  // Runs for every test, so each one starts with its own folder, engine and roots. The templates
  // are written before the engine is started on the folder, and the roots are handed over last,
  // before a test opens anything.
  UISystemTest() {
    dir.Write("templates/UI/Test/TestPage.json", test::ScreenJson("TestPage", 1));
    dir.Write("templates/UI/Test/TestHudPage.json", test::ScreenJson("TestHudPage", 1));
    dir.Write("templates/UI/Test/TestPopupA.json", test::ScreenJson("TestPopupA", 2));
    dir.Write("templates/UI/Test/TestPopupB.json", test::ScreenJson("TestPopupB", 2));
    dir.Write("templates/UI/Test/TestTop.json", test::ScreenJson("TestTop", 3));
    dir.Write("templates/UI/Test/DeepWidget.json", WidgetJson("DeepWidget"));
    dir.Write("templates/UI/Test/ShallowWidget.json", WidgetJson("ShallowWidget"));
    dir.Write("templates/UI/Test/FlatWidget.json", WidgetJson("FlatWidget"));
    dir.Write("templates/UI/Test/BottomPage.json", test::ScreenJson("BottomPage", 1));
    dir.Write("templates/UI/Test/TopBarPage.json", test::ScreenJson("TopBarPage", 1));
    dir.Write("templates/UI/Test/TestPageStageWorldMap.json", test::ScreenJson("TestPageStageWorldMap", 1));
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 1});
    roots = std::make_unique<test::UiRoots>();
    roots->HandTo(ui);
  }

  // Two frames are enough for a load started just before the call. Tests that look at the effect
  // of a single frame, such as a destroy, pass 1.
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) engine->StepFrame(1.0 / 60.0);
  }

  // The screen must not be null; callers check that the load succeeded first.
  static engine::Canvas* CanvasOf(UIBase* screen) { return screen->gameObject()->GetComponent<engine::Canvas>(); }

  // Opens a screen-action page that notes into told and answers for hudTypes.
  template <class T>
  T* OpenActionPage(std::vector<UIBase::HUDType> hudTypes, std::function<void()> onClose = {}) {
    ui.OpenUI<T>(
        [&](T* page) {
          page->hudTypes = hudTypes;
          page->told = &told;
        },
        std::move(onClose));
    // The load callback refers to the parameter hudTypes, so it has to run before this method
    // returns. Stepping the frames here ensures that; returning earlier would leave the callback
    // with a dangling reference.
    Frames();
    return ui.GetUI<T>();
  }
  // What the pages were told since the last call.
  std::vector<std::string> Told() { return std::exchange(told, {}); }

  // Members are destroyed in reverse order, so being declared first lets this list outlive the
  // engine and the pages that point to it.
  std::vector<std::string> told;

  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<test::UiRoots> roots;
  // Declared last and therefore destroyed first, while the roots and the engine still exist.
  UISystem ui;
};

// Five screens are opened before any frame runs, so their loads are pending together and the
// orders must still come out right.
TEST_F(UISystemTest, PagesPopupsAndTopScreensSortOnTheirLayers) {
  int closesA = 0;
  ui.OpenUI<TestPage>();
  ui.OpenUI<TestPopupA>(nullptr, [&] { ++closesA; });
  ui.OpenUI<TestPopupB>();
  ui.OpenUI<TestTop>();
  ui.OpenUI<TestHudPage>();
  Frames();

  struct Row {
    UIBase* screen;
    const char* layer;
    int order;
    engine::GameObject* parent;
  };
  // The popups step by 100, from 10000 to 10100, while the two pages both get 100 because they sit
  // under different roots. The rows are built after the frames, as GetUI gives null for a screen
  // still loading.
  const Row rows[] = {
      {ui.GetUI<TestPage>(), "Page", 100, roots->main},      {ui.GetUI<TestPopupA>(), "Popup", 10000, roots->main},
      {ui.GetUI<TestPopupB>(), "Popup", 10100, roots->main}, {ui.GetUI<TestTop>(), "Top", 20000, roots->main},
      {ui.GetUI<TestHudPage>(), "Page", 100, roots->hud},
  };
  for (const Row& row : rows) {
    ASSERT_NE(row.screen, nullptr);
    const std::string name = row.screen->gameObject()->name();
    EXPECT_TRUE(row.screen->gameObject()->activeSelf()) << name << " should be shown";
    EXPECT_EQ(CanvasOf(row.screen)->sortingLayerName, row.layer) << name;
    EXPECT_EQ(CanvasOf(row.screen)->sortingOrder, row.order) << name;
    EXPECT_TRUE(CanvasOf(row.screen)->overrideSorting) << name;
    EXPECT_EQ(row.screen->gameObject()->parent(), row.parent) << name;
  }
  EXPECT_EQ(ui.GetOpenPopupCount(), 2);

  // Closing the first popup moves the second one down to the first popup order.
  ui.GetUI<TestPopupA>()->Hide();
  EXPECT_EQ(closesA, 1);
  // The hidden popup falls back to order 0, yet GetUI still returns it because hiding keeps it
  // cached.
  EXPECT_EQ(CanvasOf(ui.GetUI<TestPopupA>())->sortingOrder, 0);
  EXPECT_EQ(CanvasOf(ui.GetUI<TestPopupB>())->sortingOrder, 10000);
  EXPECT_EQ(ui.GetOpenPopupCount(), 1);
  EXPECT_FALSE(ui.GetUI<TestPopupA>()->gameObject()->activeSelf());
}

TEST_F(UISystemTest, AReopenedScreenIsTheCachedInstance) {
  TestPopupA* first = nullptr;
  ui.OpenUI<TestPopupA>([&](TestPopupA* p) { first = p; });
  Frames();
  ASSERT_NE(first, nullptr);
  first->Hide();

  TestPopupA* second = nullptr;
  std::vector<std::string> closes;
  // No frames are stepped after this open, so the checks below hold only if the callback runs
  // inside OpenUI itself.
  ui.OpenUI<TestPopupA>([&](TestPopupA* p) { second = p; }, [&] { closes.push_back("second"); });
  EXPECT_EQ(second, first) << "a cached screen shows again at once, without a load";
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(engine::FindObjectsOfType<TestPopupA>(true).size(), 1u);

  // Opened again while open: still one popup, the new load callback runs, the new close callback replaces.
  TestPopupA* third = nullptr;
  ui.OpenUI<TestPopupA>([&](TestPopupA* p) { third = p; }, [&] { closes.push_back("third"); });
  EXPECT_EQ(third, first);
  EXPECT_EQ(ui.GetOpenPopupCount(), 1);
  EXPECT_EQ(CanvasOf(first)->sortingOrder, 10000);
  first->Hide();
  // The popup was open when it was opened again, so "second" was replaced before it could run and
  // a single hide adds just "third".
  EXPECT_EQ(closes, std::vector<std::string>{"third"});
}

TEST_F(UISystemTest, ASecondOpenWhileLoadingRunsWhenTheLoadCompletes) {
  std::vector<std::string> events;
  ui.OpenUI<TestPopupA>([&](TestPopupA*) { events.push_back("load 1"); }, [&] { events.push_back("close 1"); });
  // This open joins the load already under way instead of starting another, and its callback waits
  // its turn behind the first one.
  ui.OpenUI<TestPopupA>([&](TestPopupA*) { events.push_back("load 2"); }, [&] { events.push_back("close 2"); });
  EXPECT_TRUE(ui.IsLoading<TestPopupA>());
  EXPECT_EQ(ui.GetUI<TestPopupA>(), nullptr) << "a screen still loading is not there yet";
  EXPECT_TRUE(events.empty());

  Frames();
  EXPECT_EQ(events, (std::vector<std::string>{"load 1", "load 2"}));
  EXPECT_EQ(engine::FindObjectsOfType<TestPopupA>(true).size(), 1u) << "one template, one instance";
  EXPECT_EQ(ui.GetOpenPopupCount(), 1);
  ui.GetUI<TestPopupA>()->Hide();
  EXPECT_EQ(events.back(), "close 2") << "the later open's close callback is the one kept, as for any reopen";
  // The full trace is "load 1", "load 2", "close 2": both load callbacks are kept, but just one
  // close callback.
  EXPECT_EQ(std::count(events.begin(), events.end(), "close 1"), 0);
}

TEST_F(UISystemTest, AScreenClassWithoutItsAttributeLogsTheErrorAndOpensNothing) {
  engine::LogCapture log;
  bool loaded = false;
  ui.OpenUI<NoPathScreen>([&](NoPathScreen*) { loaded = true; });
  Frames();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIBase::OpenUI don't find UIPathAttribute. plz attach them"));
  EXPECT_FALSE(loaded);
  // A failed open must not leave the class marked as loading, because later opens would then wait
  // for a load that never started.
  EXPECT_FALSE(ui.IsLoading<NoPathScreen>());
  EXPECT_EQ(UISystem::GetUIPath<NoPathScreen>(), "");
  EXPECT_EQ(UISystem::GetUIPath<TestHudPage>(), "UI/Test/TestHudPage");
}

TEST_F(UISystemTest, AFailedLoadIsLoggedWithItsAddressAndTriedAgainAtTheNextOpen) {
  engine::LogCapture log;
  int loads = 0;
  ui.OpenUI<MissingScreen>([&](MissingScreen*) { ++loads; });
  Frames();
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(ui.IsLoading<MissingScreen>());
  bool named = false;
  // Class name and quoted address must stand in the same error line; finding them in two separate
  // lines doesn't count.
  for (const auto& line : log.Lines()) {
    if (line.level == engine::LogLevel::Error && line.message.find("MissingScreen") != std::string::npos &&
        line.message.find("\"UI/Test/MissingScreen\"") != std::string::npos)
      named = true;
  }
  EXPECT_TRUE(named) << "the error should name the screen and its template address";

  // The file appears after the first failure, so the second open succeeds only if the failure was
  // not remembered and the folder is read again.
  dir.Write("templates/UI/Test/MissingScreen.json", test::ScreenJson("MissingScreen", 2));
  ui.OpenUI<MissingScreen>([&](MissingScreen*) { ++loads; });
  Frames();
  EXPECT_EQ(loads, 1) << "a mended template opens at the next try";
}

TEST_F(UISystemTest, ATemplateWithoutTheScreenClassLogsTheClassAtEveryOpen) {
  engine::LogCapture log;
  ui.OpenUI<WrongScreen>();
  Frames();
  ui.OpenUI<WrongScreen>();
  Frames();
  size_t errors = 0;
  for (const auto& line : log.Lines()) {
    // Compares the whole message, so other log lines don't disturb the count. Two opens must give
    // two errors, although the template is instantiated once.
    if (line.message == "UIBase::OpenUI don't load uiBase type: WrongScreen") ++errors;
  }
  EXPECT_EQ(errors, 2u);
  EXPECT_EQ(engine::FindObjectsOfType<TestPopupA>(true).size(), 1u) << "the template is loaded once";
  EXPECT_EQ(ui.GetUI<WrongScreen>(), nullptr);
}

TEST_F(UISystemTest, ClearDeActiveUIReleasesOnlyHiddenScreens) {
  ui.OpenUI<TestPage>();
  ui.OpenUI<TestPopupA>();
  Frames();
  TestPage* page = ui.GetUI<TestPage>();
  // A Ref turns null once its object is destroyed, which a raw pointer could not show. The page
  // needs none, since it is expected to survive.
  engine::Ref<TestPopupA> popup = ui.GetUI<TestPopupA>();
  popup->Hide();
  ui.OpenUI<TestTop>();  // still loading during the release
  ui.ClearDeActiveUI();
  Frames();
  EXPECT_EQ(ui.GetUI<TestPage>(), page) << "a visible screen stays cached";
  EXPECT_EQ(popup.Get(), nullptr) << "a hidden screen is released";
  EXPECT_EQ(ui.GetUI<TestPopupA>(), nullptr);
  ASSERT_NE(ui.GetUI<TestTop>(), nullptr) << "a load in progress finishes";

  ui.OpenUI<TestPopupA>();
  Frames();
  ASSERT_NE(ui.GetUI<TestPopupA>(), nullptr) << "a released screen loads again from its template";
  EXPECT_TRUE(ui.GetUI<TestPopupA>()->gameObject()->activeSelf());
}

TEST_F(UISystemTest, WaitersRunOnceWithTheClassTheyAskedForWhateverIsAskedMeanwhile) {
  std::vector<std::string> ran;
  // The callback keeps the pointer to the label, which is fine for string literals, and refers to
  // ran, which lives until the test ends.
  auto record = [&](const char* who) {
    return [&ran, who](UIBase* s) { ran.push_back(who + s->gameObject()->name()); };
  };
  // Asking with a callback for a screen that isn't there returns null and queues the callback. It
  // starts no load: the page's waiters stay silent until the page is opened.
  EXPECT_EQ(ui.GetUI<TestPage>(record("page waiter: ")), nullptr);
  EXPECT_EQ(ui.GetUI<TestTop>(record("top waiter: ")), nullptr);
  EXPECT_EQ(ui.GetUI<TestPage>(record("second page waiter: ")), nullptr);
  ui.OpenUI<TestTop>();
  Frames();
  EXPECT_EQ(ran, (std::vector<std::string>{"top waiter: TestTop"}))
      << "opening another class runs only the waiters that asked for it";
  ui.OpenUI<TestPage>();
  Frames();
  EXPECT_EQ(ran,
            (std::vector<std::string>{"top waiter: TestTop", "page waiter: TestPage", "second page waiter: TestPage"}))
      << "the page's waiters stay with the page though the top screen was asked for after the first";
  ui.GetUI<TestTop>()->Hide();
  ui.OpenUI<TestTop>();
  Frames();
  EXPECT_EQ(ran.size(), 3u) << "waiters run once";
  // The instance comes back as the return value and the callback is not run, so callers must
  // handle both outcomes.
  EXPECT_NE(ui.GetUI<TestTop>(record("late waiter: ")), nullptr);
  EXPECT_EQ(ran.size(), 3u) << "a screen that is there already is answered at once, without waiting";
}

TEST_F(UISystemTest, APopupOpenedWithoutCachingIsDestroyedWhenItsHideEnds) {
  // The third argument turns caching off for this open.
  ui.OpenUI<TestPopupB>(nullptr, nullptr, false);
  Frames();
  engine::Ref<TestPopupB> popup = ui.GetUI<TestPopupB>();
  ASSERT_TRUE(popup);
  popup->Hide();
  // The system forgets the popup as soon as it is hidden, but the object itself goes during the
  // next frame. Hence the Ref and the single step before the last check.
  EXPECT_EQ(ui.GetUI<TestPopupB>(), nullptr);
  Frames(1);
  EXPECT_EQ(popup.Get(), nullptr);
}

TEST_F(UISystemTest, FloatingWidgetsShareAContainerPerClassDrawnByDepth) {
  DeepWidget* deep = nullptr;
  ShallowWidget* shallow = nullptr;
  // The scale 0.01 is applied to the container, not to the widget, as the check on deepBox shows.
  ui.LoadFloatingUI<DeepWidget>([&](DeepWidget* w) { deep = w; }, true, 0.01f);
  ui.LoadFloatingUI<ShallowWidget>([&](ShallowWidget* w) { shallow = w; }, true, 0.01f);
  Frames();
  ASSERT_NE(deep, nullptr);
  ASSERT_NE(shallow, nullptr);
  engine::GameObject* deepBox = ui.FloatingContainer<DeepWidget>();
  engine::GameObject* shallowBox = ui.FloatingContainer<ShallowWidget>();
  ASSERT_NE(deepBox, nullptr);
  EXPECT_EQ(deep->gameObject()->parent(), deepBox);
  EXPECT_EQ(deepBox->parent(), roots->world);
  EXPECT_FLOAT_EQ(deepBox->transform()->localScale().x, 0.01f);
  // The deep widget was loaded first, so its later place must come from depth 6 against 3 and not
  // from the order of loading.
  EXPECT_GT(deepBox->GetSiblingIndex(), shallowBox->GetSiblingIndex()) << "the deeper container is drawn later";

  DeepWidget* again = nullptr;
  ui.LoadFloatingUI<DeepWidget>([&](DeepWidget* w) { again = w; }, true, 1.0f);
  EXPECT_EQ(again, deep) << "with caching the container's first widget is given at once";
  // Without caching a second widget is created in the same container, which then holds two
  // children.
  ui.LoadFloatingUI<DeepWidget>([&](DeepWidget* w) { again = w; }, false, 1.0f);
  Frames();
  EXPECT_NE(again, deep);
  EXPECT_EQ(deepBox->childCount(), 2u);

  FlatWidget* flat = nullptr;
  ui.LoadFloatingUI<FlatWidget>([&](FlatWidget* w) { flat = w; }, true, 1.0f);
  Frames();
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(ui.FloatingContainer<FlatWidget>()->parent(), roots->main);

  // Switches the containers rather than single widgets, and reaches those under the world root and
  // under the main root alike.
  ui.SetFloatingUIActiveAll(false);
  EXPECT_FALSE(deepBox->activeSelf());
  EXPECT_FALSE(ui.FloatingContainer<FlatWidget>()->activeSelf());
}

// The count goes 2 after three adds, since one text is added twice, then 1 when a refresh drops
// the destroyed text, and 0 after the removal. The last refresh must leave the text's own counter
// at 1.
TEST_F(UISystemTest, LanguageRefreshListsEachTextOnceAndForgetsDestroyedOnes) {
  auto* text = engine::GameObject::Create("Label")->AddComponent<TestText>();
  auto* gone = engine::GameObject::Create("Gone")->AddComponent<TestText>();
  ui.AddLocalizeRefresh(text);
  ui.AddLocalizeRefresh(text);
  ui.AddLocalizeRefresh(gone);
  EXPECT_EQ(ui.LocalizeRefreshCount(), 2u);
  engine::Object::Destroy(gone->gameObject());
  Frames(1);
  ui.RefreshLocalize();
  EXPECT_EQ(text->refreshes, 1);
  EXPECT_EQ(ui.LocalizeRefreshCount(), 1u);
  ui.RemoveLocalizeRefresh(text);
  ui.RefreshLocalize();
  EXPECT_EQ(text->refreshes, 1);
  EXPECT_EQ(ui.LocalizeRefreshCount(), 0u);
}

using Lines = std::vector<std::string>;
using HUD = UIBase::HUDType;

TEST_F(UISystemTest, OpenScreenActionPagesHearPopupsComeAndGo) {
  int bottomCloses = 0;
  BottomPage* bottom = OpenActionPage<BottomPage>({HUD::All, HUD::OnlyBottom}, [&] { ++bottomCloses; });
  ASSERT_NE(OpenActionPage<TopBarPage>({HUD::OnlyTop}), nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(Told(), Lines{}) << "opening pages tells nobody anything";

  ui.OpenUI<TestPopupA>();
  ui.OpenUI<TestPopupB>();
  Frames();
  // Two popups times two pages make four notes. The HUD types a page lists make no difference
  // here.
  EXPECT_EQ(Told(), (Lines{"BottomPage: action off", "TopBarPage: action off", "BottomPage: action off",
                           "TopBarPage: action off"}))
      << "every popup open tells every page that a popup is open";

  ui.GetUI<TestPopupA>()->Hide();
  EXPECT_EQ(Told(), (Lines{"BottomPage: action off", "TopBarPage: action off"})) << "one popup is still open";
  ui.GetUI<TestPopupB>()->Hide();
  // BottomPage lists HUD::All, so it hears "action on" twice, first with every page and then with
  // the All group, followed by "top off". TopBarPage lists only OnlyTop and hears it once.
  EXPECT_EQ(Told(),
            (Lines{"BottomPage: action on", "TopBarPage: action on", "BottomPage: action on", "BottomPage: top off"}))
      << "the last popup's close tells every page, then those answering for the whole HUD";

  // Reopening an open page keeps one registration; hiding it ends it after its close callback.
  ui.OpenUI<BottomPage>();
  ui.OpenUI<TestPopupA>();
  EXPECT_EQ(Told(), (Lines{"BottomPage: action off", "TopBarPage: action off"}));
  ui.GetUI<TestPopupA>()->Hide();
  Told();
  bottom->Hide();
  EXPECT_EQ(bottomCloses, 0) << "the reopen replaced the close callback with none";
  ui.OpenUI<TestPopupA>();
  EXPECT_EQ(Told(), Lines{"TopBarPage: action off"}) << "a hidden page is no longer told";
}

TEST_F(UISystemTest, ScreenActionCallsAndQueriesGoToThePagesListingTheHudType) {
  struct Case {
    HUD type;
    Lines actionTold;  // ScreenAction(true, type)
    bool isAction;     // IsScreenAction(type)
    bool isTopOn;      // IsScreenTopOn(type)
  };
  // BottomPage, opened first, answers true for the action, and TopBarPage answers true for the
  // top. OnlyBottom is listed by both, so both are told, but the first page alone answers: action
  // true, top false. HUD::All is matched like any other listed value and doesn't reach TopBarPage.
  const Case cases[] = {
      {HUD::All, {"BottomPage: action on"}, true, false},
      {HUD::OnlyBottom, {"BottomPage: action on", "TopBarPage: action on"}, true, false},
      {HUD::OnlyTop, {"TopBarPage: action on"}, false, true},
      {HUD::OnlyQuest, {}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ui.IsScreenAction(c.type) || ui.IsScreenTopOn(c.type)) << "no page answers before any opens";
  }
  BottomPage* bottom = OpenActionPage<BottomPage>({HUD::All, HUD::OnlyBottom});
  TopBarPage* top = OpenActionPage<TopBarPage>({HUD::OnlyTop, HUD::OnlyBottom});
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(top, nullptr);
  // The answers change after the pages have opened, so the system has to ask the pages at each
  // query and not keep an earlier answer.
  bottom->actionAnswer = true;
  top->topAnswer = true;
  for (const Case& c : cases) {
    const int type = static_cast<int>(c.type);
    ui.ScreenAction(true, c.type);
    EXPECT_EQ(Told(), c.actionTold) << "HUD type " << type;
    EXPECT_EQ(ui.IsScreenAction(c.type), c.isAction) << "the first page listing HUD type " << type << " answers";
    EXPECT_EQ(ui.IsScreenTopOn(c.type), c.isTopOn) << "HUD type " << type;
  }
  ui.ScreenTopOn(true, HUD::OnlyTop);
  EXPECT_EQ(Told(), Lines{"TopBarPage: top on"});

  // The page is destroyed without being hidden first, so it had no chance to end its registration
  // the usual way.
  engine::Object::Destroy(bottom->gameObject());
  Frames(1);
  ui.ScreenAction(false, HUD::OnlyBottom);
  EXPECT_EQ(Told(), Lines{"TopBarPage: action off"}) << "a destroyed page is skipped";
}

TEST_F(UISystemTest, UnLoadUIAllReleasesEveryScreenAndWidget) {
  for (const bool keepWorldMap : {true, false}) {
    SCOPED_TRACE(keepWorldMap ? "keeping the world map" : "releasing the world map too");
    // Each round uses its own manager on the shared roots, so nothing cached in the first round
    // can help the second.
    UISystem manager;
    roots->HandTo(manager);
    manager.OpenUI<TestPage>();
    manager.OpenUI<TestPopupA>();
    manager.OpenUI<TestPageStageWorldMap>();
    DeepWidget* widget = nullptr;
    manager.LoadFloatingUI<DeepWidget>([&](DeepWidget* w) { widget = w; }, true, 1.0f);
    Frames();
    engine::Ref<TestPage> page = manager.GetUI<TestPage>();
    engine::Ref<TestPopupA> popup = manager.GetUI<TestPopupA>();
    engine::Ref<TestPageStageWorldMap> map = manager.GetUI<TestPageStageWorldMap>();
    engine::Ref<DeepWidget> deep = widget;
    engine::Ref<engine::GameObject> container = manager.FloatingContainer<DeepWidget>();
    // Everything must exist before the unload; otherwise the null checks after it would pass
    // without proving anything.
    ASSERT_TRUE(page && popup && map && deep && container);
    bool topLoaded = false;
    manager.OpenUI<TestTop>([&](TestTop*) { topLoaded = true; });  // still loading during the unload
    roots->lock->SetActive(true);                                  // as while a screen is about to show

    manager.UnLoadUIAll(keepWorldMap);
    Frames();
    // The joined condition is false only when all four references are null.
    EXPECT_FALSE(page || popup || deep || container) << "screens, widgets and containers are released";
    EXPECT_EQ(manager.GetOpenPopupCount(), 0);
    EXPECT_EQ(manager.FloatingContainer<DeepWidget>(), nullptr);
    EXPECT_FALSE(topLoaded) << "a load in progress is forgotten";
    EXPECT_EQ(manager.GetUI<TestTop>(), nullptr);
    EXPECT_FALSE(roots->lock->activeSelf()) << "the touch blocker never stays up";
    if (keepWorldMap) {
      ASSERT_TRUE(map);
      EXPECT_EQ(manager.GetUI<TestPageStageWorldMap>(), map.Get()) << "the kept world map stays cached";
      EXPECT_TRUE(map->gameObject()->activeSelf());
    } else {
      EXPECT_FALSE(map);
    }

    manager.OpenUI<TestPage>();
    manager.OpenUI<TestTop>();
    Frames();
    ASSERT_NE(manager.GetUI<TestPage>(), nullptr) << "a released screen loads again from its template";
    // The search isn't limited to one manager, so an instance left by the abandoned load would
    // make this two.
    EXPECT_EQ(engine::FindObjectsOfType<TestTop>(true).size(), 1u) << "the forgotten load left no instance";
    // Clears the screens of this round, including a kept world map, so the second round's instance
    // count starts from nothing.
    manager.UnLoadUIAll(false);
    Frames();
  }
}

}  // namespace
}  // namespace Quorvane
