// The stage browser's look for one stage: what is shown and what the texts say, by the shown stage, the
// newest stage, the best wave, the gates, the started tutorials and the bought products.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/LocalizedText.h"
#include "data/Rows.h"
#include "data/tables/StageInfoData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/backend/SdlPtr.h"
#include "engine/backend/TextRenderer.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyAccess.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace Quorvane {
namespace {

// One row drives one pass of the test: the inputs come first, the expected look after them. The
// rows below fill it by position, so a field added, removed or moved in the middle shifts the
// meaning of each later value, and neighbouring bools would still compile. Fields a row leaves off
// the end keep the defaults given here.
struct BrowserCase {
  const char* name;
  // Shown and newest together decide the lock: 5 shown with 3 newest is locked, 2 shown with 3
  // newest is a cleared stage.
  int shown = 1;
  int newest = 1;
  // Belongs to the newest stage only. With newest 3 and best wave 4, the cleared stage 2 is
  // expected to read "Best wave 6", its own wave count, and not 4.
  int bestWave = 1;
  std::vector<std::string> tutorials;
  std::vector<std::string> bought;
  // Expected.
  std::string title;
  std::optional<std::string> bestWaveLine;  // none: hidden
  bool locked = false;
  bool left = false;
  // True by default because only the last stage, 10 in these rows, has no next one. Its
  // counterpart above turns true as soon as the shown stage is past 1, locked or not.
  bool right = true;
  bool boss = false;
  bool noAds = false;
  bool highPack = false;
  bool lowPack = false;
  bool startWeapon = false;
  bool journey = false;
  bool weaponBook = false;
  // Turns false only in the row that has bought the golden path product, which is why the other
  // rows can leave it at its default.
  bool passSale = true;
};

// Gates on the shipped table: shop and weapon sale open on stage 1 at wave 2, the weapon book at wave 5;
// the journey opens on stage 2 at wave 1.
const BrowserCase kCases[] = {
    {"NewestStageShowsItsBestWave", 1, 1, 1, {}, {}, "Stage 1: Whispering Dunes", "Best wave 1", false, false, true},
    {"AClearedStageShowsItsWaveCount",
     2,
     3,
     4,
     {},
     {},
     "Stage 2: Dry Well",
     "Best wave 6",
     false,
     true,
     true,
     false,
     true,
     false,
     false,
     false,
     true,
     true},
    {"ALockedStageHidesTheStartAndTheBestWave",
     5,
     3,
     4,
     {},
     {},
     "Stage 5: Mirage Lake",
     std::nullopt,
     true,
     true,
     true,
     true,
     true,
     false,
     false,
     false,
     true,
     true},
    {"TheLastStageHasNoNextArrow",
     10,
     10,
     2,
     {},
     {},
     "Stage 10: Dune Citadel",
     "Best wave 2",
     false,
     true,
     false,
     true,
     true,
     false,
     false,
     false,
     true,
     true},
    {"ABossStageShowsTheBossBlock",
     3,
     3,
     1,
     {},
     {},
     "Stage 3: Bone Ridge",
     "Best wave 1",
     false,
     true,
     true,
     true,
     true,
     false,
     false,
     false,
     true,
     true},
    {"TheOffersComeWithTheWeaponTutorial",
     1,
     1,
     5,
     {"5"},
     {},
     "Stage 1: Whispering Dunes",
     "Best wave 5",
     false,
     false,
     true,
     false,
     true,
     true,
     true,
     true,
     false,
     true},
    {"BoughtOffersStayHidden",
     1,
     1,
     5,
     {"5"},
     {"dunecrawl_1005_highpricesail", "dunecrawl_1002_lowpriceweapon", "dunecrawl_2001_goldenpath"},
     "Stage 1: Whispering Dunes",
     "Best wave 5",
     false,
     false,
     true,
     false,
     true,
     false,
     false,
     true,
     false,
     true,
     false},
    {"WithoutTheTutorialNoOfferShows",
     1,
     1,
     2,
     {},
     {},
     "Stage 1: Whispering Dunes",
     "Best wave 2",
     false,
     false,
     true,
     false,
     true},
};

// Check is a fixture member so that it can reach the browser the fixture launched. It compares the
// whole look each time, so a row also catches widgets that should have stayed hidden.
class StageBrowserTest : public test::LobbyGame {
 protected:
  void Check(const BrowserCase& c);
};

// Launches the game once and walks all rows over the same page. Nothing is reset between rows, so
// each pass has to write every input again, or a row would inherit the progress of the one before.
TEST_F(StageBrowserTest, ShowsTheStageAndTheButtonsItsProgressAllows) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  for (const BrowserCase& c : kCases) {
    SCOPED_TRACE(c.name);
    stage().SetStageIdx(c.newest);
    stage().HighScoreWave = c.bestWave;
    store()->Tutorial = c.tutorials;
    // The purchases outlive a row: without this, the offers bought in one row would still be
    // hidden in the next. The tutorials need no clearing, since the assignment replaces the whole
    // list.
    store()->BuyInappIds.Clear();
    for (const std::string& id : c.bought) store()->BuyInappIds.Add(id);
    browser()->CurSelectStageIdx = c.shown;
    // Comes after the stage, wave, tutorial and purchase writes, so that the page is built from
    // this row's progress and not from the last one's.
    browser()->Set(c.shown);
    Check(c);
  }
}

// Mostly uses EXPECT, so one run lists every widget that differs. A failing ASSERT returns from
// this method only, and the caller's loop goes on with the next row.
void StageBrowserTest::Check(const BrowserCase& c) {
  PageLobbyBattle* page = browser();

  EXPECT_EQ(page->StageText->text, c.title);
  EXPECT_EQ(Visible(page->LastClearWaveText), c.bestWaveLine.has_value());
  // The text is compared only when a line is expected; dereferencing the empty optional of a
  // locked stage would be undefined behaviour.
  if (c.bestWaveLine) {
    EXPECT_EQ(page->LastClearWaveText->text, *c.bestWaveLine);
  }
  EXPECT_EQ(Visible(page->LockObj), c.locked);
  // Start button and reward block are the exact opposite of the lock, so a locked stage can show
  // neither and an open one must show both.
  EXPECT_EQ(Visible(page->StartBtn), !c.locked);
  EXPECT_EQ(Visible(page->MultiRewardObj), !c.locked);
  EXPECT_EQ(Visible(page->LeftSelectBtn), c.left);
  EXPECT_EQ(Visible(page->RightSelectBtn), c.right);
  EXPECT_EQ(Visible(page->BossObj), c.boss);
  EXPECT_EQ(Visible(page->NoAdsBtn), c.noAds);
  EXPECT_EQ(Visible(page->HighWeaponPackageBtn), c.highPack);
  EXPECT_EQ(Visible(page->LowWeaponPackageBtn), c.lowPack);
  // Both trucks and the start weapon button hang on one expected flag: they have to appear and
  // vanish together.
  EXPECT_EQ(Visible(page->StartWeaponTruckObj), c.startWeapon);
  EXPECT_EQ(Visible(page->StartWeaponBossTruckObj), c.startWeapon);
  EXPECT_EQ(Visible(page->StartWeaponBtnObj), c.startWeapon);
  EXPECT_EQ(Visible(page->JourneyBtn), c.journey);
  EXPECT_EQ(Visible(page->WeaponBookBtn), c.weaponBook);
  // The sale mark sits on the journey button: its own flag, whether or not the button shows.
  EXPECT_EQ(page->GemPassSaleObj->activeSelf(), c.passSale);
  EXPECT_EQ(page->CoinBuffText->text, "x1.00") << "no package buffs the coins";
  const StageInfoData* row = Rows::Stage(c.shown);
  // Has to stop the method here, because the next line reads the row's nation through this
  // pointer.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(page->skeletonGraphic->skin(), row->nation) << "the figure wears the stage's nation";
  ASSERT_NE(page->LobbyStageBackGroundImg->sprite, nullptr) << "every stage's background exists";
  ASSERT_NE(page->UniHeadImg->sprite, nullptr);
}

// The browser's widgets, each a block of its own on screen.
struct Widget {
  const char* name;
  // Gives the object whose rectangle counts for the widget, or null when the page's reference is
  // not set; the overlap check skips such a widget.
  std::function<const engine::GameObject*(const PageLobbyBattle&)> object;
};

// Turns a pointer to one of the page's reference fields into a table entry. The fields refer to
// different types, and std::function hides that difference so that one array can hold them all.
// The field pointer is captured by value, so the entry stays valid after this call returns.
template <class C>
Widget WidgetOf(const char* name, engine::Ref<C> PageLobbyBattle::*field) {
  return {name, [field](const PageLobbyBattle& page) -> const engine::GameObject* {
            const auto& ref = page.*field;
            // Chosen at compile time: a reference to a game object is itself the answer, while a
            // component has to be asked for its object. The branch not taken is not instantiated,
            // so the type need not support it.
            if constexpr (std::is_same_v<C, engine::GameObject>) {
              return ref.Get();
            } else {
              return ref.Get() != nullptr ? ref->gameObject() : nullptr;
            }
          }};
}

// The name is what a failure prints. A new widget on the page is covered by the layout test only
// once it has an entry here.
const Widget kWidgets[] = {
    WidgetOf("options", &PageLobbyBattle::OptionBtn),
    WidgetOf("stats", &PageLobbyBattle::StateBtn),
    WidgetOf("weapon book", &PageLobbyBattle::WeaponBookBtn),
    WidgetOf("journey", &PageLobbyBattle::JourneyBtn),
    WidgetOf("no ads", &PageLobbyBattle::NoAdsBtn),
    WidgetOf("legend pack", &PageLobbyBattle::HighWeaponPackageBtn),
    WidgetOf("epic pack", &PageLobbyBattle::LowWeaponPackageBtn),
    WidgetOf("weapon shop", &PageLobbyBattle::WeaponShopBtn),
    WidgetOf("gem bank", &PageLobbyBattle::GemBankBtn),
    WidgetOf("title", &PageLobbyBattle::StageText),
    WidgetOf("hero", &PageLobbyBattle::skeletonGraphic),
    WidgetOf("boss", &PageLobbyBattle::BossObj),
    WidgetOf("left arrow", &PageLobbyBattle::LeftSelectBtn),
    WidgetOf("right arrow", &PageLobbyBattle::RightSelectBtn),
    WidgetOf("lock", &PageLobbyBattle::LockObj),
    WidgetOf("best wave", &PageLobbyBattle::LastClearWaveText),
    WidgetOf("coin buff", &PageLobbyBattle::MultiRewardObj),
    WidgetOf("start", &PageLobbyBattle::StartBtn),
    WidgetOf("truck", &PageLobbyBattle::StartWeaponTruckObj),
    WidgetOf("boss truck", &PageLobbyBattle::StartWeaponBossTruckObj),
    WidgetOf("start weapon", &PageLobbyBattle::StartWeaponBtnObj),
};

// The comparisons are strict, so blocks that merely touch do not overlap: spans 0 to 10 and 10 to
// 20 fail at 10 < 10. Both axes must intersect, so two blocks side by side in one row pass.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class StageBrowserLayoutTest : public test::LobbyGame {
 protected:
  // No two shown widgets of the browser, nor one of them and the tab bar, share a pixel.
  void ExpectNoOverlap() {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const Widget& w : kWidgets) {
      const engine::GameObject* object = w.object(*browser());
      // Looks at the whole parent chain, so a widget that is switched on inside a hidden parent
      // takes up no room here.
      if (object != nullptr && object->activeInHierarchy()) shown.emplace_back(w.name, ScreenRect(object));
    }
    shown.emplace_back("tab bar", ScreenRect(bar()->gameObject()));
    for (size_t i = 0; i < shown.size(); ++i) {
      // Starting after i compares each pair once and keeps a block from being compared with
      // itself, which would count as an overlap.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(Overlap(shown[i].second, shown[j].second)) << shown[i].first << " overlaps " << shown[j].first;
      }
    }
  }
};

// Runs 30 combinations. With newest 1, stages 2 to 10 are locked; with newest 2, stages 3 to 10;
// with newest 10, none is, which brings the boss stages up open with their start button and
// offers.
TEST_F(StageBrowserLayoutTest, NoWidgetOverlapsAnotherAndALockedStageSaysHowItOpens) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // Every button the gates and the tutorial can bring, on every locked stage and on the boss stages
  // already open.
  store()->Tutorial = {"5"};
  for (int newest : {1, 2, 10}) {
    stage().SetStageIdx(newest);
    stage().HighScoreWave = 5;
    for (int shown = 1; shown <= 10; ++shown) {
      SCOPED_TRACE("stage " + std::to_string(shown) + ", newest " + std::to_string(newest));
      browser()->CurSelectStageIdx = shown;
      browser()->Set(shown);
      ExpectNoOverlap();
      const engine::Text* lock = browser()->LockText.Get();
      EXPECT_NE(lock, nullptr) << "the lock has a line for how the stage opens";
      // Moves on to the next stage instead of ending the test, so the remaining combinations are
      // still checked.
      if (lock == nullptr) continue;
      EXPECT_EQ(lock->gameObject()->activeInHierarchy(), shown > newest);
      if (shown > newest) {
        // A locked stage is at least 2 here, as newest is at least 1, so the row before it has a
        // number of 1 or more. For stage 3 the line must read "Clear stage 2 (Dry Well) to
        // unlock."
        const StageInfoData* before = Rows::Stage(shown - 1);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(lock->text,
                  "Clear stage " + std::to_string(shown - 1) + " (" + LocalizedText(before->name) + ") to unlock.");
      }
    }
  }
}

TEST_F(StageBrowserLayoutTest, TheLockSaysHowTheStageOpensInEnglishAndKoreanAndFitsItsBar) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // Text is only measured, not looked at, so a tiny off-screen surface will do. It is declared
  // before the renderer that draws on it and is therefore destroyed after it.
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  const struct {
    Config::Language language;
    const char* stage2;  // the lock of stage 2
  } languages[] = {{Config::Language::en, "Clear stage 1 (Whispering Dunes) to unlock."},
                   {Config::Language::ko, "스테이지 1 (속삭이는 모래언덕) 클리어 시 열립니다."}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.stage2);
    RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(l.language));
    engine::TextRenderer measure(renderer.get(), game->Service<engine::Fonts>().chain());
    // Starts at 2 because the lock names the stage before the shown one, and stage 1 has none.
    for (int shown = 2; shown <= 10; ++shown) {
      browser()->CurSelectStageIdx = shown;
      browser()->Set(shown);
      const engine::Text* lock = browser()->LockText.Get();
      ASSERT_NE(lock, nullptr);
      // The exact wording is pinned for stage 2 only; the other stages are checked for width,
      // where a long stage name could outgrow the bar.
      if (shown == 2) {
        EXPECT_EQ(lock->text, l.stage2);
      }
      const float room = lock->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
      EXPECT_LE(measure.Measure(lock->text, lock->fontSize).x, room) << "\"" << lock->text << "\" fits its bar";
    }
    // A language change while a locked stage is shown rewrites the lock.
    browser()->Set(2);
    // Switches to the other of the two languages without setting the page again, so only the
    // refresh below can rewrite the line. The next pass sets its own language first, so the swap
    // does not carry over.
    RootServices::Get().Service<IRootPlayerData>().SetLanguage(
        static_cast<int>(l.language == Config::Language::en ? Config::Language::ko : Config::Language::en));
    screens()->RefreshLocalize();
    EXPECT_NE(browser()->LockText->text, l.stage2);
  }
}

// Needs no launched game, as the lookup is called on the class itself. An entry of -1 stands for
// no preview, which is also the answer for the boss numbers -1 and 0.
TEST(StageBrowserBoss, ThePreviewOfBosses4_14And24IsTheirEntryAndNoOtherBossHasOne) {
  const struct {
    int boss;
    int entry;
  } cases[] = {{4, 0}, {14, 1}, {24, 2}, {-1, -1}, {0, -1}, {201, -1}, {5, -1}};
  for (const auto& c : cases) EXPECT_EQ(PageLobbyBattle::BossPreviewEntry(c.boss), c.entry) << "boss " << c.boss;
}

class StageBrowserOffersTest : public test::LobbyGame {};

// Covers the path the table test does not: there the purchases are in place before the page is
// set, here they arrive afterwards.
TEST_F(StageBrowserOffersTest, BuyingAnOfferWhileThePageIsOpenHidesItsButtonAtOnce) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  stage().HighScoreWave = 5;
  store()->Tutorial = {"5"};
  PageLobbyBattle* page = browser();
  page->Set(1);
  // These three are preconditions: a button that was hidden from the start would pass the checks
  // below without proving anything.
  ASSERT_TRUE(Visible(page->NoAdsBtn));
  ASSERT_TRUE(Visible(page->LowWeaponPackageBtn));
  ASSERT_TRUE(Visible(page->HighWeaponPackageBtn));
  const struct {
    const char* product;
    engine::Ref<engine::Button> PageLobbyBattle::*button;
  } purchases[] = {{"dunecrawl_100_noads", &PageLobbyBattle::NoAdsBtn},
                   {"dunecrawl_1002_lowpriceweapon", &PageLobbyBattle::LowWeaponPackageBtn},
                   {"dunecrawl_1004_highpriceweapon", &PageLobbyBattle::HighWeaponPackageBtn}};
  for (const auto& p : purchases) {
    SCOPED_TRACE(p.product);
    // No call to Set follows, so the page itself has to react to the added product. The purchases
    // pile up, and each is checked right after it is added.
    store()->BuyInappIds.Add(p.product);
    EXPECT_FALSE(Visible(page->*p.button));
  }
}

}  // namespace
}  // namespace Quorvane
