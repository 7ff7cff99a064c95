/*
 * Exercises the merge board from its set-up to the dropping, pushing out and lifting of pieces.
 * Build makes the world once, and InitRun then sets the board up again for the equipped bag-slot
 * card, so tests call it repeatedly to stand for new or continued runs. For a preview a test names
 * the dragged piece, sets TargetTile and calls CheckTileUnit, which fills the selection and
 * IsEquipCheck. The board, the mode's data and the wave buffs outlive a loop pass, so the loops
 * clear what the next case must not inherit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bag/MergeBoardLayout.h"
#include "bag/MergePieceShapes.h"
#include "core/RootServices.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/bag/BagTestWorld.h"

namespace Quorvane {
namespace {

using test::BagWorld;
using test::ProbeWeapon;

// The buffs the placement tests read back through WaveBuff: a placed banner raises the first, a
// placed scope the second.
constexpr int32_t kAttack = 101;
constexpr int32_t kCritical = 102;
// Tints expected on the tile pictures: the first on each selected tile when the whole shape fits,
// the second on the anchor when a cell is missing.
const engine::Color kSuccess{0, 1, 0, 1};
const engine::Color kFailure{1, 0, 0, 1};

class MergeTileGroupTest : public BagWorld {
 protected:
  // Keeps the order of the component list; nothing is sorted here.
  std::vector<int32_t> OpenOrders() const {
    std::vector<int32_t> open;
    for (const auto& t : board->TileComponentList) {
      if (t->IsOpen) open.push_back(t->TileOrder);
    }
    return open;
  }
  // The equipped bag-slot card at a level (0: none).
  void SetBagCard(int level) {
    // Cleared even for level 0, as otherwise the card of the previous case would still be equipped
    // and enlarge the board.
    mode().UpgradeCardInfo().CardList.Clear();
    mode().UpgradeCardInfo().EquipCards.Clear();
    if (level > 0) EquipCard(23, level);
  }
  // A fresh preview: no dragged piece, an empty tray.
  void ResetDrag() {
    // Clearing the selection also resets the tints and TargetTile, so a caller has to set the
    // target again before its next CheckTileUnit.
    board->SelectTileClear();
    host->drag.EndDrag();
    tray->Init(*host);
  }
  int OfferedAdButtons() const {
    int shown = 0;
    for (const auto& t : board->TileComponentList) shown += t->AdsBtn->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};

// The size is 9 plus the whole part of the card's extra tiles, which are 1 at level 1 and grow by
// 0.25 a level. Level 5 gives 2 and so 11 tiles, level 9 gives 3 and so 12. Three tiles of each
// board are ad tiles that start closed, hence 11 - 3 = 8 open ones.
TEST_F(MergeTileGroupTest, TheBoardSizeFollowsTheEquippedBagSlotCard) {
  struct Case {
    int cardLevel;  // 0: no card
    int size;
    float width;
    float height;
    size_t open;
  };
  const Case cases[] = {
      {0, 9, 550, 430, 6},  {1, 10, 620, 430, 7}, {4, 10, 620, 430, 7},  // 1.75 extra tiles count as 1
      {5, 11, 620, 430, 8}, {9, 12, 620, 590, 9},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE("card level " + std::to_string(c.cardLevel));
    SetBagCard(c.cardLevel);
    host->InitRun();
    EXPECT_EQ(mode().StageData().BagSlotCount, c.size);
    const auto* rect = dynamic_cast<engine::RectTransform*>(board->transform());
    EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{c.width, c.height}));
    EXPECT_EQ(OpenOrders().size(), c.open);
    EXPECT_EQ(board->AdTileComponentList.size(), 3u) << "three ad tiles on every board";
    // The four-column grid on every board but the 9-tile one.
    EXPECT_EQ(Tile(4)->GetTilePos(), c.size == 9 ? Tile(4)->ThreeTilePos : Tile(4)->FourTilePos);
  }
}

TEST_F(MergeTileGroupTest, ABoardSizeWithoutARowIsReportedAndTheNearestSizeIsBuilt) {
  Build();
  EquipCard(23, 13);  // 1 + 3 extra tiles: 13 tiles, which has no row
  // Has to exist before InitRun, since the error is logged while the board is being set up.
  engine::LogCapture log;
  host->InitRun();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no row for a board of 13 tiles"));
  EXPECT_EQ(mode().StageData().BagSlotCount, 12) << "the 12-tile board is built and becomes the run's size";
  EXPECT_EQ(OpenOrders().size(), 9u);
}

TEST_F(MergeTileGroupTest, AdTilesAreOfferedAtTheFirstSetUpAndOnNightsThatPassTheRoll) {
  Build();
  host->InitRun();
  EXPECT_EQ(OfferedAdButtons(), 1) << "one closed ad tile is offered at once, without the percent roll";
  // On the 9-tile board the last three tiles are the ad tiles. Being offered only shows a tile's
  // button; the tile itself stays closed until its ad is earned.
  for (int order : {7, 8, 9}) EXPECT_FALSE(Tile(order)->IsOpen);
  EXPECT_EQ(mode().StageData().BagAdSlotList, (std::vector<int32_t>{7, 8, 9}));

  mode().StageData().IsNightProperty.SetValue(false);
  EXPECT_EQ(OfferedAdButtons(), 0) << "by day no ad button shows";
  // bag_slot_open_percent is 20: a draw of 20 passes, 21 fails.
  engine::Random::Script({21});
  mode().StageData().IsNightProperty.SetValue(true);
  EXPECT_EQ(OfferedAdButtons(), 0);
  // Back to day first, so that the next SetValue(true) is again a change from day to night.
  mode().StageData().IsNightProperty.SetValue(false);
  // The first value is the percent roll, which still passes when it equals the limit of 20; the
  // second serves the draw that follows a passed roll.
  engine::Random::Script({20, 0});
  mode().StageData().IsNightProperty.SetValue(true);
  EXPECT_EQ(OfferedAdButtons(), 1);
}

TEST_F(MergeTileGroupTest, AnAdTileOpenedByAWatchedAdStaysOpenInTheContinuedRunOnly) {
  Build();
  host->InitRun();
  // The test does not fix which ad tile is offered, so it finds the tile by its visible button.
  MergeTileComponent* offered = nullptr;
  for (const auto& t : board->TileComponentList) {
    if (t->AdsBtn->gameObject()->activeSelf()) offered = t.Get();
  }
  ASSERT_NE(offered, nullptr);

  // The unearned try comes first because it must leave the tile closed and its button usable for
  // the second try.
  ads.earns = false;
  offered->AdsBtn->Invoke();
  EXPECT_FALSE(offered->IsOpen) << "an ad that earns nothing opens nothing";
  ads.earns = true;
  offered->AdsBtn->Invoke();
  EXPECT_TRUE(offered->IsOpen);
  EXPECT_TRUE(offered->GetTileImg()->gameObject()->activeSelf());
  EXPECT_FALSE(offered->AdsBtn->gameObject()->activeSelf());
  EXPECT_EQ(mode().InGameData().InGameAdBagCountList, (std::vector<int32_t>{offered->TileOrder}));
  EXPECT_EQ(analytics.Named("m_ads_bag").size(), 1u);

  // The tile order noted in InGameAdBagCountList is what carries the opening over: InitRun reopens
  // the tile from it and keeps only the other two as ad tiles. Once the list is cleared, the same
  // call closes the tile again.
  host->InitRun();  // the run continued after a restart
  EXPECT_TRUE(offered->IsOpen);
  EXPECT_EQ(board->AdTileComponentList.size(), 2u) << "and it is not offered again";
  mode().InGameData().InGameAdBagCountList.clear();  // a new run
  host->InitRun();
  EXPECT_FALSE(offered->IsOpen);
}

// The same tile object serves both runs. The first set-up hides its picture because it is an ad
// tile, so the second has to show the picture again as well as open the tile; opening alone would
// leave a usable tile that nobody can see.
TEST_F(MergeTileGroupTest, ATileThatHadTheAdLookOpensWithItsPictureOnALargerBoard) {
  Build();
  host->InitRun();
  EXPECT_FALSE(Tile(7)->GetTileImg()->gameObject()->activeSelf()) << "a closed ad tile hides its picture";
  EquipCard(23, 1);  // the next run has 10 tiles, tile 7 open from the start
  host->InitRun();
  EXPECT_TRUE(Tile(7)->IsOpen);
  EXPECT_TRUE(Tile(7)->GetTileImg()->gameObject()->activeSelf()) << "an open tile can be seen and aimed at";
}

// Every shape at a tile where all its cells are open, where one of them is closed, and at the board's edge.
TEST_F(MergeTileGroupTest, EveryShapeFitsOnlyWhereAllItsCellsAreOpenTiles) {
  struct Board {
    const char* name;
    int cardLevel;
    std::vector<int32_t> adOpened;
    int centre;                // an anchor where every shape but the long one fits
    int longAnchor;            // where shape 45 (three across) fits
    int edge;                  // a corner anchor
    std::set<int> fitsAtEdge;  // the shapes that still fit there
  };
  // Tile 3 of the 9-tile board is the right end of the top row, so only the single cell, the
  // two-high piece and the corner going left and down stay on the board there. Shape 45 reaches
  // two columns to the right of its anchor, so on three columns it fits only from the left one, at
  // tile 4.
  const Board boards[] = {
      {"9 tiles", 0, {7, 8, 9}, 5, 4, 3, {1, 21, 34}},
      {"12 tiles", 9, {10, 11, 12}, 6, 6, 12, {1, 36}},
  };
  Build();
  for (const Board& b : boards) {
    SetBagCard(b.cardLevel);
    // With the ad tiles open as well, a shape can fail only through the cell closed below or
    // through the board's edge.
    InitRunWithAdTilesOpen(b.adOpened);
    for (const MergePieceShape& shape : MergePieceShapes::All()) {
      SCOPED_TRACE(std::string(b.name) + ", shape " + std::to_string(shape.weaponType));
      ResetDrag();
      Drag(ProbeWeapon(shape.weaponType));
      const int anchor = shape.weaponType == 45 ? b.longAnchor : b.centre;

      board->TargetTile = Tile(anchor);
      board->CheckTileUnit();
      EXPECT_TRUE(board->IsEquipCheck) << "all cells open";
      EXPECT_EQ(board->SelectTileComponentList.size(), shape.cells.size());

      // One of its cells (not the anchor) closed.
      board->SelectTileClear();
      // Picks a cell that is not the anchor, whose offset is (0, 0). Shape 44 lists its anchor
      // last, so its first cell is taken; a shape that lists the anchor first gives its second. A
      // one-cell shape has no such cell and skips the block below.
      const MergeCell& other =
          shape.cells.size() > 1 && shape.cells[0].dx == 0 && shape.cells[0].dy == 0 ? shape.cells[1] : shape.cells[0];
      if (shape.cells.size() > 1) {
        const engine::Vec2 grid = Tile(anchor)->GetTilePos();
        // FindTile sees open tiles only, so the tile has to be looked up before it is closed.
        MergeTileComponent* closed =
            board->FindTile(grid.x + static_cast<float>(other.dx), grid.y + static_cast<float>(other.dy));
        ASSERT_NE(closed, nullptr);
        closed->IsOpen = false;
        // Set again because SelectTileClear has reset it to null.
        board->TargetTile = Tile(anchor);
        board->CheckTileUnit();
        EXPECT_FALSE(board->IsEquipCheck) << "tile " << closed->TileOrder << " closed";
        // Reopened because the edge check and all later shapes use the same board.
        closed->IsOpen = true;
      }

      board->SelectTileClear();
      board->TargetTile = Tile(b.edge);
      board->CheckTileUnit();
      EXPECT_EQ(board->IsEquipCheck, b.fitsAtEdge.count(shape.weaponType) == 1) << "at tile " << b.edge;
    }
  }
}

TEST_F(MergeTileGroupTest, TheSelectionTakesTheCellsInTheShapesOrderAndTintsThem) {
  Build();
  InitRunWithAdTilesOpen({7, 8, 9});
  Drag(ProbeWeapon(44));  // T: below, left, right, then the anchor
  board->TargetTile = Tile(5);
  board->CheckTileUnit();
  // Tile 5 is the middle of the 9-tile board, with 8 below it, 4 to its left and 6 to its right.
  // The comparison is by order, so a change in the shape's cell list shows up here.
  EXPECT_EQ(SelectedOrders(), (std::vector<int32_t>{8, 4, 6, 5}));
  for (int order : {8, 4, 6, 5}) EXPECT_EQ(Tile(order)->GetTileImg()->color, kSuccess);
  EXPECT_EQ(host->status.lastWeapon, ProbeWeapon(44)) << "the stat panel previews the drop";

  // Clearing must undo everything the preview did, or tiles would stay tinted after the piece has
  // moved on.
  board->SelectTileClear();
  for (int order : {8, 4, 6, 5}) EXPECT_EQ(Tile(order)->GetTileImg()->color, engine::Color::White());
  EXPECT_TRUE(board->SelectTileComponentList.empty());
  EXPECT_EQ(board->TargetTile, nullptr);
}

TEST_F(MergeTileGroupTest, APairWhoseSecondCellIsClosedTintsItsAnchorWithTheFailure) {
  struct Case {
    int shape;
    int anchor;  // the second cell is a closed ad tile (the bottom row) or off the board
    size_t selected;
  };
  // A cell without an open tile adds nothing to the selection. Shape 21 at tile 5 wants the closed
  // tile 8 and keeps its anchor alone; shape 35 at tile 6 keeps tile 3 above and the anchor, since
  // the cell to the right is off the board.
  const Case cases[] = {{21, 5, 1}, {22, 3, 1}, {35, 6, 2}};
  Build();
  host->InitRun();  // tiles 7 to 9 stay closed
  for (const Case& c : cases) {
    SCOPED_TRACE("shape " + std::to_string(c.shape));
    ResetDrag();
    Drag(ProbeWeapon(c.shape));
    board->TargetTile = Tile(c.anchor);
    board->CheckTileUnit();
    EXPECT_FALSE(board->IsEquipCheck);
    EXPECT_EQ(board->SelectTileComponentList.size(), c.selected);
    EXPECT_EQ(Tile(c.anchor)->GetTileImg()->color, kFailure);
  }
}

// Two separate causes with the same result: first a dragged number that has no shape over an open
// tile, then an ordinary piece over a closed one. Even the anchor is left out of the selection in
// both.
TEST_F(MergeTileGroupTest, AShapeThatIsNoShapeOrATargetThatIsClosedSelectsNothing) {
  Build();
  host->InitRun();
  Drag(99);
  board->TargetTile = Tile(5);
  board->CheckTileUnit();
  EXPECT_FALSE(board->IsEquipCheck);
  EXPECT_TRUE(board->SelectTileComponentList.empty());

  host->drag.EndDrag();
  Drag(1);
  board->TargetTile = Tile(8);  // a closed ad tile
  board->CheckTileUnit();
  EXPECT_FALSE(board->IsEquipCheck);
  EXPECT_TRUE(board->SelectTileComponentList.empty());
}

TEST_F(MergeTileGroupTest, FindTileGivesTheFirstOpenTileAtAPositionInAuthoredOrder) {
  Build();
  InitRunWithAdTilesOpen({7, 8, 9});
  // Two open tiles now share position (1, 0). Tile 5 wins by coming first in the list, and once it
  // is closed the search goes on to tile 9 instead of giving up.
  Tile(9)->ThreeTilePos = Tile(5)->ThreeTilePos;
  EXPECT_EQ(board->FindTile(1, 0), Tile(5));
  Tile(5)->IsOpen = false;
  EXPECT_EQ(board->FindTile(1, 0), Tile(9));
  EXPECT_EQ(board->FindTile(5, 5), nullptr);
  EXPECT_EQ(board->FindOrderTile(12), Tile(12)) << "by order, open or not";
}

// A drop over tiles held by other pieces pushes each of them back to the tray, off every tile it
// covered, with exactly the buffs its placement added.
TEST_F(MergeTileGroupTest, APushedOutPieceFreesEveryTileAndOnlyItsOwnBuffs) {
  Build();
  // Tile 4 is the banner's anchor, the tile its entry in the bag data is filed under, while 5 and
  // 7 are its other cells. A drop on any of them has to remove the whole piece.
  for (int landing : {4, 5, 7}) {  // the banner at tile 4 covers 4, 5 and 7
    SCOPED_TRACE("the new piece lands on tile " + std::to_string(landing));
    // Entries and buffs left by the previous landing would spoil the exact sums and counts
    // expected below.
    mode().BagData().EquipWeaponList.Clear();
    startWeapons->WaveStartBuffList.clear();
    InitRunWithAdTilesOpen({7, 8, 9});
    MergeWeaponComponent* banner = Place(10, 1, 4);
    MergeWeaponComponent* scope = Place(11, 1, 3);  // tiles 3, 2 and 6
    ASSERT_TRUE(banner->IsSetEquip && scope->IsSetEquip);
    EXPECT_EQ(WaveBuff(kAttack), 10);
    EXPECT_EQ(WaveBuff(kCritical), 5);
    const std::vector<int32_t> bannerTiles = {4, 5, 7};
    for (int order : bannerTiles) EXPECT_EQ(Tile(order)->EquipItemComponent, banner);

    MergeWeaponComponent* pistol = Place(1, 1, landing);
    EXPECT_FALSE(banner->IsSetEquip);
    EXPECT_TRUE(banner->EquipTileComponentList.empty());
    for (int order : bannerTiles) {
      EXPECT_EQ(Tile(order)->EquipItemComponent, order == landing ? pistol : nullptr) << "tile " << order;
    }
    // The scope and the pistol remain.
    EXPECT_EQ(PlacedCount(), 2u);
    EXPECT_EQ(mode().BagData().FindWeapon(landing)->WeaponIdx, 1);
    EXPECT_EQ(WaveBuff(kAttack), 0) << "the banner's attack buff is gone";
    EXPECT_EQ(WaveBuff(kCritical), 5) << "the scope's buff is untouched";
    const auto waiting = tray->TrayPieces();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), banner), waiting.end()) << "the banner is back in the tray";
  }
}

// Both pieces feed the same attack buff, 10 and 20. The first is then raised from level 1 to 3
// while the buff stays at 30, so lifting it must take off the 10 added when it was placed, not an
// amount worked out from level 3. That leaves exactly the second piece's 20.
TEST_F(MergeTileGroupTest, ALiftedPieceTakesOffWhatItsPlacementAddedWhateverItsLevelNow) {
  Build();
  InitRunWithAdTilesOpen({7, 8, 9});
  MergeWeaponComponent* first = Place(10, 1, 1);   // attack +10, tiles 1, 2, 4
  MergeWeaponComponent* second = Place(10, 2, 5);  // attack +20, tiles 5, 6, 8
  ASSERT_TRUE(first->IsSetEquip && second->IsSetEquip);
  EXPECT_EQ(WaveBuff(kAttack), 30);
  board->WeaponLevelUp(1);
  board->WeaponLevelUp(1);
  EXPECT_EQ(first->WeaponLevel, 3);
  EXPECT_EQ(WaveBuff(kAttack), 30) << "a level-up changes no buff";
  first->LeaveBoard();
  EXPECT_EQ(WaveBuff(kAttack), 20) << "the second piece's buff is kept whole";
  second->LeaveBoard();
  // The list itself must be empty; an entry left behind with a value of zero would fail here.
  EXPECT_TRUE(startWeapons->WaveStartBuffList.empty());
}

TEST_F(MergeTileGroupTest, ALevelUpRaisesThePlacedEntryAndShowsTheMaximumAtThree) {
  Build();
  host->InitRun();
  MergeWeaponComponent* piece = Place(1, 2, 5);
  // Pieces are addressed by the order of their anchor tile. The level is kept both in the bag data
  // and on the component, and the two must rise together.
  board->WeaponLevelUp(5);
  EXPECT_EQ(mode().BagData().FindWeapon(5)->Level(), 3);
  EXPECT_EQ(piece->WeaponLevel, 3);
  EXPECT_EQ(host->maxLevelTexts, 1);
  EXPECT_EQ(host->maxLevelTarget, piece->transform());
  board->WeaponLevelUp(4);  // no piece there
  EXPECT_EQ(host->maxLevelTexts, 1);
}

TEST_F(MergeTileGroupTest, APieceWhoseAnchorTileIsClosedIsNotRecordedAndWaitsInTheTray) {
  Build();
  host->InitRun();
  engine::LogCapture log;
  MergeWeaponComponent* piece = Place(1, 1, 8);  // a closed ad tile
  EXPECT_FALSE(piece->IsSetEquip);
  EXPECT_EQ(PlacedCount(), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the tile is closed"));
  // Lays the pieces that are not on the board out in the tray, where the refused one must turn up.
  tray->NoneEquipMegeWeaponPlace();
  EXPECT_EQ(tray->TrayPieces().size(), 1u) << "nothing the player owns is lost";
}

// The authored tile positions agree with the grids they stand for, on each of the three layouts.
TEST_F(MergeTileGroupTest, TheAuthoredTilePlacesMatchTheirGridPositions) {
  Build();
  for (const auto& ref : board->TileComponentList) {
    const MergeTileComponent& t = *ref;
    SCOPED_TRACE("tile " + std::to_string(t.TileOrder));
    // The grids are centred on column 1 and column 1.5, so column 0 lies at x -150 on three
    // columns and at -225 on four.
    const engine::Vec2 three{(t.ThreeTilePos.x - 1) * 150, t.ThreeTilePos.y * 150};
    const engine::Vec2 four{(t.FourTilePos.x - 1.5f) * 150, t.FourTilePos.y * 150};
    // The authored anchors leave out the board's equip offset, so it is added before comparing.
    // The tall board has its own anchors and offset, yet must arrive at the same places as the
    // other four-column boards.
    EXPECT_EQ(t.ThreeTileAnchor + MergeBoardLayout::WeaponEquipOffsetVec(9), three);
    EXPECT_EQ(t.FourTileAnchor + MergeBoardLayout::WeaponEquipOffsetVec(10), four);
    EXPECT_EQ(t.TallTileAnchor + MergeBoardLayout::WeaponEquipOffsetVec(12), four);
  }
  // Each board size's open and ad tiles have distinct grid positions.
  for (int size : {9, 12}) {
    std::set<std::pair<float, float>> seen;
    for (int order = 1; order <= size; ++order) {
      const MergeTileComponent* t = Tile(order);
      const engine::Vec2 p = size == 9 ? t->ThreeTilePos : t->FourTilePos;
      // insert reports false for a position already seen. Boards of 10 and 11 tiles use the same
      // four-column positions, so checking tiles 1 to 12 covers them too.
      EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "tile " << order << " on " << size << " tiles";
    }
  }
}

}  // namespace
}  // namespace Quorvane
