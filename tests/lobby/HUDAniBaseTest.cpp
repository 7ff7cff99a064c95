// The animated screen base: what its show and hide tell the pages around it, with and without popups
// open, with the top layer already on, on a second show, and while tutorial "1" runs.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/IScreenAction.h"
#include "core/RootServices.h"
#include "core/UISystem.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "lobby/HUDAniBase.h"
#include "tests/core/RootServiceFakes.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

using Lines = std::vector<std::string>;
using HUD = UIBase::HUDType;

// A page that keeps the action and top state it is told and notes each call.
class HudPage final : public UIBase, public IScreenAction {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/HudPage"};
  const std::vector<HUDType>& HudType() const override { return hudTypes; }
  bool IsScreenAction() const override { return actionOn; }
  bool IsScreenTopOn() const override { return topOn; }
  void ScreenAction(bool value) override {
    actionOn = value;
    if (told != nullptr) told->push_back(value ? "action on" : "action off");
  }
  void ScreenTopOn(bool value) override {
    topOn = value;
    if (told != nullptr) told->push_back(value ? "top on" : "top off");
  }
  std::vector<HUDType> hudTypes{HUDType::OnlyBottom};
  bool actionOn = true;
  bool topOn = false;
  Lines* told = nullptr;
};

class CoverPopup final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/CoverPopup"};
};

// Switches the test's screen manager.
class AniScreen final : public HUDAniBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/AniScreen"};
  // Static, because the screen is created from its template by class name and the test has no
  // constructor call through which to pass a manager. The fixture sets it before opening the
  // screen and clears it at the end.
  static inline UISystem* manager = nullptr;

 protected:
  UISystem* ScreenManager() const override { return manager; }
};

class HUDAniBaseTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, since the classes have to be registered by name
  // before a template that uses them is opened.
  static void SetUpTestSuite() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<HudPage>("HudPage");
    r.Register<CoverPopup>("CoverPopup");
    r.Register<AniScreen>("AniScreen");
  }

  HUDAniBaseTest() {
    dir.Write("templates/UI/Test/HudPage.json", test::ScreenJson("HudPage", 1));
    dir.Write("templates/UI/Test/CoverPopup.json", test::ScreenJson("CoverPopup", 2));
    // anitype and toptype are both the bottom HUD.
    dir.Write("templates/UI/Test/AniScreen.json", test::ScreenJson("AniScreen", 1, R"(, "anitype": 2, "toptype": 2)"));
    // Built here and not in the member list, so that the templates are on disk first.
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 1});
    roots = std::make_unique<test::UiRoots>();
    roots->HandTo(ui);
    AniScreen::manager = &ui;
    RootServices::Get().Register<ITutorial>(&tutorials);
    // The callback hooks the page to the told list, which is how ScreenAction and ScreenTopOn
    // calls become lines a test can compare.
    ui.OpenUI<HudPage>([this](HudPage* p) { p->told = &told; });
    ui.OpenUI<AniScreen>();
    Frames();
    page = ui.GetUI<HudPage>();
    screen = ui.GetUI<AniScreen>();
    // The screen is opened once and hidden, so that later opens find it loaded and the tests can
    // check what it told without stepping frames. The lines from this warm-up are then dropped.
    if (screen != nullptr) screen->Hide();
    Told();
  }
  ~HUDAniBaseTest() override {
    // Both globals point at members of this fixture, which are destroyed after this body ends, so
    // they are cleared here.
    AniScreen::manager = nullptr;
    RootServices::Get().Reset();
  }

  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) engine->StepFrame(1.0 / 60.0);
  }
  // The bottom HUD's page starts with its action on and the top state given; an open popup then turns
  // its action off.
  void Cover(bool popupOpen, bool topOn) {
    // The fields are written directly, since going through ScreenAction or ScreenTopOn would add
    // lines. The line from the popup turning the action off is dropped at the end.
    page->actionOn = true;
    page->topOn = topOn;
    if (popupOpen) {
      ui.OpenUI<CoverPopup>();
      Frames();
    }
    Told();
  }
  void Uncover() {
    // Cases without a popup call this too, and a popup hidden by an earlier case can still be
    // found, hence both checks.
    if (CoverPopup* popup = ui.GetUI<CoverPopup>(); popup != nullptr && popup->gameObject()->activeSelf())
      popup->Hide();
    Told();
  }
  // Returns the lines so far and empties the list, so each call reports just what happened since
  // the last one.
  Lines Told() { return std::exchange(told, {}); }

  HudPage* page = nullptr;
  AniScreen* screen = nullptr;
  Lines told;
  test::FakeTutorial tutorials;
  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<test::UiRoots> roots;
  UISystem ui;
};

// In the third case, for example, the popup has left the action off and the top is off. The show
// asks for the action and gives "action on", "top on"; the hide restores both with "action off",
// "top off". Without a popup the hide says nothing, so the HUD keeps what the show set.
TEST_F(HUDAniBaseTest, ShowAndHideSwitchTheHudAndGiveBackWhatTheyFoundWithPopupsOpen) {
  struct Case {
    const char* name;
    bool showUIAni;
    bool popupOpen;
    bool topOnBefore;
    Lines shown;   // told by the show
    Lines hidden;  // told by the hide
  };
  const Case cases[] = {
      {"no popup: the action is switched as asked, the hide leaves the HUD",
       false,
       false,
       false,
       {"action off", "top on"},
       {}},
      {"no popup, top already on", true, false, true, {"action on"}, {}},
      // An open popup has already switched the page's action off.
      {"popup: a different action is switched and given back",
       true,
       true,
       false,
       {"action on", "top on"},
       {"action off", "top off"}},
      {"popup: the same action is left alone", false, true, false, {"top on"}, {"action off", "top off"}},
      {"popup, top already on: the hide leaves it on", true, true, true, {"action on"}, {"action off"}},
  };
  ASSERT_NE(page, nullptr);
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen->showUIAni = c.showUIAni;
    Cover(c.popupOpen, c.topOnBefore);
    ui.OpenUI<AniScreen>();
    EXPECT_EQ(Told(), c.shown) << "what the show tells the bottom HUD";
    ui.OpenUI<AniScreen>();
    EXPECT_EQ(Told(), Lines{}) << "a show of a screen already shown changes nothing";
    screen->Hide();
    EXPECT_EQ(Told(), c.hidden) << "what the hide tells the bottom HUD";
    Uncover();
  }
}

// The popup is open and showUIAni is true in both cases, so the key alone makes the difference:
// under "3" the page hears the same lines as with no tutorial.
TEST_F(HUDAniBaseTest, OnlyTutorialOneKeepsTheHudAsItIs) {
  struct Case {
    const char* key;
    Lines shown;
    Lines hidden;
  };
  const Case cases[] = {
      {"1", {}, {}},
      {"3", {"action on", "top on"}, {"action off", "top off"}},
  };
  ASSERT_NE(page, nullptr);
  ASSERT_NE(screen, nullptr);
  screen->showUIAni = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("tutorial ") + c.key + " running");
    tutorials.active = true;
    tutorials.activeKey = c.key;
    Cover(true, false);
    ui.OpenUI<AniScreen>();
    EXPECT_EQ(Told(), c.shown);
    screen->Hide();
    EXPECT_EQ(Told(), c.hidden);
    Uncover();
  }
}

}  // namespace
}  // namespace Quorvane
