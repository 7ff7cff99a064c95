// The board's side of the drag gesture: the per-frame hover test at the dragging pointer, and the
// release sequence with its outcomes (tray merge, sale, merge onto a placed twin, placement, home).

#include <vector>

#include "bag/BagSound.h"
#include "bag/IMergeInventory.h"
#include "bag/IMergeStatusGroup.h"
#include "bag/MergeDragState.h"
#include "bag/MergeSalePrice.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/RootAnalytics.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {

// Seconds from a release to the repeat of its drop check in ReleaseSequence.
constexpr float kSecondDropCheckDelay = 0.25f;

// Called once the drag has been ended, so the tray is laid out for the pieces as the drop left
// them; without a tray group it does nothing.
void LayOutTray(IMergeInventory& inventory) {
  if (MergeWeaponGroup* tray = inventory.GetMergeWeaponGroup()) tray->NoneEquipMegeWeaponPlace();
}

}  // namespace

bool MergeTileGroup::IsMergeWeaponCheck(const MergeWeaponComponent* weaponcomponent1,
                                        const MergeWeaponComponent* weaponComponent2) {
  if (weaponcomponent1 == nullptr || weaponComponent2 == nullptr) return false;
  if (weaponcomponent1->IsGetAdWeapon() || weaponComponent2->IsGetAdWeapon()) return false;
  if (weaponcomponent1->IsSetEquip || weaponComponent2->IsSetEquip) return false;
  // The levels are equal by the time the cap is tested, so testing one piece covers both: two
  // pieces at level 2 pass, two at kMaxLevel do not.
  return weaponcomponent1->WeaponIdx == weaponComponent2->WeaponIdx &&
         weaponcomponent1->WeaponLevel == weaponComponent2->WeaponLevel &&
         weaponcomponent1->WeaponLevel < MergeWeaponComponent::kMaxLevel;
}

// Releases are handled before the hover test, so a drop acts on the target tile and flags that an
// earlier frame's hover left behind. The hover test then runs only if a piece is still being
// dragged.
void MergeTileGroup::Update() {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  const int touches = engine::Input::touchCount();
  // The ids are gathered first and handled afterwards; two fingers lifted in the same frame each
  // get their own sequence.
  std::vector<int> released;
  for (int i = 0; i < touches; ++i) {
    const engine::PointerState touch = engine::Input::GetTouch(i);
    if (touch.releasedThisFrame) released.push_back(touch.pointerId);
  }
  for (int pointerId : released) ReleaseSequence(pointerId);
  if (inventory->DragState().CurSelectMergeWeaponComponent != nullptr) IsPointerOverUIElement();
}

// Reads one list of hits three times: for a tray piece to merge with, for the sell button and for
// a tile. The answers stay in the drag state, IsSell and TargetTile, where ReleaseSequence and
// EquipCheckStart pick them up.
void MergeTileGroup::IsPointerOverUIElement() {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  MergeDragState& drag = inventory->DragState();
  MergeWeaponComponent* dragged = drag.CurSelectMergeWeaponComponent.Get();
  const int pointer = drag.PointerId();
  // Once the pointer is no longer held, the last hover result is left as it stands.
  if (dragged == nullptr || pointer < 0 || !engine::Input::Held(pointer)) return;
  const std::vector<engine::RaycastResult> hits =
      engine::EventSystem::Instance().RaycastAll(engine::Input::Position(pointer));

  IsTargetTile = false;
  const MergeTileComponent* target = TargetTile.Get();
  // A tile is hit through a child object, not through the object that carries MergeTileComponent,
  // so the target is recognised by its first child.
  const engine::GameObject* targetChild =
      target != nullptr && target->gameObject()->childCount() > 0 ? target->gameObject()->GetChild(0) : nullptr;
  // While the finger stays on the current target, CheckTileUnit is not run again and the preview
  // is not ended.
  bool onTarget = false;
  for (const auto& hit : hits) onTarget = onTarget || (targetChild != nullptr && hit.gameObject == targetChild);

  for (const auto& hit : hits) {
    engine::GameObject* object = hit.gameObject.Get();
    if (object == nullptr || !object->CompareTag("DraggableImage")) continue;
    MergeWeaponComponent* piece = object->GetComponentInParent<MergeWeaponComponent>();
    // The check turns away ad pieces and placed ones, so only tray pieces can wait here. With
    // several matches under the finger the last hit is kept, as the loop does not stop at the
    // first.
    if (piece != nullptr && piece != dragged && IsMergeWeaponCheck(dragged, piece)) {
      drag.NoneEquipMergeWaitComponent = piece;
    }
  }
  // The button counts at whatever depth it is hit: the loop stops there, so hits behind it cannot
  // clear the flag again.
  for (const auto& hit : hits) {
    const engine::GameObject* object = hit.gameObject.Get();
    if (object != nullptr && object->CompareTag("SellBtn")) {
      IsSell = true;
      break;
    }
    IsSell = false;
  }
  if (!onTarget) {
    for (const auto& hit : hits) {
      const engine::GameObject* object = hit.gameObject.Get();
      if (object == nullptr || !object->CompareTag("Tile")) continue;
      IsTargetTile = true;
      // The tagged object is the child, so the tile component is looked up on its parent.
      MergeTileComponent* tile =
          object->parent() != nullptr ? object->parent()->GetComponent<MergeTileComponent>() : nullptr;
      // The placement test runs only when the target changes; TargetTile is stored first because
      // CheckTileUnit works from it.
      if (tile != nullptr && tile != TargetTile.Get()) {
        TargetTile = tile;
        CheckTileUnit();
        break;
      }
    }
  }
  // Between tiles or off the board the preview ends. IsTargetTile was reset above, so it speaks
  // for this frame's hits alone.
  if (!SelectTileComponentList.empty() && !IsTargetTile && !onTarget) SelectTileClear();
}

// The outcomes are tried in a fixed order: tray merge, sale, drop. Each asks again whether this
// pointer holds the drag, since the step before may have ended it. A second finger lifted during a
// drag therefore neither merges, sells nor drops the piece; it only refreshes the panel.
void MergeTileGroup::ReleaseSequence(int pointerId) {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  MergeDragState& drag = inventory->DragState();
  if (drag.IsDraggedBy(pointerId) && drag.NoneEquipMergeWaitComponent != nullptr) WeaponMergeStart();
  if (IsSell && drag.IsDraggedBy(pointerId)) SellWeapon();
  EquipCheckStart(pointerId);
  // The second check finds the drag resolved (or a new one that it must not drop): it only refreshes.
  engine::Ref<MergeTileGroup> self(this);
  // The callback holds a Ref and looks the board up when the delay is over, so a board that is
  // gone by then is left alone.
  auto again = [self] {
    if (MergeTileGroup* board = self.Get()) board->EquipCheckStart(-1);
  };
  if (GameRoot* root = GameRoot::GetInstance()) {
    root->WaitTimeAndCallback(kSecondDropCheckDelay, again);
  } else {
    // Without a game root to keep the time, the board runs the wait as its own routine.
    StartRoutine(GameRoot::WaitTimeAndCallbackRoutine(kSecondDropCheckDelay, again));
  }
}

// The waiting piece survives and the dragged one is switched off: two pieces at level 1 leave one
// at level 2. The pair is tested again here, because the hover that chose the partner ran earlier.
void MergeTileGroup::WeaponMergeStart() {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  MergeDragState& drag = inventory->DragState();
  MergeWeaponComponent* dragged = drag.CurSelectMergeWeaponComponent.Get();
  MergeWeaponComponent* partner = drag.NoneEquipMergeWaitComponent.Get();
  if (dragged == nullptr || partner == nullptr || !IsMergeWeaponCheck(dragged, partner)) return;
  partner->ScaleBounce();
  partner->InfoSet(partner->WeaponIdx, partner->WeaponLevel + 1);
  inventory->EffectOn(partner->transform());
  dragged->IsDraggingStart = false;
  if (partner->WeaponLevel == MergeWeaponComponent::kMaxLevel) inventory->ActiveMaxLevelText(partner->transform());
  // Takes the merge tint off the partner and clears its NoneEquipWeaponMergeCheck mark.
  partner->SetImageColor(false);
  dragged->gameObject()->SetActive(false);
  drag.EndDrag();
  drag.NoneEquipMergeWaitComponent.Reset();
  LayOutTray(*inventory);
  BagSound::Play("effect_item_merge");
}

void MergeTileGroup::SellWeapon() {
  // Cleared before the early returns, so one pass over the sell button cannot carry over into a
  // later release.
  IsSell = false;
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  MergeDragState& drag = inventory->DragState();
  MergeWeaponComponent* dragged = drag.CurSelectMergeWeaponComponent.Get();
  if (dragged == nullptr) return;
  dragged->gameObject()->SetActive(false);
  if (const WeaponInfoData* row = Rows::Weapon(dragged->WeaponIdx, dragged->WeaponLevel)) {
    const engine::BigInteger price = MergeSalePrice::HandSale(*row);
    constexpr auto kMoney = static_cast<int32_t>(Config::CurrencyID::Money);
    constexpr auto kCurrency = static_cast<int32_t>(Config::RewardType::Currency);
    // The flight only shows the money; the sale pays at once.
    ProjectUtility::PlayGoodsEffect(dragged->transform()->position(), kCurrency, kMoney, 0, price, false, nullptr, 0,
                                    {}, false, false);
    if (UserDataSystem* store = ProjectUtility::Store()) {
      store->SetReward(Config::RewardType::Currency, kMoney, price, true);
    }
  }
  drag.EndDrag();
  drag.NoneEquipMergeWaitComponent.Reset();
  LayOutTray(*inventory);
}

// Resolves a drop in this order: merge onto the twin anchored at the target, placement on the
// selected cells, return to the tray. A call from a pointer that does not hold the drag ends after
// the refresh.
void MergeTileGroup::EquipCheckStart(int pointerId) {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr) return;
  IMergeStatusGroup* status = StatusGroup();
  if (status != nullptr) status->ActiveAbilityValueText(false);
  MergeDragState& drag = inventory->DragState();
  MergeWeaponComponent* dragged = drag.CurSelectMergeWeaponComponent.Get();
  // Run on each way out below, after the board has changed, so the panel is worked out from the
  // new state.
  auto refresh = [this] {
    if (IMergeStatusGroup* panel = StatusGroup()) {
      panel->InfoAbilityInit();
      panel->AbilityCheck();
    }
  };
  if (dragged == nullptr || !drag.IsDraggedBy(pointerId)) {
    refresh();
    return;
  }
  MergeTileComponent* anchor = TargetTile.Get();
  if (IsEquipCheck && anchor != nullptr) {
    MergeWeaponComponent* twin = anchor->EquipItemComponent.Get();
    // The twin must be anchored on the target tile itself. If a piece anchored at order 5 also
    // covers tile 6, a drop on 6 is no merge even when weapon and level match. The level limit
    // lets two pieces at level 2 become one at level 3.
    const bool merges = twin != nullptr && twin != dragged && twin->EquipTileOrder == anchor->TileOrder &&
                        twin->WeaponIdx == dragged->WeaponIdx && twin->WeaponLevel == dragged->WeaponLevel &&
                        dragged->WeaponLevel <= 2;
    IUserDataMode* mode = player_.Mode();
    // The bag keeps its records by anchor order, so the twin's own order finds its entry.
    EquipWeaponData* entry = merges && mode != nullptr ? mode->BagData().FindWeapon(twin->EquipTileOrder) : nullptr;
    if (entry != nullptr) {
      // A merge raises the placed twin's level only; the buffs its placement added stay as they are.
      twin->ScaleBounce();
      // The record is raised first and the picture then set from it, so the two cannot disagree on
      // the level.
      entry->LevelProperty.SetValue(entry->Level() + 1);
      twin->InfoSet(entry->WeaponIdx, entry->Level());
      twin->MergeEffect();
      if (twin->WeaponLevel == MergeWeaponComponent::kMaxLevel) inventory->ActiveMaxLevelText(twin->transform());
      inventory->EffectOn(twin->transform());
      dragged->IsDraggingStart = false;
      dragged->gameObject()->SetActive(false);
      drag.EndDrag();
      SelectTileClear();
      BagSound::Play("effect_item_merge");
      // The stored count lets the event out only for the first merge onto a placed twin; tray
      // merges do not come through here.
      if (UserDataSystem* store = ProjectUtility::Store();
          store != nullptr && store->GetRecordCount(Config::RecordCountKeys::FirstMergeWeapon) == 0) {
        store->AddRecordCount(Config::RecordCountKeys::FirstMergeWeapon, 1);
        SendRootEvent("m_combine", {});
      }
      refresh();
      return;
    }
    // A match that could not be merged is not tried as a placement, so the dragged piece does not
    // push out its own twin.
    if (!merges) {
      if (PlaceOnSelection(*dragged, *anchor)) {
        const WeaponInfoData* row = Rows::Weapon(dragged->WeaponIdx, dragged->WeaponLevel);
        // Siblings are drawn in order: a row with equip_order -1 goes beneath the other pieces,
        // any other on top of them.
        if (row != nullptr && row->equip_order == -1) {
          dragged->gameObject()->SetAsFirstSibling();
        } else {
          dragged->gameObject()->SetAsLastSibling();
        }
        drag.EndDrag();
        SelectTileClear();
        LayOutTray(*inventory);
        refresh();
        return;
      }
    }
  }
  // It does not fit, nothing is under it, or its twin has no record: back to the tray.
  SelectTileClear();
  drag.EndDrag();
  LayOutTray(*inventory);
  refresh();
}

}  // namespace Quorvane
