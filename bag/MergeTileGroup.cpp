/*
 * Builds the merge board for a run and decides where a dragged or placed piece lands. Init picks
 * the slot row, lays out and opens the tiles, restores tiles opened by ads and follows the change
 * of day and night. During a drag, CheckTileUnit collects the open tiles under the piece's shape
 * around TargetTile into SelectTileComponentList, tints them and previews the effect on the
 * totals. PlaceOnSelection then uses that same list to cover the tiles, so the selection must be
 * filled before a placement and cleared after it.
 */
#include "bag/MergeTileGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "bag/IMergeInventory.h"
#include "bag/IMergeStatusGroup.h"
#include "bag/MergeBoardLayout.h"
#include "bag/MergeDragState.h"
#include "bag/MergePicturePlacement.h"
#include "bag/MergePieceShapes.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeWeaponComponent.h"
#include "battle/BoardSlotCount.h"
#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "core/Tables.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/tables/BagSlotInfoData.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "progression/CardSystem.h"
#include "progression/UnitCardSystem.h"

namespace Quorvane {

namespace {}  // namespace

void MergeTileGroup::Bind(engine::Fields& f) {
  f("TileComponentList", TileComponentList)("WeaponRoot", WeaponRoot)("TileRoot", TileRoot);
  f("BoardHeight", BoardHeight)("TallBoardHeight", TallBoardHeight);
}

// The night subscription captures this object, so it must not outlive the enabled state. Init
// subscribes again.
void MergeTileGroup::OnDisable() { subscriptions_.Clear(); }

int32_t MergeTileGroup::SlotCount() const {
  const IUserDataMode* mode = player_.Mode();
  return mode != nullptr ? mode->StageData().BagSlotCount : 9;
}

IMergeStatusGroup* MergeTileGroup::StatusGroup() const {
  IMergeInventory* inventory = GetMergeInventory();
  return inventory != nullptr ? inventory->GetMergeStatusGroup() : nullptr;
}

// slotCount is both input and output: when no row matches, it is changed to the size really built,
// and the caller must go on with that value. An empty table gives null and leaves it unchanged.
const BagSlotInfoData* MergeTileGroup::SlotRow(int32_t& slotCount) const {
  const std::span<const BagSlotInfoData> slots = Rows::BagSlots();
  if (slots.empty()) {
    engine::Log::Error("MergeTileGroup: the BagSlotInfo table is missing or empty; the board has no tiles");
    return nullptr;
  }
  if (const BagSlotInfoData* row = Rows::BagSlot(slotCount)) return row;
  // The nearest authored size, the smaller one on a tie.
  const BagSlotInfoData* nearest = nullptr;
  for (const BagSlotInfoData& row : slots) {
    // Widened to 64 bits so the difference cannot overflow. With rows for 10 and 12 and a wanted
    // size of 11, both are 1 away and 10 wins, in whatever order the rows stand.
    const int64_t distance = std::llabs(static_cast<int64_t>(row.bag_slot) - slotCount);
    const int64_t best = nearest != nullptr ? std::llabs(static_cast<int64_t>(nearest->bag_slot) - slotCount) : 0;
    if (nearest == nullptr || distance < best || (distance == best && row.bag_slot < nearest->bag_slot)) {
      nearest = &row;
    }
  }
  engine::Log::Error("assets/tables/BagSlotInfo.csv has no row for a board of {} tiles; the {}-tile board is built",
                     slotCount, nearest->bag_slot);
  slotCount = nearest->bag_slot;
  return nearest;
}

void MergeTileGroup::Init(IMergeInventory& mergeinventory) {
  inventory_.Set(mergeinventory);
  // A new number for each setup lets an ad requested on the earlier board see that its reward no
  // longer applies.
  ++runGeneration_;
  AdTileComponentList.clear();
  SelectTileComponentList.clear();
  TargetTile.Reset();
  IsTargetTile = IsEquipCheck = IsSell = false;
  // Every tile starts inactive, empty and closed, so tiles that the chosen row does not list stay
  // off the board.
  for (const auto& ref : TileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) {
      tile->gameObject()->SetActive(false);
      tile->Set(this);
      tile->IsOpen = false;
    }
  }
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  StageData& stage = mode->StageData();

  int32_t slotCount = BoardSlotCount();
  const BagSlotInfoData* row = SlotRow(slotCount);
  // Stored after SlotRow may have corrected it and before the tiles are used, because GetTilePos
  // and SlotCount read the size from the stage to choose the grid and the offsets.
  stage.BagSlotCount = slotCount;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetSizeDelta({MergeBoardLayout::BoardWidth(slotCount), slotCount >= 12 ? TallBoardHeight : BoardHeight});
  }
  for (const auto& ref : TileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) tile->ApplyLayout(slotCount);
  }
  // The stale state is cleared and the size stored by now; without a row no tile opens and no
  // night subscription is made.
  if (row == nullptr) return;

  // An open tile always shows its picture, also one that had the closed ad look in an earlier run.
  for (int32_t order : row->openslotorder) {
    if (MergeTileComponent* tile = FindOrderTile(order)) {
      tile->gameObject()->SetActive(true);
      tile->OpenTile();
    }
  }
  for (int32_t order : row->adopenslot) {
    if (MergeTileComponent* tile = FindOrderTile(order)) {
      AdTileComponentList.emplace_back(tile);
      tile->gameObject()->SetActive(true);
      tile->SetAdTile();
    }
  }
  // This is the run's own copy, so striking out opened tiles below leaves the table row as it was.
  stage.BagAdSlotList = row->adopenslot;
  // Tiles this run opened by ads before it was continued stay open and are not offered again.
  for (int32_t order : mode->InGameData().InGameAdBagCountList) {
    auto& list = stage.BagAdSlotList;
    const auto it = std::find(list.begin(), list.end(), order);
    // An order that is not an ad slot of this board, or was already struck out by an earlier
    // duplicate, is passed over.
    if (it == list.end()) continue;
    list.erase(it);
    if (MergeTileComponent* tile = FindOrderTile(order)) {
      std::erase(AdTileComponentList, engine::Ref<MergeTileComponent>(tile));
      tile->gameObject()->SetActive(true);
      tile->OpenTile();
    }
  }
  // The first offer of a run is made without the chance roll that later nights go through.
  if (!AdTileComponentList.empty()) OfferAdTile();

  subscriptions_.Clear();
  // The first notification is swallowed whatever its value, since the offer for the start was just
  // made above; acting on it could show a second ad button. The flag sits behind a shared pointer
  // so that copies of the callback share it.
  auto first = std::make_shared<bool>(true);
  subscriptions_.Add(stage.IsNightProperty.Subscribe([this, first](const bool& night) {
    if (*first) {
      *first = false;
      return;
    }
    OnNightChanged(night);
  }));
}

void MergeTileGroup::OfferAdTile() {
  // An empty list has no index to draw, so it is ruled out first. One tile is picked at random and
  // the others keep the closed look.
  if (AdTileComponentList.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(AdTileComponentList.size()));
  if (MergeTileComponent* tile = AdTileComponentList[static_cast<size_t>(index)].Get()) tile->ShowAdTile();
}

void MergeTileGroup::OnNightChanged(bool night) {
  // By day every ad tile still closed loses its button again, so an offer that was not taken ends
  // with the night.
  if (!night) {
    for (const auto& ref : AdTileComponentList) {
      if (MergeTileComponent* tile = ref.Get()) tile->SetAdTile();
    }
    return;
  }
  if (!AdTileComponentList.empty() && IsShowAdTile()) OfferAdTile();
}

bool MergeTileGroup::IsShowAdTile() const {
  const UnitCardSystem* unitCards = RootSystemOf<UnitCardSystem>();
  const int percent = unitCards != nullptr ? unitCards->bag_slot_open_percent() : 0;
  return percent >= engine::Random::Range(0, 100);
}

// Finds the open tile at a grid position by squared distance within kPositionEpsilon, which
// absorbs float error. A closed tile counts as no tile, so a shape reaching over it comes up one
// cell short.
MergeTileComponent* MergeTileGroup::FindTile(float x, float y) const {
  for (const auto& ref : TileComponentList) {
    MergeTileComponent* tile = ref.Get();
    if (tile == nullptr || !tile->IsOpen) continue;
    const engine::Vec2 p = tile->GetTilePos();
    const float dx = p.x - x, dy = p.y - y;
    if (dx * dx + dy * dy < kPositionEpsilon) return tile;
  }
  return nullptr;
}

// Looks among all tiles, open or closed, because Init needs it to find tiles that it has yet to
// open.
MergeTileComponent* MergeTileGroup::FindOrderTile(int32_t order) const {
  for (const auto& ref : TileComponentList) {
    if (MergeTileComponent* tile = ref.Get(); tile != nullptr && tile->TileOrder == order) return tile;
  }
  return nullptr;
}

// Rebuilds the drag preview for the tile now under the piece. Any earlier selection is undone
// first, then the shape's tiles are collected, tinted and checked, and last come the shaking of
// the pieces in the way and the status preview. A missing or closed target ends it after the
// clean-up, with no new selection.
void MergeTileGroup::CheckTileUnit() {
  // The hover has just chosen TargetTile; ending the old preview must not forget it.
  const engine::Ref<MergeTileComponent> target = TargetTile;
  if (!SelectTileComponentList.empty()) {
    ClearShakeTile();
    SelectTileClear();
    TargetTile = target;
  }
  MergeTileComponent* anchor = TargetTile.Get();
  if (anchor == nullptr || !anchor->IsOpen) return;
  IsEquipCheck = false;
  IMergeInventory* inventory = GetMergeInventory();
  MergeWeaponComponent* dragged =
      inventory != nullptr ? inventory->DragState().CurSelectMergeWeaponComponent.Get() : nullptr;
  if (dragged == nullptr) return;
  const WeaponInfoData* row = Rows::Weapon(dragged->WeaponIdx, dragged->WeaponLevel);
  if (row == nullptr) return;

  const MergePieceShape* shape = MergePieceShapes::Find(row->weapon_type);
  const engine::Vec2 grid = anchor->GetTilePos();
  // Types 1, 21 and 22 are tinted cell by cell; larger shapes wait until the whole count is known,
  // then all their tiles get one colour.
  const bool tintWhileCollecting =
      shape != nullptr && (shape->weaponType == 1 || shape->weaponType == 21 || shape->weaponType == 22);
  MergeTileComponent* anchorEntry = nullptr;
  if (shape != nullptr) {
    for (const MergeCell& cell : shape->cells) {
      const bool isAnchor = cell.dx == 0 && cell.dy == 0;
      MergeTileComponent* tile = isAnchor && shape->weaponType != 35 ? anchor
                                                                     : FindTile(grid.x + static_cast<float>(cell.dx),
                                                                                grid.y + static_cast<float>(cell.dy));
      // A cell without an open tile is left out instead of ending the search, so the cells that do
      // exist can still show the failed tint.
      if (tile == nullptr) continue;
      SelectTileComponentList.emplace_back(tile);
      if (isAnchor) anchorEntry = tile;
      // Shapes of one and two cells tint as they go: the second cell of a pair is a success.
      if (tintWhileCollecting && (shape->weaponType == 1 || !isAnchor)) tile->SetImgColor(true);
    }
  }
  // Type 33 needs three tiles; if the one below the anchor is closed, only two are collected, the
  // check fails and both take the failed colour. An unknown type selects nothing and never passes.
  IsEquipCheck = shape != nullptr && static_cast<int32_t>(SelectTileComponentList.size()) >= shape->countNeeded;
  if (tintWhileCollecting) {
    // The anchor of a pair is tinted last, because its colour depends on whether the other cell
    // was found.
    if (anchorEntry != nullptr && shape->weaponType != 1) anchorEntry->SetImgColor(IsEquipCheck);
  } else {
    for (const auto& ref : SelectTileComponentList) {
      if (MergeTileComponent* tile = ref.Get()) tile->SetImgColor(IsEquipCheck);
    }
  }

  std::vector<int32_t> displaced;
  for (const auto& ref : SelectTileComponentList) {
    MergeTileComponent* tile = ref.Get();
    if (tile == nullptr) continue;
    if (const MergeWeaponComponent* held = tile->EquipItemComponent.Get()) {
      // A piece lying under several selected tiles is listed once, by its anchor order. The status
      // preview relies on this: it subtracts each entry and takes a list of length one as a
      // possible merge.
      if (std::find(displaced.begin(), displaced.end(), held->EquipTileOrder) == displaced.end()) {
        displaced.push_back(held->EquipTileOrder);
      }
    }
    tile->StartImageShake();
  }
  if (IMergeStatusGroup* status = StatusGroup()) {
    status->AdditionalAbility(dragged->WeaponIdx, dragged->WeaponLevel, displaced);
    // Must follow AdditionalAbility, which leaves the change in the Cur fields; this puts the
    // board's totals back while the preview texts keep showing the change.
    status->InfoAbilityInit();
  }
  // The twin anchored right here is the merge partner, not pushed out: it keeps still.
  MergeWeaponComponent* partner = anchor->EquipItemComponent.Get();
  // The loop above has already set this piece shaking, so it is stopped afterwards. It must be
  // anchored on this very tile, not merely cover it, and have the same weapon and level, with a
  // level of at most 2.
  if (partner != nullptr && partner->EquipTileOrder == anchor->TileOrder && partner->WeaponLevel <= 2 &&
      partner->WeaponIdx == dragged->WeaponIdx && partner->WeaponLevel == dragged->WeaponLevel) {
    partner->StopShaking(true);
  }
}

// Ends the preview: shaking stops, the target and the fit result are dropped, and each selected
// tile gets its resting tint, the equipped colour if a piece covers it and white if not. Since
// TargetTile is lost here, a caller that still needs it has to save it first.
void MergeTileGroup::SelectTileClear() {
  ClearShakeTile();
  TargetTile.Reset();
  IsEquipCheck = false;
  const Config* config = Config::Instance();
  for (const auto& ref : SelectTileComponentList) {
    MergeTileComponent* tile = ref.Get();
    if (tile == nullptr) continue;
    if (tile->EquipItemComponent != nullptr && config != nullptr) {
      tile->SetTint(config->GetImageColor("Equip_Weapon_Tile"));
    } else {
      tile->SetTint(engine::Color::White());
    }
  }
  SelectTileComponentList.clear();
}

void MergeTileGroup::ClearShakeTile() {
  // Goes through all tiles, not just the selected ones, so no piece is left shaking after the
  // selection has changed.
  for (const auto& ref : TileComponentList) {
    if (MergeTileComponent* tile = ref.Get()) tile->StopImageShake();
  }
}

// Raises the saved entry and the piece shown on the tile together. Both must exist, or neither is
// changed, so data and picture cannot drift apart here.
void MergeTileGroup::WeaponLevelUp(int32_t tileorder) {
  IUserDataMode* mode = player_.Mode();
  EquipWeaponData* entry = mode != nullptr ? mode->BagData().FindWeapon(tileorder) : nullptr;
  MergeTileComponent* tile = FindOrderTile(tileorder);
  MergeWeaponComponent* piece = tile != nullptr ? tile->EquipItemComponent.Get() : nullptr;
  if (entry == nullptr || piece == nullptr) return;
  piece->ScaleBounce();
  entry->LevelProperty.SetValue(entry->Level() + 1);
  // Comes after the saved level is raised, so the piece is refreshed with the new level before it
  // is compared with the maximum.
  piece->InfoSet(entry->WeaponIdx, entry->Level());
  if (piece->WeaponLevel == MergeWeaponComponent::kMaxLevel) {
    if (IMergeInventory* inventory = GetMergeInventory()) inventory->ActiveMaxLevelText(piece->transform());
  }
}

engine::Vec2 MergeTileGroup::PictureSpot(const MergeTileComponent& tile) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(tile.transform());
  // A tile without a RectTransform counts as lying at the origin, and only the board's offset
  // remains.
  const engine::Vec2 anchored = rect != nullptr ? rect->anchoredPosition() : engine::Vec2{};
  return anchored + MergeBoardLayout::WeaponEquipOffsetVec(SlotCount());
}

void MergeTileGroup::PlacePicture(MergeWeaponComponent& piece, const MergeTileComponent& anchor) const {
  const WeaponInfoData* row = Rows::Weapon(piece.WeaponIdx, piece.WeaponLevel);
  engine::RectTransform* rect = piece.Rect();
  if (row == nullptr || rect == nullptr) return;
  const engine::Vec2 spot =
      MergePicturePlacement::Place(row->weapon_type, SlotCount(), anchor.GetTilePos(), PictureSpot(anchor),
                                   [this](engine::Vec2 grid) -> std::optional<engine::Vec2> {
                                     // Neighbours are looked up through FindTile, so a closed or
                                     // missing one reports nothing and the placement rule falls
                                     // back to the anchor.
                                     const MergeTileComponent* tile = FindTile(grid.x, grid.y);
                                     if (tile == nullptr) return std::nullopt;
                                     return PictureSpot(*tile);
                                   });
  rect->SetAnchoredPosition(spot);
}

// Puts a piece on the tiles already in SelectTileComponentList. It does not consult IsEquipCheck,
// so whether the full shape fits is for the caller to settle. On false the piece has not been
// touched, and the caller has to send it to the tray.
bool MergeTileGroup::PlaceOnSelection(MergeWeaponComponent& piece, MergeTileComponent& anchor) {
  const WeaponInfoData* row = Rows::Weapon(piece.WeaponIdx, piece.WeaponLevel);
  if (!anchor.IsOpen || SelectTileComponentList.empty() || row == nullptr) {
    engine::Log::Warning("MergeTileGroup: weapon {} level {} cannot be placed on tile {} ({}); it goes to the tray",
                         piece.WeaponIdx, piece.WeaponLevel, anchor.TileOrder,
                         row == nullptr   ? "no WeaponInfo row"
                         : !anchor.IsOpen ? "the tile is closed"
                                          : "no cell fits");
    return false;
  }
  piece.IsSetEquip = true;
  piece.IsDraggingStart = false;
  if (engine::Transform* root = WeaponRoot.Get()) piece.gameObject()->SetParent(root->gameObject(), false);
  // A piece placed by code may come straight from the tray, where it can be shown smaller.
  piece.transform()->SetLocalScale({MergeWeaponComponent::kRestingScale, MergeWeaponComponent::kRestingScale, 1});
  // Works on a copy, because SetEquipItem can send another piece back to the tray, and a change to
  // the selection during that must not disturb the loop.
  const std::vector<engine::Ref<MergeTileComponent>> cells = SelectTileComponentList;
  for (const auto& ref : cells) {
    if (MergeTileComponent* tile = ref.Get()) {
      // If one old piece lies under two of these tiles, the first call moves it out of both, and
      // the second then finds its tile empty.
      tile->SetEquipItem(&piece);
      piece.EquipTileComponentList.emplace_back(tile);
    }
  }
  // Follows the loop, so the piece already knows all its tiles when it enters the board under the
  // anchor's order.
  piece.EnterBoard(anchor.TileOrder);
  // Comes after the change of parent, since the position is meant relative to WeaponRoot.
  PlacePicture(piece, anchor);
  return true;
}

}  // namespace Quorvane
