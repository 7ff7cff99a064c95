// The drag gesture played through the engine's event system, frame by frame on the manual clock: taps,
// drags onto the board and the sell button, merges, and other pointers while a piece is dragged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bag/PiecePopups.h"
#include "core/RootServices.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

// The tests press and release through events() and let frames pass in between, because the time a
// finger is held decides between a tap and a drag. Reading state right after a PointerDown, with
// no frames run, tells nothing about the gesture.
class MergeWeaponGestureTest : public test::BagWorld {
 protected:
  // The base world has to exist before Build, and the run is started last on the finished tray and
  // board. The opened ad tiles are needed by wide pieces: the banner anchored on 4 also covers
  // tile 7.
  void SetUp() override {
    BagWorld::SetUp();
    Build();
    InitRunWithAdTilesOpen({7, 8, 9});
  }
  // The held finger moves on to `to` in steps and rests there.
  void MoveFinger(engine::Vec2 to, int pointer = 0) {
    // Read once before the loop, since the finger's own position changes with each move event and
    // would shift the steps.
    const engine::Vec2 from = engine::Input::Position(pointer);
    // A move from x 0 to x 60 is sent as 10, 20, 30, 40, 50 and 60, with a frame after each. The
    // game therefore sees the finger pass through the points between and not just jump to the end.
    for (int i = 1; i <= 6; ++i) {
      events().PointerMove(pointer, from + (to - from) * (static_cast<float>(i) / 6.0f));
      Frames(1);
    }
    Frames(3);
  }
  int Count(const std::string& event) const { return static_cast<int>(analytics.Named(event).size()); }
  // The popup may not exist until something opens it, so null counts as not shown, just like an
  // inactive popup.
  bool WeaponInfoShown() {
    auto* popup = ui->GetUI<PopupWeaponInfo>();
    return popup != nullptr && popup->gameObject()->activeSelf();
  }
};

TEST_F(MergeWeaponGestureTest, AQuickTapOpensTheWeaponInformationByDayAndByNight) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  for (bool night : {true, false}) {
    SCOPED_TRACE(night ? "night" : "day");
    mode().StageData().IsNightProperty.SetValue(night);
    // The night round leaves the popup open. Without hiding it, the day round would pass even if
    // its tap did nothing.
    if (auto* popup = ui->GetUI<PopupWeaponInfo>()) popup->Hide();
    Frames(2);
    events().PointerDown(0, ScreenOf(piece));
    Frames(3);  // 0.05 s: under the hold that starts a drag
    Lift(ScreenOf(piece));
    Frames(2);
    EXPECT_TRUE(WeaponInfoShown());
    EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, nullptr) << "a tap never drags";
    EXPECT_FALSE(host->drag.IsBusy());
  }
}

TEST_F(MergeWeaponGestureTest, ALongPressByDayIsNeitherADragNorATap) {
  mode().StageData().IsNightProperty.SetValue(false);
  host->state = IMergeInventory::BtnState::Close;
  MergeWeaponComponent* piece = TrayWeapon(1);
  const engine::Vec2 home = ScreenOf(piece);
  PressAndDrag(piece, TileSpot(5));
  EXPECT_EQ(ScreenOf(piece), home) << "by day the piece does not follow the finger";
  // The extra wait makes the press much longer than a tap, so the release is checked against both
  // outcomes: no placement and no popup.
  Seconds(0.3);
  Lift(TileSpot(5));
  Frames(2);
  EXPECT_FALSE(WeaponInfoShown());
  EXPECT_EQ(PlacedCount(), 0u);
}

TEST_F(MergeWeaponGestureTest, ADraggedPieceFloatsAboveTheFingerAndIsPlacedWhereItIsDropped) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  PressAndDrag(piece, TileSpot(5));
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, piece);
  EXPECT_FLOAT_EQ(ScreenOf(piece).x, TileSpot(5).x);
  // With the finger at y 300 the piece is drawn at y 400, yet the target tile checked next is the
  // one under the finger, not the one under the picture.
  EXPECT_FLOAT_EQ(ScreenOf(piece).y, TileSpot(5).y + 100) << "the finger never hides the piece";
  EXPECT_EQ(board->TargetTile, Tile(5));
  EXPECT_TRUE(board->IsEquipCheck);

  Lift(TileSpot(5));
  // These checks come before Settle on purpose: the placement is complete once the finger is
  // lifted, and the later Settle only gives the delayed check time to run.
  EXPECT_TRUE(piece->IsSetEquip);
  EXPECT_EQ(piece->EquipTileOrder, 5);
  EXPECT_EQ(Tile(5)->EquipItemComponent, piece);
  ASSERT_NE(mode().BagData().FindWeapon(5), nullptr);
  EXPECT_EQ(mode().BagData().FindWeapon(5)->WeaponIdx, 1);
  EXPECT_EQ(piece->gameObject()->parent(), board->WeaponRoot->gameObject());
  EXPECT_EQ(ScreenOf(piece), TileSpot(5)) << "its picture sits on its tile";
  EXPECT_FALSE(host->drag.IsBusy());
  Settle();
  EXPECT_EQ(PlacedCount(), 1u) << "the delayed second check places nothing more";
}

TEST_F(MergeWeaponGestureTest, AReleaseAfterTheDragHasStartedIsADropNotATap) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  events().PointerDown(0, ScreenOf(piece));
  Seconds(0.15);  // past the hold, within the tap time
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, piece);
  Lift(ScreenOf(piece));
  Frames(2);
  EXPECT_FALSE(WeaponInfoShown());
  EXPECT_FALSE(host->drag.IsBusy());
  Settle();
  EXPECT_EQ(tray->TrayPieces().size(), 1u) << "dropped on nothing, it goes home";
}

TEST_F(MergeWeaponGestureTest, DroppingATwinOnAPlacedPiecesAnchorMergesItOneLevelUp) {
  MergeWeaponComponent* placed = Place(1, 1, 5);
  MergeWeaponComponent* twin = TrayWeapon(1);
  DragTo(twin, TileSpot(5));
  // The level is held twice, in the bag record and in the placed component, and a merge has to
  // raise both from 1 to 2.
  EXPECT_EQ(mode().BagData().FindWeapon(5)->Level(), 2);
  EXPECT_EQ(placed->WeaponLevel, 2);
  EXPECT_FALSE(twin->gameObject()->activeSelf()) << "the dropped twin goes back to the pool";
  EXPECT_EQ(PlacedCount(), 1u);
  EXPECT_EQ(host->mergeEffects, 1);
  EXPECT_EQ(store->GetRecordCount(Config::RecordCountKeys::FirstMergeWeapon), 1);
  EXPECT_EQ(Count("m_combine"), 1);

  // The placed piece is level 2 by now, so its twin must be level 2 as well. The merge gives level
  // 3, the highest that pieces merge to, and the max-level text appears.
  DragTo(TrayWeapon(1, 2), TileSpot(5));
  EXPECT_EQ(placed->WeaponLevel, 3);
  EXPECT_EQ(host->maxLevelTexts, 1);
  EXPECT_EQ(Count("m_combine"), 1) << "only the first merge ever is reported";
}

// A merge on the board needs a level below 3 and a drop on the anchor tile. Each case breaks one
// of these conditions, and the dropped piece then takes the place of its twin.
TEST_F(MergeWeaponGestureTest, ALevelThreeTwinOrATwinDroppedOffItsAnchorIsPushedOutInstead) {
  struct Case {
    const char* what;
    int weapon;
    int level;
    int anchor;
    int dropOn;
  };
  const Case cases[] = {
      {"level 3 on its twin", 1, 3, 5, 5}, {"a rifle's lower cell", 2, 1, 2, 5},  // the placed rifle covers 2 and 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case leaves a placed piece behind. Starting the run again and emptying the
    // record list makes the final count of 1 belong to this case alone.
    InitRunWithAdTilesOpen({7, 8, 9});
    mode().BagData().EquipWeaponList.Clear();
    MergeWeaponComponent* placed = Place(c.weapon, c.level, c.anchor);
    DragTo(TrayWeapon(c.weapon, c.level), TileSpot(c.dropOn));
    Settle();
    EXPECT_FALSE(placed->IsSetEquip) << "the placed twin went back to the tray";
    EXPECT_EQ(placed->WeaponLevel, c.level);
    // The old twin is no longer placed, so a record on the drop tile together with a count of 1
    // means that the dropped piece is the one on the board. In the rifle case the anchor moves
    // from 2 to 5.
    ASSERT_NE(mode().BagData().FindWeapon(c.dropOn), nullptr);
    EXPECT_EQ(PlacedCount(), 1u);
  }
}

TEST_F(MergeWeaponGestureTest, TwoTrayTwinsMergeIntoTheOneTheFingerIsOn) {
  MergeWeaponComponent* first = TrayWeapon(1, 2);
  MergeWeaponComponent* second = TrayWeapon(1, 2);
  PressAndDrag(first, ScreenOf(second));
  // Resting on a twin only marks it. The merge itself happens on release, and the marked piece is
  // the one that survives with the higher level.
  EXPECT_EQ(host->drag.NoneEquipMergeWaitComponent, second) << "the piece under the finger waits for the merge";
  Lift(ScreenOf(second));
  EXPECT_EQ(second->WeaponLevel, 3);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(host->maxLevelTexts, 1);
  EXPECT_EQ(PlacedCount(), 0u);
  EXPECT_EQ(Count("m_combine"), 0) << "a tray merge is not a first merge";

  MergeWeaponComponent* third = TrayWeapon(1, 3);
  // Adding a piece gives the tray pieces new slots, and they take time to move there. The position
  // of the second piece is read only after they have arrived.
  Settle();
  DragTo(third, ScreenOf(second));
  Settle();
  EXPECT_EQ(second->WeaponLevel, 3) << "level-3 pieces never merge";
  EXPECT_TRUE(third->gameObject()->activeSelf());
}

TEST_F(MergeWeaponGestureTest, MovingOffTheWaitingTwinForgetsIt) {
  MergeWeaponComponent* first = TrayWeapon(1);
  MergeWeaponComponent* second = TrayWeapon(1);
  PressAndDrag(first, ScreenOf(second));
  ASSERT_EQ(host->drag.NoneEquipMergeWaitComponent, second);
  // The mark must be cleared when the pieces part, otherwise the release over tile 1 would still
  // merge into a piece that is no longer under the finger.
  MoveFinger(TileSpot(1));  // the dragged piece leaves the twin's trigger
  EXPECT_EQ(host->drag.NoneEquipMergeWaitComponent, nullptr);
  Lift(TileSpot(1));
  EXPECT_EQ(second->WeaponLevel, 1);
  EXPECT_TRUE(first->IsSetEquip) << "dropped on a tile instead";
}

TEST_F(MergeWeaponGestureTest, DroppingOnTheSellButtonSellsForTwiceThePriceWithoutBuffs) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  DragTo(piece, SellSpot());
  EXPECT_FALSE(piece->gameObject()->activeSelf());
  // Weapon 1 at level 1 has a price of 5, and a sale by hand pays 2 * 5 = 10.
  EXPECT_EQ(Money(), engine::BigInteger(10));
  EXPECT_TRUE(tray->TrayPieces().empty());
}

TEST_F(MergeWeaponGestureTest, LiftingAPlacedPieceTakesItOffTheBoardAtOnceAndDroppingItBackRecordsItAgain) {
  MergeWeaponComponent* banner = Place(10, 1, 4);  // tiles 4, 5 and 7, attack +10
  ASSERT_EQ(WaveBuff(101), 10);
  PressAndDrag(banner, TileSpot(6));
  // The record is removed when the piece is picked up, not when it is dropped, and its attack buff
  // falls from 10 to 0 along with it.
  EXPECT_EQ(PlacedCount(), 0u) << "lifted: no longer fired";
  EXPECT_EQ(WaveBuff(101), 0);
  EXPECT_EQ(Tile(4)->EquipItemComponent, nullptr);
  // The finger returns to the banner's old anchor, so the same three tiles take it and the buff of
  // 10 comes back once.
  MoveFinger(TileSpot(4));
  Lift(TileSpot(4));
  EXPECT_TRUE(banner->IsSetEquip);
  EXPECT_EQ(PlacedCount(), 1u);
  EXPECT_EQ(WaveBuff(101), 10);
}

// The gesture belongs to the pointer that started it until that pointer is released. Everything a
// second pointer does in between must leave the held piece and the board alone.
TEST_F(MergeWeaponGestureTest, ASecondPointerCanNeitherTakeTheGestureNorDropRerollOrSell) {
  MergeWeaponComponent* dragged = TrayWeapon(1);
  MergeWeaponComponent* other = TrayWeapon(17);
  PressAndDrag(dragged, TileSpot(5), 0);
  ASSERT_EQ(host->drag.CurSelectMergeWeaponComponent, dragged);

  // A second finger presses, holds and drags the other piece, then lifts over a tile.
  const engine::Vec2 otherHome = ScreenOf(other);
  PressAndDrag(other, TileSpot(6), 1);
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, dragged);
  EXPECT_EQ(ScreenOf(other), otherHome);
  Lift(TileSpot(6), 1);
  EXPECT_EQ(PlacedCount(), 0u) << "its release drops nothing";
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, dragged);
  EXPECT_FALSE(WeaponInfoShown());

  // Nor may anything reroll the tray or sell it while the piece is held.
  EXPECT_FALSE(tray->ReRollAction());
  // False means refused: a sale that finds nothing to sell still returns true. The reroll count
  // staying at 0 shows that the refused reroll left no trace either.
  EXPECT_FALSE(tray->NightEndWeaponSell({}));
  EXPECT_TRUE(dragged->gameObject()->activeSelf());
  EXPECT_EQ(store->GetRecordCount(Config::RecordCountKeys::StageRerollCount), 0);

  Lift(TileSpot(5), 0);
  EXPECT_TRUE(dragged->IsSetEquip);
  EXPECT_EQ(PlacedCount(), 1u);
}

TEST_F(MergeWeaponGestureTest, APieceHiddenWhileHeldLetsTheGestureGo) {
  MergeWeaponComponent* piece = TrayWeapon(1);
  PressAndDrag(piece, TileSpot(5));
  ASSERT_TRUE(host->drag.IsBusy());
  // No release has reached the piece yet, so hiding it has to end the gesture by itself. If it
  // stayed busy, the late Lift would act on a hidden piece and the next drag could not start.
  tray->Init(*host);  // a new run hides every piece
  EXPECT_FALSE(host->drag.IsBusy());
  EXPECT_EQ(host->drag.CurSelectMergeWeaponComponent, nullptr);
  Lift(TileSpot(5));
  EXPECT_EQ(PlacedCount(), 0u);
  MergeWeaponComponent* next = TrayWeapon(17);
  DragTo(next, TileSpot(6));
  EXPECT_TRUE(next->IsSetEquip) << "the next drag works";
}

TEST_F(MergeWeaponGestureTest, AMouseReleaseAndATouchEndInOneFrameActOnce) {
  MergeWeaponComponent* placed = Place(1, 1, 5);
  MergeWeaponComponent* twin = TrayWeapon(1);
  events().PointerDown(1, TileSpot(9));  // a touch resting on another tile
  PressAndDrag(twin, TileSpot(5), 0);
  // Both releases are sent before a frame runs, so they fall into the same frame. Only the one
  // from pointer 0, which holds the twin, may cause a merge.
  events().PointerUp(0, TileSpot(5));
  events().PointerUp(1, TileSpot(9));
  Frames(1);
  Settle();
  EXPECT_EQ(placed->WeaponLevel, 2) << "one merge, not two";
  EXPECT_EQ(mode().BagData().FindWeapon(5)->Level(), 2);
  EXPECT_EQ(PlacedCount(), 1u);
  EXPECT_EQ(host->mergeEffects, 1);
}

TEST_F(MergeWeaponGestureTest, AnAdPieceNeverDragsAndItsTapOpensItsUnlockPopup) {
  tray->AddGachaWeapon(1, 1, false);
  MergeWeaponComponent* piece = tray->TrayPieces().back();
  // The piece just added is turned into weapon 10 at level 2, and the last argument marks it as an
  // ad piece.
  piece->Set(10, 2, tray->ItemRoot.Get(), tray, true);
  Settle();
  const engine::Vec2 home = ScreenOf(piece);
  PressAndDrag(piece, TileSpot(5));
  EXPECT_EQ(ScreenOf(piece), home);
  EXPECT_FALSE(host->drag.IsBusy());
  Lift(TileSpot(5));
  EXPECT_EQ(PlacedCount(), 0u);

  events().PointerDown(0, ScreenOf(piece));
  Frames(2);
  Lift(ScreenOf(piece));
  Frames(2);
  auto* popup = ui->GetUI<PopupAddItem>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // The reward is granted by a direct call, without showing an ad, to check that it clears the ad
  // mark.
  piece->AdRewardAction();
  EXPECT_FALSE(piece->IsGetAdWeapon()) << "an unlocked ad piece is a normal piece";
}

}  // namespace
}  // namespace Quorvane
