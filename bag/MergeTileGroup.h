#pragma once
// The merge board: the authored tiles of every board size, the root under which placed pieces are drawn,
// and the per-frame side of the drag gesture. Init builds the board of the current run: its size (the
// default plus the equipped bag-slot card), which tiles are open, which can be opened by a rewarded ad
// (one offered at the first set-up, later ones on nights that pass the percent roll) and which ad tiles
// this run has opened already. While a piece is dragged, the hover test finds the tile under the finger,
// the placement test (CheckTileUnit) selects the cells the piece would cover, tints them and shakes the
// pieces the drop would push out; the release of the dragging pointer then merges, sells, places or
// sends the piece home. Everything the battle fires is what the board records in BagData.
//
// A board size without a BagSlotInfo row is reported and the nearest size with a row is built instead
// (its size becomes the run's board size), so a card or a cheat can never leave the board unbuilt.

#include <cstdint>
#include <vector>

#include "bag/MergeInventoryLink.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/reactive/Subscription.h"
#include "progression/ActivePlayerData.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Quorvane {

class IMergeInventory;
class IMergeStatusGroup;
class MergeTileComponent;
class MergeWeaponComponent;
struct BagSlotInfoData;

class MergeTileGroup final : public engine::Component {
 public:
  static constexpr float kPositionEpsilon = 1e-10f;  // squared distance under which grid positions match

  // ---- authored ----
  std::vector<engine::Ref<MergeTileComponent>> TileComponentList;
  engine::Ref<engine::Transform> WeaponRoot;
  engine::Ref<engine::Transform> TileRoot;
  float BoardHeight = 430;      // the board's height up to 11 tiles
  float TallBoardHeight = 590;  // and from 12 tiles on

  // ---- run state ----
  engine::Ref<MergeTileComponent> TargetTile;
  std::vector<engine::Ref<MergeTileComponent>> SelectTileComponentList;
  std::vector<engine::Ref<MergeTileComponent>> AdTileComponentList;  // this run's closed ad tiles
  bool IsTargetTile = false;
  bool IsEquipCheck = false;
  bool IsSell = false;

  void Bind(engine::Fields& f) override;
  void Update() override;
  void OnDisable() override;

  void Init(IMergeInventory& mergeinventory);
  // The first open tile at the grid position, in authored order; null when none.
  MergeTileComponent* FindTile(float x, float y) const;
  // The first tile with that order, open or not; null when none.
  MergeTileComponent* FindOrderTile(int32_t order) const;
  void SetTileTarget(MergeTileComponent* targettile) { TargetTile = targettile; }
  // The placement test of the dragged piece at TargetTile.
  void CheckTileUnit();
  // Ends the preview.
  void SelectTileClear();
  // Every tile's piece stops shaking, back where it began.
  void ClearShakeTile();
  // The percent roll that offers a closed ad tile on a night.
  bool IsShowAdTile() const;
  // The placed piece anchored at tileorder rises one level.
  void WeaponLevelUp(int32_t tileorder);

  // ---- the drag ----
  // Two tray pieces that would merge: neither an ad piece nor placed, same weapon and level, below 3.
  static bool IsMergeWeaponCheck(const MergeWeaponComponent* weaponcomponent1,
                                 const MergeWeaponComponent* weaponComponent2);
  // The hover test at the dragging pointer.
  void IsPointerOverUIElement();
  // The release of pointerId: merge into the waiting tray piece, sell, drop; then the delayed second
  // drop check.
  void ReleaseSequence(int pointerId);
  // The drop: only the pointer holding the drag places or sends the dragged piece home; any call
  // refreshes the status panel.
  void EquipCheckStart(int pointerId);
  void WeaponMergeStart();
  void SellWeapon();
  // Covers the selection with a piece and records it at the anchor; false (nothing changed) when the
  // anchor is not an open tile or the selection is empty.
  bool PlaceOnSelection(MergeWeaponComponent& piece, MergeTileComponent& anchor);
  // Puts a placed piece's picture where its shape and anchor say.
  void PlacePicture(MergeWeaponComponent& piece, const MergeTileComponent& anchor) const;

  const std::vector<engine::Ref<MergeTileComponent>>& GetTileComponnetList() const { return TileComponentList; }
  engine::Transform* GetWeaponRoot() const { return WeaponRoot.Get(); }
  engine::Transform* GetTileRoot() const { return TileRoot.Get(); }
  IMergeInventory* GetMergeInventory() const { return inventory_.Get(); }
  const std::vector<engine::Ref<MergeTileComponent>>& GetSelectTileComponentList() const {
    return SelectTileComponentList;
  }
  // Counts the board set-ups, so an ad result from an earlier run is recognised.
  uint64_t RunGeneration() const { return runGeneration_; }
  // The board size Init built.
  int32_t SlotCount() const;

 private:
  const BagSlotInfoData* SlotRow(int32_t& slotCount) const;
  void OfferAdTile();
  void OnNightChanged(bool night);
  IMergeStatusGroup* StatusGroup() const;
  // The place of a tile among the pictures: its anchored position plus WeaponEquipOffsetVec.
  engine::Vec2 PictureSpot(const MergeTileComponent& tile) const;

  MergeInventoryLink inventory_;
  engine::SubscriptionBag subscriptions_;
  uint64_t runGeneration_ = 0;
  ActivePlayerData player_{"MergeTileGroup"};
};

}  // namespace Quorvane
