/*
 * Runs the tray of weapon pieces and the pool they come from. A piece is free while its object is
 * inactive, and the start weapon's piece is kept out of that reuse. Tray pieces are taken,
 * initialised and then laid out together. Placing one needs a tile selection built on the board
 * first, with the piece held in the inventory's drag state, which the finger's drag shares. For
 * that reason the start weapon, the reroll and the night-end sale refuse to run while a drag is
 * busy. Init has to store the inventory before the rest can reach the board or the drag state.
 */
#include "bag/MergeWeaponGroup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "bag/IMergeInventory.h"
#include "bag/IMergeStatusGroup.h"
#include "bag/MergeDragState.h"
#include "bag/MergeSalePrice.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeTrayLayout.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/WeaponSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "core/RootAnalytics.h"
#include "core/RootServices.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/WeaponInfoData.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

namespace {

// The tray sorts by current x, so an ad piece starting here lands to the right of every piece with
// a smaller x.
constexpr float kAdPieceStartX = 600;
constexpr int32_t kAdFallbackLevel = 2;
constexpr int32_t kAdFallbackGrade = 2;

// Null without a store, so callers test the result and fall back or stop.
IUserDataMode* ActiveMode() {
  UserDataSystem* store = ProjectUtility::Store();
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

const WeaponSystem* Weapons() { return RootSystemOf<WeaponSystem>(); }

// The active flag doubles as the pool's in-use mark, so a hidden piece counts neither as in the
// tray nor as placed, whatever its other fields still say.
bool Shown(const MergeWeaponComponent& piece) { return piece.gameObject()->activeSelf(); }

// InGameBattle.IsFirstStartBattle of the running battle; false without one.
bool IsFirstStartBattle() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  const InGameBaseStage* stage = mode != nullptr ? mode->stage.Get() : nullptr;
  const InGameBattle* battle = stage != nullptr ? stage->GetBattle() : nullptr;
  return battle != nullptr && battle->IsFirstStartBattle;
}

}  // namespace

void MergeWeaponGroup::Bind(engine::Fields& f) {
  f("MergeWeaponComponentList", MergeWeaponComponentList)("PieceTemplate", PieceTemplate);
  f("CachedRoot", CachedRoot)("ItemRoot", ItemRoot)("FirstEquipWeapon", FirstEquipWeapon);
}

// Puts the start weapon's piece into the list unless it is already there, so the loops that hide,
// lay out, look up and sell pieces reach it too. A second entry would have it laid out twice.
void MergeWeaponGroup::Awake() {
  MergeWeaponComponent* first = FirstEquipWeapon.Get();
  if (first != nullptr && std::find(MergeWeaponComponentList.begin(), MergeWeaponComponentList.end(), first) ==
                              MergeWeaponComponentList.end()) {
    MergeWeaponComponentList.insert(MergeWeaponComponentList.begin(), first);
  }
}

MergeWeaponComponent* MergeWeaponGroup::GetFirstEquipWeapon() const { return FirstEquipWeapon.Get(); }

// True means refused, and the caller has to stop before changing anything. Without an inventory
// there is no drag to protect, so the answer is false and the caller goes on to its own null
// checks.
bool MergeWeaponGroup::RefuseWhileDragging(const char* what) const {
  IMergeInventory* inventory = GetMergeInventory();
  if (inventory == nullptr || !inventory->DragState().IsBusy()) return false;
  engine::Log::Warning("MergeWeaponGroup: {} waits: a piece is being dragged", what);
  return true;
}

void MergeWeaponGroup::Init(IMergeInventory& mergeinventory) {
  inventory_.Set(mergeinventory);
  // Hiding the pieces is also what returns them to the pool, the start weapon's piece excepted,
  // since GetCachedObject passes over it.
  for (const auto& ref : MergeWeaponComponentList) {
    if (MergeWeaponComponent* piece = ref.Get()) piece->gameObject()->SetActive(false);
  }
}

// Rebuilds tray and board from the saved weapon list. A record with EquipOrder 0 or more is placed
// again at that tile; a negative one stays a tray piece.
void MergeWeaponGroup::ReStart(IMergeInventory& mergeinventory) {
  Init(mergeinventory);
  IUserDataMode* mode = ActiveMode();
  MergeTileGroup* board = mergeinventory.GetMergeTileGroup();
  if (mode == nullptr) return;
  // A copy, so the loop walks a fixed set of records whatever the calls below do to the stored
  // list.
  const std::vector<InGameWeaponData> snapshot = mode->InGameData().InGameWeaponList;
  MergeDragState& drag = mergeinventory.DragState();
  for (const InGameWeaponData& record : snapshot) {
    MergeWeaponComponent* piece = GetCachedObject();
    if (piece == nullptr) break;
    piece->EquipTileOrder = record.EquipOrder;
    piece->gameObject()->SetActive(true);
    piece->Set(record.WeaponIdx, record.WeaponLevel, ItemRoot.Get(), this, false);
    if (record.EquipOrder >= 0 && board != nullptr) {
      // CheckTileUnit takes no arguments: the piece and the target tile have to be set before it,
      // and the selection has to exist before EquipItem. EquipItem clears the selection at its
      // end, so this sequence is repeated for every placed record.
      drag.CurSelectMergeWeaponComponent = piece;
      board->TargetTile = board->FindOrderTile(record.EquipOrder);
      board->CheckTileUnit();
      EquipItem(piece, record.WeaponIdx, record.EquipOrder, record.WeaponLevel);
      NoneEquipMegeWeaponPlace();
    }
  }
  drag.EndDrag();
}

// Returns a piece that is still inactive: until the caller activates it, a second call would hand
// out the same one. When none is free, a new piece is built from the template and joins the list,
// which can move the list's storage, so no loop over the list may call this. Null means the
// template gave no usable piece.
MergeWeaponComponent* MergeWeaponGroup::GetCachedObject() {
  const MergeWeaponComponent* first = FirstEquipWeapon.Get();
  for (const auto& ref : MergeWeaponComponentList) {
    MergeWeaponComponent* piece = ref.Get();
    if (piece != nullptr && piece != first && !piece->gameObject()->activeSelf()) return piece;
  }
  engine::Transform* parent = CachedRoot.Get();
  engine::GameObject* object =
      engine::Engine::Current().assets().Instantiate(PieceTemplate, parent != nullptr ? parent->gameObject() : nullptr);
  MergeWeaponComponent* piece = object != nullptr ? object->GetComponent<MergeWeaponComponent>() : nullptr;
  if (piece == nullptr) {
    engine::Log::Error("MergeWeaponGroup: the piece template \"{}\" gives no MergeWeaponComponent; no piece is added",
                       PieceTemplate);
    // Without its component the object would never enter the list, and nothing here could hide or
    // reuse it later.
    if (object != nullptr) engine::Object::Destroy(object);
    return nullptr;
  }
  object->transform()->SetLocalScale({kPieceScale, kPieceScale, 1});
  MergeWeaponComponentList.emplace_back(piece);
  return piece;
}

// Activating the piece takes it out of the pool. It has no tray slot yet, so callers finish with
// NoneEquipMegeWeaponPlace, once for the whole batch.
MergeWeaponComponent* MergeWeaponGroup::TakePiece(int32_t weaponidx, int32_t level, bool isadweapon) {
  MergeWeaponComponent* piece = GetCachedObject();
  if (piece == nullptr) return nullptr;
  piece->gameObject()->SetActive(true);
  piece->Set(weaponidx, level, ItemRoot.Get(), this, isadweapon);
  return piece;
}

// The held piece is left out so that a layout does not pull it from under the finger. StartDrag
// relies on this: it records the piece as current, takes it off the board and then lays out the
// tray around the gap.
std::vector<MergeWeaponComponent*> MergeWeaponGroup::TrayPieces() const {
  IMergeInventory* inventory = GetMergeInventory();
  const MergeWeaponComponent* dragged =
      inventory != nullptr ? inventory->DragState().CurSelectMergeWeaponComponent.Get() : nullptr;
  std::vector<MergeWeaponComponent*> pieces;
  for (const auto& ref : MergeWeaponComponentList) {
    MergeWeaponComponent* piece = ref.Get();
    if (piece == nullptr || !Shown(*piece) || piece->IsSetEquip || !piece->EquipTileComponentList.empty() ||
        piece == dragged) {
      continue;
    }
    pieces.push_back(piece);
  }
  return pieces;
}

// Both index and level have to match: a placed level 2 piece is no match for the same weapon at
// level 1.
bool MergeWeaponGroup::HasPlacedPiece(int32_t weaponidx, int32_t weaponlevel) const {
  for (const auto& ref : MergeWeaponComponentList) {
    const MergeWeaponComponent* piece = ref.Get();
    if (piece != nullptr && Shown(*piece) && piece->IsSetEquip && piece->WeaponIdx == weaponidx &&
        piece->WeaponLevel == weaponlevel) {
      return true;
    }
  }
  return false;
}

// Lays the tray out afresh, keeping the left-to-right order the player sees. Pieces at x 40, -120
// and 300 get their new slots in the order -120, 40, 300.
void MergeWeaponGroup::NoneEquipMegeWeaponPlace() {
  std::vector<MergeWeaponComponent*> pieces = TrayPieces();
  auto x = [](const MergeWeaponComponent* piece) {
    const engine::RectTransform* rect = piece->Rect();
    return rect != nullptr ? rect->anchoredPosition().x : 0.0f;
  };
  // Stable, so pieces at the same x, such as several just taken from the pool, keep their list
  // order instead of swapping places between layouts.
  std::stable_sort(pieces.begin(), pieces.end(), [&](const auto* a, const auto* b) { return x(a) < x(b); });
  std::vector<engine::Vec2> sizes;
  sizes.reserve(pieces.size());
  for (const MergeWeaponComponent* piece : pieces) {
    const engine::RectTransform* rect = piece->Rect();
    sizes.push_back(rect != nullptr ? rect->size() : engine::Vec2{});
  }
  const auto* own = dynamic_cast<const engine::RectTransform*>(transform());
  // Slots are matched to pieces by index below, so the sizes have to stay in the sorted order.
  const std::vector<MergeTrayLayout::Slot> slots =
      MergeTrayLayout::Place(own != nullptr ? own->size() : engine::Vec2{}, sizes, kPieceScale);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Slot and scale go first because SelectDone is what moves the piece to them.
    pieces[i]->SetDoneanchoredPosition(slots[i].x, 0);
    pieces[i]->SetTrayScale(slots[i].scale);
    pieces[i]->SelectDone();
  }
}

// Places the piece on the tiles currently selected, with equiporder as its anchor. The caller
// builds that selection beforehand. Returns false without a piece or board, when the anchor tile
// does not exist, or when the board declines. Both placed and unplaced pieces go through the same
// clean-up, so a retry needs a new selection.
bool MergeWeaponGroup::EquipItem(MergeWeaponComponent* weaponcomponent, int32_t weaponidx, int32_t equiporder,
                                 int32_t weaponlevel) {
  IMergeInventory* inventory = GetMergeInventory();
  MergeTileGroup* board = inventory != nullptr ? inventory->GetMergeTileGroup() : nullptr;
  if (weaponcomponent == nullptr || board == nullptr) return false;
  MergeTileComponent* anchor = board->FindOrderTile(equiporder);
  MergeDragState& drag = inventory->DragState();
  drag.CurSelectMergeWeaponComponent = weaponcomponent;
  weaponcomponent->gameObject()->SetActive(true);
  weaponcomponent->Set(weaponidx, weaponlevel, ItemRoot.Get(), this, false);
  // No fit test: the piece covers what the selection holds, but never from a closed or missing tile.
  const bool placed = anchor != nullptr && board->PlaceOnSelection(*weaponcomponent, *anchor);
  if (anchor == nullptr) {
    engine::Log::Warning("MergeWeaponGroup: the board has no tile {}; weapon {} goes to the tray", equiporder,
                         weaponidx);
  }
  weaponcomponent->IsDraggingStart = false;
  drag.EndDrag();
  board->SelectTileClear();
  if (IMergeStatusGroup* status = inventory->GetMergeStatusGroup()) {
    status->InfoAbilityInit();
    status->AdditionalAbility(-1, -1, {});
  }
  return placed;
}

// Uses the reserved piece instead of the pool, and does nothing while a drag is busy, since it
// would overwrite the drag state's current piece.
void MergeWeaponGroup::FristEquipWeapon(int32_t weaponidx, int32_t weaponlevel) {
  IMergeInventory* inventory = GetMergeInventory();
  MergeWeaponComponent* piece = FirstEquipWeapon.Get();
  MergeTileGroup* board = inventory != nullptr ? inventory->GetMergeTileGroup() : nullptr;
  if (piece == nullptr || board == nullptr) return;
  if (RefuseWhileDragging("the start weapon")) return;
  piece->gameObject()->SetActive(true);
  piece->Set(weaponidx, weaponlevel, ItemRoot.Get(), this, false);
  inventory->DragState().CurSelectMergeWeaponComponent = piece;
  // The first battle has its own anchor only on a board of exactly 9 slots; with any other count
  // the usual start anchor applies.
  const bool firstBattle = IsFirstStartBattle() && board->SlotCount() == 9;
  const int32_t anchor = firstBattle ? kFirstBattleAnchor : kStartAnchor;
  board->TargetTile = board->FindOrderTile(anchor);
  board->CheckTileUnit();
  EquipItem(piece, weaponidx, anchor, 1);
  NoneEquipMegeWeaponPlace();
}

// A count of zero or less adds no piece, but the tray is still laid out.
void MergeWeaponGroup::SetSelectWeapon(int32_t weaponidx, int32_t weaponcount) {
  for (int32_t i = 0; i < weaponcount; ++i) {
    if (TakePiece(weaponidx, 1, false) == nullptr) break;
  }
  NoneEquipMegeWeaponPlace();
}

void MergeWeaponGroup::AddGachaWeapon(int32_t weaponidx, int32_t weaponlevel, bool isenemyweaponcheck) {
  MergeWeaponComponent* piece = TakePiece(weaponidx, weaponlevel, false);
  if (piece != nullptr) {
    IMergeInventory* inventory = GetMergeInventory();
    if (isenemyweaponcheck && inventory != nullptr) {
      // The check may run much later, so the action holds a Ref and tests it instead of keeping a
      // bare pointer to a piece that could be destroyed by then.
      engine::Ref<MergeWeaponComponent> ref(piece);
      inventory->AddNightOpenBagAction([ref] {
        if (MergeWeaponComponent* p = ref.Get()) p->LuckyWeaponCheck();
      });
    } else {
      piece->LuckyWeaponCheck();
    }
  }
  NoneEquipMegeWeaponPlace();
}

// Swaps the unplaced pieces for newly drawn ones; placed pieces stay. Returns false only when a
// drag blocks it, and such a refusal is not counted in the record.
bool MergeWeaponGroup::ReRollAction() {
  if (RefuseWhileDragging("the reroll")) return false;
  if (UserDataSystem* store = ProjectUtility::Store()) {
    store->AddRecordCount(Config::RecordCountKeys::StageRerollCount, 1);
  }
  for (const auto& ref : MergeWeaponComponentList) {
    MergeWeaponComponent* piece = ref.Get();
    // Hiding comes before drawing so that the new pieces reuse these objects instead of growing
    // the list.
    if (piece != nullptr && !piece->IsSetEquip) piece->gameObject()->SetActive(false);
  }
  const WeaponSystem* weapons = Weapons();
  const int32_t count = weapons != nullptr ? weapons->weapon_appear_count() : 0;
  for (int32_t i = 0; i < count; ++i) {
    int32_t idx = 0, level = 0;
    // No candidate now means none for the rest of the reroll either.
    if (!ProjectUtility::GetGachaWeaponIdx(idx, level)) break;
    MergeWeaponComponent* piece = TakePiece(idx, level, false);
    if (piece == nullptr) break;
    piece->LuckyWeaponCheck();
  }
  AdWeaponCheck();
  // Needed even though AdWeaponCheck lays out the tray itself, because it returns early when no ad
  // piece comes.
  NoneEquipMegeWeaponPlace();
  return true;
}

bool MergeWeaponGroup::IsAdWeaponGetCheck() const {
  const IUserDataMode* mode = ActiveMode();
  const WeaponSystem* weapons = Weapons();
  // LuckValue counts tenths of a percent point, converted before dividing so the fraction
  // survives. A LuckValue of 125 with an item value of 10 gives 12.5 + 10 = 22.5, so a roll of 22
  // passes and 23 does not.
  const float luck = mode != nullptr ? static_cast<float>(mode->InGamePlayerData().LuckValue) / 10.0f : 0.0f;
  const float chance = luck + static_cast<float>(weapons != nullptr ? weapons->additional_item_value() : 0);
  return chance >= static_cast<float>(engine::Random::Range(0, 100));
}

// Adds at most one ad piece, if the luck roll passes. The weapon system's own offer comes first,
// and a random weapon at the fallback level and grade stands in when it has none.
void MergeWeaponGroup::AdWeaponCheck() {
  if (!IsAdWeaponGetCheck()) return;
  const WeaponSystem* weapons = Weapons();
  std::optional<AdSupplieWeaponData> offer = weapons != nullptr ? weapons->AddAdWeapon(this) : std::nullopt;
  if (!offer) {
    const std::optional<int32_t> weapon = ProjectUtility::GetRandWeaponData();
    if (!weapon) return;  // no owned weapon of the drawn grade: no ad piece tonight
    offer = AdSupplieWeaponData(kAdFallbackLevel, *weapon, kAdFallbackGrade);
  }
  MergeWeaponComponent* piece = TakePiece(offer->WeaponIdx, offer->Level, true);
  if (piece == nullptr) return;
  const IUserDataMode* mode = ActiveMode();
  if (!RootServices::Get().Service<IShopService>().RewardNoAds()) {
    // Sent only for players who still see ads. The bag value is 1 when the same weapon at the same
    // level is already placed, 0 otherwise.
    SendRootEvent("m_ads_weapon", {{"stage", mode != nullptr ? mode->StageData().StartWaveStageIdx : 0},
                                   {"idx", offer->WeaponIdx},
                                   {"lv", offer->Level},
                                   {"bag", HasPlacedPiece(offer->WeaponIdx, offer->Level) ? 1 : 0}});
  }
  // Has to precede the layout, which reads this x to decide the order.
  if (engine::RectTransform* rect = piece->Rect()) rect->SetAnchoredPosition({kAdPieceStartX, 0});
  NoneEquipMegeWeaponPlace();
}

// Sells the shown pieces that cover no tile, then runs the action once. Returns false only when a
// drag blocks the sale, and the action is then not run; true does not mean that anything was sold.
bool MergeWeaponGroup::NightEndWeaponSell(std::function<void()> action) {
  if (RefuseWhileDragging("the night-end sale")) return false;
  // One end action for all the flights: the first to land runs it.
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  auto runOnce = [pending] {
    // The stored action is emptied before it runs, so later landings, or a call made from inside
    // the action, find nothing left to run. With three pieces sold, the second and third landing
    // do nothing.
    std::function<void()> run = std::exchange(*pending, nullptr);
    if (run) run();
  };
  bool sold = false;
  // Walks a copy, so the loop stays valid even if the action or an effect changes the piece list.
  const std::vector<engine::Ref<MergeWeaponComponent>> pieces = MergeWeaponComponentList;
  for (const auto& ref : pieces) {
    MergeWeaponComponent* piece = ref.Get();
    if (piece == nullptr || !Shown(*piece) || !piece->EquipTileComponentList.empty()) continue;
    const WeaponInfoData* row = Rows::Weapon(piece->WeaponIdx, piece->WeaponLevel);
    if (row == nullptr) continue;  // kept in the tray, unsold
    // The flight pays as it starts; the counter catches up when it lands.
    ProjectUtility::PlayGoodsEffect(piece->transform()->position(), static_cast<int32_t>(Config::RewardType::Currency),
                                    static_cast<int32_t>(Config::CurrencyID::Money), 0,
                                    MergeSalePrice::NightEndSale(*row), false, runOnce);
    piece->gameObject()->SetActive(false);
    sold = true;
  }
  // With no flight there is no landing to run the action, so it runs here and the caller's night
  // end still goes on.
  if (!sold) runOnce();
  return true;
}

}  // namespace Quorvane
