// The lobby's pages as a player meets them: a page opened from the stage browser comes up above it and
// closes from its own close button, a tab switch puts the chosen tab's page on top, a run start leaves no
// lobby page over the battle, and the pages whose own screens come later say, in the player's language,
// that they are coming.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/LocalizedText.h"
#include "core/PopupSmallToastMessage.h"
#include "core/presentation/LocalizeString.h"
#include "engine/backend/SdlPtr.h"
#include "engine/backend/TextRenderer.h"
#include "engine/render/Fonts.h"
#include "lobby/LobbyScreenTypes.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace Quorvane {
namespace {

using Tab = HUDTotal::LobbyTab;

struct OpenedPage {
  const char* name;
  engine::Ref<engine::Button> PageLobbyBattle::*button;
  std::function<UIBase*(UISystem&)> page;
};

const OpenedPage kOpenedPages[] = {
    {"weapon book", &PageLobbyBattle::WeaponBookBtn, [](UISystem& ui) { return ui.GetUI<lobby::PageWeaponBook>(); }},
    {"journey", &PageLobbyBattle::JourneyBtn, [](UISystem& ui) { return ui.GetUI<lobby::PageMilestones>(); }},
    {"weapon shop", &PageLobbyBattle::WeaponShopBtn, [](UISystem& ui) { return ui.GetUI<lobby::PageWeaponShop>(); }},
};

class LobbyPagesTest : public test::LobbyGame {
 protected:
  // A player on stage 2 with the weapon book and the journey open.
  void LaunchWithTheFeatureButtons() {
    // An ASSERT in a helper returns from the helper only, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE as well.
    ASSERT_NO_FATAL_FAILURE(LaunchReturning());
    stage().SetStageIdx(2);
    stage().HighScoreWave = 3;
    // Comes after the stage index and wave are written, so the browser is set up from the new
    // progress; the loop below then proves that each button can be clicked.
    browser()->Set(2);
    for (const OpenedPage& p : kOpenedPages) ASSERT_TRUE(Visible(browser()->*p.button)) << p.name;
  }
  // The enum's value is the index into lobbyToggles, so the two must keep the same order.
  engine::Toggle* toggle(Tab tab) const { return bar()->lobbyToggles[static_cast<int>(tab)].Get(); }
  // A null screen counts as not shown, so a page that was never created also passes the checks
  // that it is hidden.
  static bool IsShown(const UIBase* screen) { return screen != nullptr && screen->gameObject()->activeInHierarchy(); }
};

TEST_F(LobbyPagesTest, APageOpenedFromTheStageBrowserIsOnTopAndClosesFromItsCloseButton) {
  ASSERT_NO_FATAL_FAILURE(LaunchWithTheFeatureButtons());
  for (const OpenedPage& p : kOpenedPages) {
    SCOPED_TRACE(p.name);
    Click(browser()->*p.button);
    StepFrames(2);
    // Fetched after the click and its frames, since the page may not exist before its button is
    // pressed.
    UIBase* page = p.page(*screens());
    ASSERT_TRUE(IsShown(page));
    EXPECT_GT(SortingOrder(page), SortingOrder(browser())) << "above the page that opened it";
    const engine::GameObject* close = page->closeBtn->gameObject();
    // Within also accepts a child of the button, such as its label, as the object hit.
    EXPECT_TRUE(Within(TopmostAt(close), close)) << "a tap on its close button reaches it";
    EXPECT_TRUE(Within(TopmostAt(page->gameObject()), page->gameObject())) << "its middle covers the browser";
    Click(close);
    StepFrames(2);
    EXPECT_FALSE(IsShown(page)) << "the close button closes it";
    EXPECT_TRUE(Within(TopmostAt(browser()->StartBtn->gameObject()), browser()->StartBtn->gameObject()))
        << "the browser is back on top";
  }
}

// The three pages are opened with Invoke, which skips the raycast: the first page covers the
// browser's middle, so a real tap on the next button might not get through. The tabs and the start
// button are clicked through the event system, because there the stacking order is what is tested.
TEST_F(LobbyPagesTest, ATabSwitchPutsTheChosenPageOnTopAndARunStartHidesEveryLobbyPage) {
  ASSERT_NO_FATAL_FAILURE(LaunchWithTheFeatureButtons());
  bar()->TabOpenCheck(static_cast<int>(Tab::TrainingRoom));
  // All three open, as their buttons would open them one after the other.
  for (const OpenedPage& p : kOpenedPages) (browser()->*p.button)->Invoke();
  StepFrames(2);

  // The training room above the pages the stage browser opened, then the browser above them again.
  Click(toggle(Tab::TrainingRoom));
  StepFrames(2);
  UIBase* training = screens()->GetUI<lobby::PageLobbyWorkShop>();
  ASSERT_TRUE(IsShown(training));
  EXPECT_TRUE(Within(TopmostAt(training->closeBtn->gameObject()), training->gameObject()));
  Click(toggle(Tab::Fight));
  StepFrames(2);
  const engine::GameObject* start = browser()->StartBtn->gameObject();
  // Has to hold before the click on start below; with another page on top the tap would not reach
  // the button.
  ASSERT_TRUE(Within(TopmostAt(start), start)) << "the stage browser is the page on top";

  Click(start);
  // The run start happens under a fade that needs about one second to cover and one to clear, so
  // 2.5 seconds lets both finish.
  StepSeconds(2.5);
  ASSERT_TRUE(stage().IsStartBattle.Value()) << "the run started";
  EXPECT_FALSE(IsShown(bar()));
  // Lists the covered pages too, not just the one on top, since a page lying under the browser
  // would show up once the browser hides.
  const std::vector<std::pair<const char*, UIBase*>> pages = {
      {"stage browser", browser()},
      {"training room", training},
      {"weapon book", screens()->GetUI<lobby::PageWeaponBook>()},
      {"journey", screens()->GetUI<lobby::PageMilestones>()},
      {"weapon shop", screens()->GetUI<lobby::PageWeaponShop>()},
  };
  for (const auto& [name, page] : pages) EXPECT_FALSE(IsShown(page)) << "the " << name << " is left over the battle";
}

// The stand-ins for the screens the lobby opens whose own screens come later.
struct StandIn {
  const char* name;
  std::function<void(UISystem&)> open;
  std::function<UIBase*(UISystem&)> screen;
};

// Turns a screen type into a table entry; the lambdas capture nothing and get the UISystem at call
// time, so screens with different types fit one array.
template <class T>
StandIn StandInOf(const char* name) {
  return {name, [](UISystem& ui) { ui.OpenUI<T>(); }, [](UISystem& ui) -> UIBase* { return ui.GetUI<T>(); }};
}

TEST_F(LobbyPagesTest, EveryStandInPageSaysItIsComingInThePlayersLanguage) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  const StandIn standIns[] = {
      StandInOf<lobby::PageLobbyShop>("shop"),
      StandInOf<lobby::PageLobbyWorkShop>("training room"),
      StandInOf<lobby::PageLobbyCards>("cards"),
      StandInOf<lobby::PopupPremiumNoAds>("no ads"),
      StandInOf<lobby::PopupAdsPiggyBank>("gem bank"),
      StandInOf<lobby::PopupPackageWeaponLegend>("legend pack"),
      StandInOf<lobby::PopupPackageWeaponEpic>("epic pack"),
      StandInOf<lobby::PageWeaponBook>("weapon book"),
      StandInOf<lobby::PageWeaponShop>("weapon shop"),
      StandInOf<lobby::PageMilestones>("journey"),
      StandInOf<lobby::PopupReview>("review"),
  };
  // A small in-memory surface, there only to give the text renderer something to work with. It is
  // declared before the renderer that draws on it, so it is destroyed after it.
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  const struct {
    Config::Language language;
    const char* comingSoon;
  } languages[] = {{Config::Language::en, "Coming soon in an update!"},
                   {Config::Language::ko, "곧 업데이트로 찾아옵니다!"}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.comingSoon);
    RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(language.language));
    // Follows SetLanguage so that labels already on screen take up the new language before they
    // are read.
    LocalizeString::RefreshAll();
    engine::TextRenderer measure(renderer.get(), game->Service<engine::Fonts>().chain());
    for (const StandIn& s : standIns) {
      SCOPED_TRACE(s.name);
      s.open(*screens());
      StepFrames(2);
      UIBase* screen = s.screen(*screens());
      ASSERT_TRUE(IsShown(screen));
      bool saysSoon = false;
      for (const engine::Text* label : screen->gameObject()->GetComponentsInChildren<engine::Text>()) {
        if (label->text == "X") continue;  // the close button's mark
        // One matching label is enough for the page, while the table and width checks apply to
        // every label except the close mark.
        saysSoon = saysSoon || label->text == language.comingSoon;
        // The right words are not enough: a label with fixed text could match in one language and
        // stay unchanged in the other.
        EXPECT_NE(label->gameObject()->GetComponent<LocalizeString>(), nullptr)
            << "\"" << label->text << "\" at " << label->gameObject()->Path() << " is not from the Localize table";
        const float room = label->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
        // Compares width only, at the label's own font size: in a rectangle 200 wide, text
        // measuring 200 passes and 201 fails.
        EXPECT_LE(measure.Measure(label->text, label->fontSize).x, room) << "\"" << label->text << "\" fits";
      }
      EXPECT_TRUE(saysSoon) << "the page says it is coming";
      // Hidden before the next entry opens, so each screen is checked alone and is opened afresh
      // in the second language.
      screen->Hide();
      StepFrames(2);
    }
  }
}

}  // namespace
}  // namespace Quorvane
