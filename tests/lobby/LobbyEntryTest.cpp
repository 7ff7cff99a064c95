// The lobby's entry, played headlessly from the first scene: a returning player lands on the Fight tab
// with the stage browser, steps over the stages, starts a run behind the fade, and meets the locked tabs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "battle/UnitSystem.h"
#include "core/PopupSmallToastMessage.h"
#include "core/presentation/LocalizeString.h"
#include "data/DataServices.h"
#include "engine/backend/SdlPtr.h"
#include "engine/backend/TextRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyScreenTypes.h"
#include "lobby/TabSelectLook.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace Quorvane {
namespace {

using Tab = HUDTotal::LobbyTab;

// Reaches the bar's per-tab widgets for the tests below. The toggle, lock mark and lock button
// lists are parallel, each indexed by the numeric value of the tab, so the order of the enum and
// of the lists must agree.
class LobbyEntryTest : public test::LobbyGame {
 protected:
  engine::Toggle* toggle(Tab tab) const { return bar()->lobbyToggles[static_cast<int>(tab)].Get(); }
  engine::GameObject* lockMark(Tab tab) const { return bar()->LockObjList[static_cast<int>(tab)].Get(); }
  engine::Button* lockButton(Tab tab) const { return bar()->LockBtns[static_cast<int>(tab)].Get(); }
  engine::GameObject* selectedMark(Tab tab) const {
    const TabSelectLook* look = toggle(tab)->gameObject()->GetComponent<TabSelectLook>();
    return look != nullptr ? look->selectedLook.Get() : nullptr;
  }
  PopupSmallToastMessage* toast() const { return screens()->GetUI<PopupSmallToastMessage>(); }
  // A missing toast or text field gives a placeholder string, so a failed comparison prints it and
  // the test does not dereference null.
  std::string toastText() const {
    return toast() != nullptr && toast()->desc.Get() != nullptr ? toast()->desc->text : std::string("(no toast)");
  }
};

TEST_F(LobbyEntryTest, AReturningPlayerLandsOnTheFightTabWithTheStageBrowser) {
  // Starts before the launch, so errors logged while the templates load are counted too.
  engine::LogCapture log;
  // A fatal failure inside a helper only leaves that helper; the macro makes it end the test as
  // well, before the screens are used.
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  StepSeconds(0.5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the lobby's templates load and bind cleanly";
  EXPECT_EQ(bar()->CurrentTab, static_cast<int>(Tab::Fight));
  EXPECT_TRUE(toggle(Tab::Fight)->isOn()) << "the Fight tab is the one chosen";
  EXPECT_TRUE(selectedMark(Tab::Fight)->activeSelf());
  EXPECT_TRUE(bar()->IsInit);
  EXPECT_EQ(SortingOrder(bar()), HUDTotal::kSortingOrder) << "the bar sits above every page";
  EXPECT_EQ(SortingOrder(browser()), PageLobbyBattle::kRaisedSortingOrder) << "the stage browser is the raised page";
  EXPECT_EQ(browser()->CurSelectStageIdx, 1);
  EXPECT_EQ(browser()->StageText->text, "Stage 1: Whispering Dunes");
  EXPECT_TRUE(Visible(browser()->StartBtn));
  EXPECT_TRUE(browser()->StartBtn->interactable);
  EXPECT_FALSE(stage().IsStartBattle.Value()) << "no run starts by itself";
  // A new player's gates are closed: the three page tabs are locked, the placeholders never unlock.
  for (Tab tab : {Tab::Shop, Tab::Card, Tab::TrainingRoom}) {
    SCOPED_TRACE(static_cast<int>(tab));
    EXPECT_TRUE(lockMark(tab)->activeInHierarchy());
    EXPECT_FALSE(toggle(tab)->interactable);
  }
  EXPECT_FALSE(lockMark(Tab::Fight)->activeSelf());
  EXPECT_FALSE(lockMark(Tab::BossRoom)->activeSelf());
  // Reward flights on the Fight tab land on the stage browser's currency bar.
  const engine::Transform* gemIcon = browser()->GetCurrencyTop()->GetCashIconTr();
  ASSERT_NE(gemIcon, nullptr);
  // The flight target is compared with the icon's own position, and the last check rules out a
  // match of two untouched zeros.
  const engine::Vec3 landing = root()->GetInGameHud(static_cast<int>(Config::CurrencyID::Cash));
  EXPECT_EQ(landing.x, gemIcon->position().x);
  EXPECT_EQ(landing.y, gemIcon->position().y);
  EXPECT_NE(landing.y, 0.0f) << "not the origin";
}

TEST_F(LobbyEntryTest, ALanguageChangeRewritesTheStageTitleAndTheBestWave) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(Config::Language::ko));
  screens()->RefreshLocalize();
  EXPECT_EQ(browser()->StageText->text, "스테이지 1: 속삭이는 모래언덕");
  EXPECT_EQ(browser()->LastClearWaveText->text, "최고 웨이브 1");
}

TEST_F(LobbyEntryTest, EveryTabLabelFitsInsideItsTabInEnglishAndKorean) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // Nothing is drawn: the small surface is there to give the text renderer an SDL renderer, so
  // widths can be measured without a window. The surface is declared first and so outlives the
  // renderer that targets it.
  engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  for (const Config::Language language : {Config::Language::en, Config::Language::ko}) {
    SCOPED_TRACE(static_cast<int>(language));
    RootServices::Get().Service<IRootPlayerData>().SetLanguage(static_cast<int>(language));
    LocalizeString::RefreshAll();
    engine::TextRenderer text(renderer.get(), game->Service<engine::Fonts>().chain());
    const std::vector<engine::Text*> labels = bar()->gameObject()->GetComponentsInChildren<engine::Text>(true);
    // With no labels the loop below would pass without checking anything.
    ASSERT_FALSE(labels.empty());
    for (const engine::Text* label : labels) {
      const float room = label->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
      EXPECT_LE(text.Measure(label->text, label->fontSize).x, room)
          << "\"" << label->text << "\" should fit its label at " << label->gameObject()->Path();
    }
  }
}

TEST_F(LobbyEntryTest, TheArrowsStepOverTheStagesThatHaveRowsAndALockedStageCannotStart) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  PageLobbyBattle* page = browser();
  EXPECT_FALSE(Visible(page->LeftSelectBtn)) << "no stage before the first";
  ASSERT_TRUE(Visible(page->RightSelectBtn));
  Click(page->RightSelectBtn);
  EXPECT_EQ(page->CurSelectStageIdx, 2);
  EXPECT_EQ(page->StageText->text, "Stage 2: Dry Well");
  EXPECT_TRUE(Visible(page->LockObj)) << "stage 2 is beyond the newest stage";
  EXPECT_FALSE(Visible(page->StartBtn));
  EXPECT_FALSE(Visible(page->LastClearWaveText));
  EXPECT_TRUE(Visible(page->LeftSelectBtn));

  // Even asked for from code, the locked stage does not start.
  page->OnClickStart();
  // Longer than the 2.3 seconds in which an accepted start fades in, starts the run and clears, so
  // a late start would show here too.
  StepSeconds(2.5);
  EXPECT_FALSE(stage().IsStartBattle.Value());
  EXPECT_EQ(Count("m_stage_start"), 0);
  EXPECT_FALSE(Shown<PageFade>());

  // From stage 2 eight steps reach stage 10; the other twelve must change nothing.
  for (int i = 0; i < 20; ++i) page->AfterSelect();
  EXPECT_EQ(page->CurSelectStageIdx, 10) << "the arrows stop at the last stage with a row";
  EXPECT_FALSE(Visible(page->RightSelectBtn));
  Click(page->LeftSelectBtn);
  EXPECT_EQ(page->CurSelectStageIdx, 9);
}

TEST_F(LobbyEntryTest, StartOnStageOneFadesStartsTheRunAndRecordsTheStart) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  PageLobbyBattle* page = browser();
  // Read before the press, because the launched player may already have tries on record; the check
  // below is on the increase of one.
  const int tries = store()->GetRecordCount(Config::RecordCountKeys::TryStageClear);
  // Removed so that a value found after the press must have been written by it.
  prefs.DeleteKey(UnitSystem::PlayerStartStageTimeKey);
  Click(page->StartBtn);
  EXPECT_FALSE(page->StartBtn->interactable) << "the button is off until the cover is full";
  // The button is off by now, so this goes past it to the handler. The single analytics event and
  // the single added try below show that the handler itself ignores the repeat.
  page->OnClickStart();  // a second press before the cover is full
  ASSERT_TRUE(Shown<PageFade>());
  EXPECT_EQ(SortingOrder(screens()->GetUI<PageFade>()), PageFade::kSortingOrder);
  EXPECT_EQ(Count("m_stage_start"), 1);
  const auto starts = analytics.Named("m_stage_start");
  ASSERT_EQ(starts[0]->params.size(), 1u);
  EXPECT_EQ(starts[0]->params[0].key, "stage");
  EXPECT_EQ(starts[0]->params[0].value, 1);
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::TryStageClear), tries + 1);
  const std::string ticks = prefs.GetString(UnitSystem::PlayerStartStageTimeKey);
  EXPECT_FALSE(ticks.empty());
  // The search looks for a character that is not a digit, so a sign, a decimal point or an
  // exponent would fail here.
  EXPECT_EQ(ticks.find_first_not_of("0123456789"), std::string::npos) << "the start time is a tick count in decimal";
  EXPECT_FALSE(stage().IsStartBattle.Value()) << "the run starts behind the full cover";

  // The fade has two halves. 1.1 seconds carry it past full cover, where the run starts and the
  // button comes back; 1.2 more let it clear and hide.
  StepSeconds(1.1);
  EXPECT_TRUE(stage().IsStartBattle.Value()) << "at full cover the run starts";
  EXPECT_EQ(stage().StartWaveStageIdx, 1);
  EXPECT_TRUE(page->StartBtn->interactable) << "and the start button is given back";
  StepSeconds(1.2);
  EXPECT_FALSE(Shown<PageFade>()) << "the fade clears and hides";
  EXPECT_FALSE(Shown<PageLobbyBattle>()) << "the run hides the lobby";
  EXPECT_FALSE(Shown<HUDTotal>());
}

// A count of 0 marks the next start as the first since a clear. That start raises the count to 1
// and stores one time under both keys; the second start leaves the count and the first time as
// they are.
TEST_F(LobbyEntryTest, TheFirstStartSinceAClearWritesBothStartTimesAndLaterStartsOnlyOne) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // These lines set up the state the first start looks for: no starts counted, no best wave and no
  // first start time.
  store()->ResetRecordCount(Config::RecordCountKeys::StageClearAllTimeCount);
  stage().HighScoreWave = 0;
  prefs.DeleteKey(UnitSystem::PlayerFirstStartStageTimeKey);
  browser()->OnClickStart();
  EXPECT_EQ(stage().HighScoreWave, 1) << "a best wave of 0 becomes 1 at the start";
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::StageClearAllTimeCount), 1);
  const std::string first = prefs.GetString(UnitSystem::PlayerFirstStartStageTimeKey);
  EXPECT_EQ(first, prefs.GetString(UnitSystem::PlayerStartStageTimeKey));
  StepSeconds(2.5);
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  ASSERT_TRUE(Shown<PageLobbyBattle>()) << "the end of a run reopens the lobby";
  StepSeconds(1);
  EXPECT_TRUE(Shown<HUDTotal>());
  EXPECT_EQ(bar()->CurrentTab, static_cast<int>(Tab::Fight));
  EXPECT_TRUE(browser()->StartBtn->interactable) << "the next run can start";
  browser()->OnClickStart();
  EXPECT_EQ(prefs.GetString(UnitSystem::PlayerFirstStartStageTimeKey), first) << "only the first start writes it";
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::StageClearAllTimeCount), 1);
}

// A tap is ignored while a toast is open or loading, and the shop's event goes out with the toast,
// not with the tap. So three taps on the shop's lock give one toast and one m_shop_enter.
TEST_F(LobbyEntryTest, ALockTapShowsOneToastNamingTheStageAndADoubleTapSendsOneShopEnter) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // Two taps in the same frame: the second finds the toast still loading.
  lockButton(Tab::Shop)->Invoke();
  lockButton(Tab::Shop)->Invoke();
  StepFrames(3);
  ASSERT_TRUE(Shown<PopupSmallToastMessage>());
  EXPECT_EQ(toastText(), "Reach stage 1 (Whispering Dunes) to unlock.");
  EXPECT_EQ(Count("m_shop_enter"), 1);
  Click(lockButton(Tab::Shop));
  EXPECT_EQ(Count("m_shop_enter"), 1) << "one toast at a time";
  const auto enters = analytics.Named("m_shop_enter");
  ASSERT_EQ(enters[0]->params.size(), 1u);
  EXPECT_EQ(enters[0]->params[0].key, "stage");
  EXPECT_EQ(enters[0]->params[0].value, 1);

  // Waits for the toast to close by itself; while it is open, a tap on another lock would show
  // nothing.
  StepSeconds(3);
  ASSERT_FALSE(Shown<PopupSmallToastMessage>()) << "the toast closes itself";
  Click(lockButton(Tab::Card));
  EXPECT_EQ(toastText(), "Reach stage 2 (Dry Well) to unlock.") << "the card tab opens at stage 2";
  EXPECT_EQ(Count("m_shop_enter"), 1) << "only the shop's lock sends it";
  StepSeconds(3);
  Click(lockButton(Tab::BossRoom));
  EXPECT_EQ(toastText(), "Coming soon.");
  EXPECT_EQ(bar()->CurrentTab, static_cast<int>(Tab::Fight)) << "a lock tap switches nothing";
}

TEST_F(LobbyEntryTest, AnUnlockedTabOpensItsPageRaisedAboveTheStageBrowser) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  stage().HighScoreWave = 3;  // the training room opens on stage 1 at wave 3
  // Called through the service interface, as code that does not hold the bar would reach it. It
  // re-checks just the tab it is given, which is why the shop's lock stays.
  DataServices::Get().Service<ILobbyScreens>().TabOpenCheck(static_cast<int>(Tab::TrainingRoom));
  EXPECT_FALSE(lockMark(Tab::TrainingRoom)->activeSelf()) << "an unlock shows at once";
  EXPECT_TRUE(toggle(Tab::TrainingRoom)->interactable);
  EXPECT_TRUE(lockMark(Tab::Shop)->activeSelf()) << "the shop waits for the next show";
  bar()->TabOpenCheck(static_cast<int>(Tab::Fight));
  EXPECT_FALSE(lockMark(Tab::Fight)->activeSelf()) << "a check of the Fight tab never locks it";
  EXPECT_TRUE(toggle(Tab::Fight)->interactable);

  Click(toggle(Tab::TrainingRoom));
  StepFrames(2);
  EXPECT_EQ(bar()->CurrentTab, static_cast<int>(Tab::TrainingRoom));
  ASSERT_TRUE(Shown<lobby::PageLobbyWorkShop>());
  // Raising works by swapping orders: the opened page takes kRaisedPageOrder and the stage browser
  // falls back to its normal order. Both stay shown, so the order alone decides which one is on
  // top.
  EXPECT_EQ(SortingOrder(screens()->GetUI<lobby::PageLobbyWorkShop>()), HUDTotal::kRaisedPageOrder);
  EXPECT_EQ(SortingOrder(browser()), PageLobbyBattle::kSortingOrder);
  EXPECT_TRUE(Shown<PageLobbyBattle>()) << "pages are not hidden by a tab switch";
  EXPECT_TRUE(selectedMark(Tab::TrainingRoom)->activeSelf()) << "the chosen tab shows its selected look";
  EXPECT_FALSE(selectedMark(Tab::Fight)->activeSelf());

  bar()->TargetChangeTab(static_cast<int>(Tab::TrainingRoom));
  EXPECT_EQ(bar()->CurrentTab, static_cast<int>(Tab::TrainingRoom)) << "the current tab again changes nothing";
  Click(toggle(Tab::Fight));
  StepFrames(2);
  EXPECT_EQ(SortingOrder(browser()), PageLobbyBattle::kRaisedSortingOrder);
  EXPECT_EQ(SortingOrder(screens()->GetUI<lobby::PageLobbyWorkShop>()), HUDTotal::kPageOrder);
}

// The stored FirstReviewPopup count tells whether the prompt has been shown: the first selection
// of the Fight tab opens it and leaves the count at 1. The second selection finds the stage and
// tutorial conditions still met, yet opens nothing and does not raise the count.
TEST_F(LobbyEntryTest, TheReviewPromptOpensOncePerPlayer) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  stage().SetStageIdx(3);  // the review gate opens at stage 3
  store()->Tutorial.push_back("3");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    bar()->SelectTab(static_cast<int>(Tab::Fight));
    StepFrames(2);
    EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::FirstReviewPopup), 1);
    if (round == 0) {
      ASSERT_TRUE(Shown<lobby::PopupReview>());
      // Hidden by hand, or the second round would find the first prompt still open and fail.
      screens()->GetUI<lobby::PopupReview>()->Hide();
      StepFrames(2);
    } else {
      EXPECT_FALSE(Shown<lobby::PopupReview>()) << "the prompt comes once";
    }
  }
}

// Shared assets with one line of a table changed.
class LobbyBrokenTableTest : public LobbyEntryTest {
 protected:
  // A table is edited below, so the test works on its own copy and leaves the source assets as
  // they are.
  void SetUp() override {
    std::filesystem::copy(DUNECRAWL_SOURCE_ASSETS, assets.path(), std::filesystem::copy_options::recursive);
  }
  engine::test::TempDir assets;
};

TEST_F(LobbyBrokenTableTest, ALockTapOnATabWithoutItsContentsOpenRowIsLoggedAndDoesNothing) {
  // The shop's gate (row 3) is gone from the table.
  const std::filesystem::path table = assets.path() / "tables" / "ContentsOpen.csv";
  std::ifstream in(table);
  std::string csv, line;
  while (std::getline(in, line)) {
    // With a start position of 0, rfind matches only at the beginning of the line. That drops row
    // 3 and keeps a row such as "13,", where the same characters come later.
    if (line.rfind("3,", 0) != 0) csv += line + "\n";
  }
  // Closed before the same path is opened for writing, which truncates the file.
  in.close();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the launch reads it.
  std::ofstream(table) << csv;
  ASSERT_NO_FATAL_FAILURE(LaunchReturning(assets.str()));
  // Begins after the launch, so the error found is the one caused by the tap.
  engine::LogCapture log;
  lockButton(Tab::Shop)->Invoke();
  StepFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ContentsOpen")) << "the missing row is reported";
  EXPECT_FALSE(Shown<PopupSmallToastMessage>());
  EXPECT_EQ(Count("m_shop_enter"), 0);
  EXPECT_TRUE(lockMark(Tab::Shop)->activeSelf()) << "a gate without its row stays closed";
}

}  // namespace
}  // namespace Quorvane
