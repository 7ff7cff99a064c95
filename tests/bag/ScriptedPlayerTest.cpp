// The scripted player's pointer primitives and its night policy, on small scenes: a few buttons, and the
// bag's real board and tray in their test host. Everything it does goes through the event system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "tests/bag/BagTestWorld.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScriptedPlayer.h"

namespace Quorvane {
namespace {

using test::ScriptedPlayer;

TEST(ScriptedPlayerPointer, AClickReachesTheNamedButtonsHandlerAndNothingElse) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  std::vector<std::string> clicks;
  engine::GameObject* canvas = engine::test::MakeCanvas("Canvas");
  engine::test::MakeButton(canvas, "OkBtn", {100, 100, 200, 100}, &clicks);
  engine::test::MakeButton(canvas, "OtherBtn", {400, 100, 200, 100}, &clicks);
  // Built and then deactivated, so the name exists in the scene but is not shown. Click reports it
  // with the same reason as a name that doesn't exist at all.
  engine::test::MakeButton(canvas, "HiddenBtn", {100, 400, 200, 100}, &clicks)->gameObject()->SetActive(false);
  ScriptedPlayer player(engine);

  EXPECT_TRUE(player.Click("OkBtn"));
  EXPECT_EQ(clicks, std::vector<std::string>{"OkBtn"});
  // Handlers fire on release, so a click needs both frames; code that counts frames after a click
  // has to include them.
  EXPECT_EQ(player.framesPlayed(), 2) << "a press and a release, one frame each";

  struct Miss {
    const char* name;
    const char* reason;
  };
  for (const Miss& m : {Miss{"HiddenBtn", "no shown object"}, Miss{"NoSuchBtn", "no shown object"}}) {
    SCOPED_TRACE(m.name);
    EXPECT_FALSE(player.Click(m.name));
    EXPECT_NE(player.lastError().find(m.reason), std::string::npos) << player.lastError();
  }
  EXPECT_EQ(clicks, std::vector<std::string>{"OkBtn"}) << "a miss presses nothing";
}

TEST(ScriptedPlayerPointer, APathNamesTheButtonOfOneScreenAndACoveredButtonIsToldApart) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  std::vector<std::string> clicks;
  // Both screens carry a button called CloseBtn and both write the same text to the click list.
  // The list alone can't tell which one was pressed; the Find check on the path does that.
  engine::GameObject* first = engine::test::MakeCanvas("PopupFirst", "Default", 0);
  engine::test::MakeButton(first, "CloseBtn", {100, 100, 200, 100}, &clicks);
  engine::GameObject* second = engine::test::MakeCanvas("PopupSecond", "Default", 1);
  engine::Button* secondClose = engine::test::MakeButton(second, "CloseBtn", {400, 100, 200, 100}, &clicks);
  ScriptedPlayer player(engine);

  EXPECT_EQ(ScriptedPlayer::Find("PopupSecond/CloseBtn"), secondClose->gameObject());
  EXPECT_EQ(ScriptedPlayer::Find("PopupNone/CloseBtn"), nullptr);
  EXPECT_TRUE(ScriptedPlayer::Reachable(*secondClose->gameObject()));
  ASSERT_TRUE(player.Click("PopupSecond/CloseBtn"));
  EXPECT_EQ(clicks, std::vector<std::string>{"CloseBtn"});

  // A full-screen overlay drawn above takes the finger.
  engine::GameObject* overlay = engine::test::MakeCanvas("Overlay", "Default", 5);
  // Order 5 puts this canvas above the popup's order 1, and the image spans the whole screen, so
  // it receives the pointer instead of the button.
  engine::test::MakeImage(overlay, "Cover", {0, 0, 750, 1334});
  std::string coveredBy;
  // The optional second argument receives the path of the object in the way, which lets a failed
  // click name its obstacle.
  EXPECT_FALSE(ScriptedPlayer::Reachable(*secondClose->gameObject(), &coveredBy));
  EXPECT_EQ(coveredBy, "Overlay/Cover");
  overlay->SetActive(false);
  EXPECT_TRUE(ScriptedPlayer::Reachable(*secondClose->gameObject()));
}

TEST(ScriptedPlayerPointer, AButtonOnAWorldCanvasIsClickedWhereTheCameraShowsIt) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  // The orthographic size is half the view height, so 13.34 world units fill 1334 pixels: 100
  // pixels for each unit.
  cam->AddComponent<engine::Camera>()->orthographicSize = 6.67f;
  cam->transform()->SetPosition({1, 0, -10});  // the view has moved off the world origin
  engine::GameObject* world = engine::test::MakeCanvas("World", "Default", 0, engine::RenderMode::WorldSpace);
  world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  std::vector<std::string> clicks;
  engine::Button* badge = engine::test::MakeButton(world, "Badge", {0, 0, 100, 100}, &clicks);
  badge->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
  // The badge is one world unit wide at scale 0.01 and, with its pivot in the middle, centred on
  // (2, 1). Seen from a camera at x = 1 it lies 100 pixels right of the screen centre and 100
  // above it. A pointer that ignored the camera's offset would miss by 100 pixels, more than the
  // badge's half-width of 50.
  badge->transform()->SetPosition({2, 1, 0});
  ScriptedPlayer player(engine);
  EXPECT_TRUE(player.Click("Badge"));
  EXPECT_EQ(clicks, std::vector<std::string>{"Badge"});
}

TEST(ScriptedPlayerPointer, RunUntilStopsAtTheConditionOrAtTheFrameCap) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  ScriptedPlayer player(engine, 0.02);
  EXPECT_TRUE(player.RunUntil([&] { return player.framesPlayed() >= 5; }, 100));
  EXPECT_EQ(player.framesPlayed(), 5);
  // The cap counts the frames of this call, while framesPlayed() keeps adding up over calls: 5 +
  // 30 = 35.
  EXPECT_FALSE(player.RunUntil([] { return false; }, 30));
  EXPECT_EQ(player.framesPlayed(), 35);
  double measured = 0;
  // Adds 1 for each callback instead of summing the times, so the expected 5 doesn't depend on how
  // fast the machine runs.
  player.onFrame = [&measured](double seconds) { measured += seconds >= 0 ? 1 : 0; };
  player.Seconds(0.1);
  EXPECT_EQ(measured, 5) << "every frame is measured, 0.1 s at 0.02 s a frame";
}

TEST(ScriptedPlayerGame, BootsTheRealGameIntoStageOnesFirstNightAgainAndAgainInOneProcess) {
  // The second pass shows that no state left in the process by the first session keeps a new one
  // from booting.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run == 1 ? "first session" : "second session");
    // A fresh folder for each pass makes the player new both times. It is declared before the
    // session, so the session is destroyed first, while its data folder still exists.
    engine::test::TempDir data;
    test::GameSession session({data.path(), 7});
    ScriptedPlayer player(session.engine());
    // The store and its mode may not exist during the first frames of the boot, so the condition
    // checks them before reading the stage data. The cap of 1200 frames turns a boot that hangs
    // into a failure.
    const bool night = player.RunUntil(
        [] {
          const UserDataSystem* store = test::GameSession::userData();
          return test::GameSession::booted() && store != nullptr && store->CurMode() != nullptr &&
                 store->CurMode()->StageData().IsStartBattle.Value() &&
                 store->CurMode()->StageData().IsNightProperty.Value();
        },
        1200);
    ASSERT_TRUE(night) << "a new player's boot should reach the night before stage 1's first wave";
    EXPECT_EQ(test::GameSession::userData()->CurMode()->StageData().StageIdx, 1);
  }
}

class ScriptedPlayerBagTest : public test::BagWorld {
 protected:
  void SetUp() override {
    BagWorld::SetUp();
    Build();
    // With the ad tiles 7, 8 and 9 open, orders 1 to 9 can all hold pieces, which the selling step
    // below relies on when it fills the board.
    InitRunWithAdTilesOpen({7, 8, 9});
    player.emplace(engine, 1.0 / 60.0);
  }
  // Optional because the player is created at the end of SetUp, once the bag it acts on has been
  // built.
  std::optional<ScriptedPlayer> player;
};

TEST_F(ScriptedPlayerBagTest, ADragMovesATrayPieceOntoTheTileUnderTheFinger) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(player->Drag(piece->gameObject(), Tile(5)->GetTileImg()->gameObject()));
  // The drop's result is read only after the scene has settled.
  Settle();
  EXPECT_TRUE(piece->IsSetEquip) << "the piece should be on the board after the drop";
  EXPECT_EQ(piece->EquipTileOrder, 5);
  EXPECT_EQ(PlacedCount(), 1u);
  EXPECT_TRUE(tray->TrayPieces().empty());
}

TEST_F(ScriptedPlayerBagTest, ThePolicyMergesFirstThenPlacesTheLargestPieceThenSellsWhatCannotFit) {
  // Twins in the tray merge before anything is placed.
  TrayWeapon(1);
  TrayWeapon(1);
  MergeWeaponComponent* rifle = TrayWeapon(2);  // two cells
  ASSERT_EQ(tray->TrayPieces().size(), 3u);
  ASSERT_TRUE(player->MergeFirst());
  ASSERT_EQ(tray->TrayPieces().size(), 2u);
  EXPECT_NE(TrayPiece(1, 2), nullptr) << "the twins became one level-2 piece";
  // A false return means that there was nothing to do, which is how a caller knows to move on to
  // placing.
  EXPECT_FALSE(player->MergeFirst()) << "no twins are left";

  // The tray now holds the level-2 piece and the rifle. The rifle needs two cells and would be
  // harder to fit later, so size decides, not level.
  ASSERT_TRUE(player->PlaceLargest());
  EXPECT_TRUE(rifle->IsSetEquip) << "the two-cell rifle goes first";
  EXPECT_EQ(PlacedCount(), 1u);

  // A tray twin of a placed piece merges into it on its tile.
  MergeWeaponComponent* small = TrayPiece(1, 2);
  ASSERT_NE(small, nullptr);
  ASSERT_TRUE(player->PlaceLargest());
  ASSERT_TRUE(small->IsSetEquip);
  // Level 2 matches the piece just placed. The placed one survives and rises to level 3 on its own
  // tile, so the count of placed pieces stays at two: it and the rifle.
  TrayWeapon(1, 2);
  ASSERT_TRUE(player->MergeFirst());
  EXPECT_EQ(small->WeaponLevel, 3);
  EXPECT_EQ(PlacedCount(), 2u);

  // With every free tile taken, a piece that fits nowhere is sold.
  for (int order = 1; order <= 9; ++order) {
    // The rifle covers two tiles, so only tiles that report no piece are filled; placing on a
    // covered one would disturb the layout.
    if (Tile(order)->EquipItemComponent.Get() == nullptr) Place(17, 1, order);
  }
  Settle();
  const engine::BigInteger before = Money();
  // Another two-cell weapon 2, which a full board cannot take. It matches the placed rifle, so the
  // test goes straight to placing and selling and leaves merging out.
  MergeWeaponComponent* leftover = TrayWeapon(2);
  ASSERT_NE(leftover, nullptr);
  EXPECT_FALSE(player->PlaceLargest()) << "nothing fits on free tiles";
  EXPECT_EQ(ScriptedPlayer::FreeSpotFor(*board, *leftover), nullptr);
  ASSERT_TRUE(player->SellLeftover());
  EXPECT_FALSE(leftover->gameObject()->activeSelf()) << "the piece was sold";
  EXPECT_GT(Money(), before);
  EXPECT_FALSE(player->SellLeftover()) << "nothing is left to sell";
}

TEST_F(ScriptedPlayerBagTest, ANightPlacesEveryPieceThatFitsAndPressesTheSkip) {
  std::vector<std::string> skips;
  // PlayNight looks for the skip button by name, so one is added to the bag's host that records
  // its presses.
  engine::test::MakeButton(engine::GameObject::FindByName("BagHost"), "NightSkipBtn", {0, 0, 150, 100}, &skips);
  // Three different weapons leave nothing to merge, so the three moves returned are three
  // placements.
  for (int weapon : {1, 2, 13}) TrayWeapon(weapon);
  const int moved = player->PlayNight();
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(PlacedCount(), 3u);
  EXPECT_TRUE(tray->TrayPieces().empty());
  EXPECT_EQ(skips, std::vector<std::string>{"NightSkipBtn"});
  // Without a card popup the pick reports false instead of failing, so a caller may try it at any
  // time.
  EXPECT_FALSE(player->PickFirstCard()) << "no card pick is on screen";
}

}  // namespace
}  // namespace Quorvane
