#pragma once
// The tray of the bag screen: the strip of unplaced pieces, the pool of piece objects, and the only way
// pieces come into a run: the start weapon placed at every run's start, the first battle's three pieces,
// the pieces of a reroll, the ad piece, enemy drops and supply picks, and the placed pieces of a
// continued run. When the night is skipped it sells every piece still in it.
//
// A piece is in the tray when it is shown, not placed, covers no tile and is not being dragged; a hidden
// piece is free for reuse. The pool never shrinks. FirstEquipWeapon, the piece kept for the start weapon,
// is listed with the pool's pieces (the stage result reports them all) but never handed out for reuse.
// While a piece holds the drag gesture the tray refuses a reroll and the night-end sale, so another
// finger can neither make the held piece vanish nor sell it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bag/MergeInventoryLink.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace Quorvane {

class IMergeInventory;
class MergeWeaponComponent;

class MergeWeaponGroup final : public engine::Component {
 public:
  static constexpr const char* kPieceTemplate = "UI/Component/MergeWeaponPiece";
  static constexpr float kPieceScale = 1.4f;
  static constexpr int32_t kFirstBattleAnchor = 3;  // the start weapon's tile in the first battle, on 9 tiles
  static constexpr int32_t kStartAnchor = 5;

  // ---- authored ----
  std::vector<engine::Ref<MergeWeaponComponent>> MergeWeaponComponentList;
  std::string PieceTemplate = kPieceTemplate;
  engine::Ref<engine::Transform> CachedRoot;
  engine::Ref<engine::Transform> ItemRoot;
  engine::Ref<MergeWeaponComponent> FirstEquipWeapon;

  void Bind(engine::Fields& f) override;
  void Awake() override;

  // A new run: remembers the bag screen and hides every piece.
  void Init(IMergeInventory& mergeinventory);
  // A continued run: places the snapshot's pieces again; the tray comes back empty.
  void ReStart(IMergeInventory& mergeinventory);
  // A free piece of the pool, or a new one from the piece template.
  MergeWeaponComponent* GetCachedObject();
  // Lays the tray's pieces out side by side and sends each home to its slot.
  void NoneEquipMegeWeaponPlace();
  // Places a piece by code at the anchor equiporder, on the selection of the caller's CheckTileUnit;
  // false, the piece then staying in the tray, when the anchor is not an open tile.
  bool EquipItem(MergeWeaponComponent* weaponcomponent, int32_t weaponidx, int32_t equiporder, int32_t weaponlevel);
  // The run's start weapon, at level 1 on tile 5 (tile 3 of the 9-tile board in the very first battle).
  void FristEquipWeapon(int32_t weaponidx, int32_t weaponlevel);
  // weaponcount level-1 pieces of a weapon.
  void SetSelectWeapon(int32_t weaponidx, int32_t weaponcount);
  // One piece; an enemy drop's lucky label waits for the next night opening.
  void AddGachaWeapon(int32_t weaponidx, int32_t weaponlevel, bool isenemyweaponcheck);
  // The paid reroll: the tray's pieces go, weapon_appear_count fresh ones come, maybe an ad piece.
  // False, changing nothing, while a piece holds the drag gesture.
  bool ReRollAction();
  // Perhaps an ad piece, sliding in from the right.
  void AdWeaponCheck();
  bool IsAdWeaponGetCheck() const;
  // Sells every shown piece that covers no tile; action runs once, when the first money flight ends (at
  // once when nothing was sold). False, changing nothing, while a piece holds the drag gesture.
  bool NightEndWeaponSell(std::function<void()> action);

  // A shown placed piece of that weapon and level exists.
  bool HasPlacedPiece(int32_t weaponidx, int32_t weaponlevel) const;
  // The pieces in the tray, in pool order.
  std::vector<MergeWeaponComponent*> TrayPieces() const;

  const std::vector<engine::Ref<MergeWeaponComponent>>& GetMergeWeaponComponentList() const {
    return MergeWeaponComponentList;
  }
  MergeWeaponComponent* GetFirstEquipWeapon() const;
  IMergeInventory* GetMergeInventory() const { return inventory_.Get(); }

 private:
  // A pooled piece shown and set up as a tray piece.
  MergeWeaponComponent* TakePiece(int32_t weaponidx, int32_t level, bool isadweapon);
  bool RefuseWhileDragging(const char* what) const;

  MergeInventoryLink inventory_;
};

}  // namespace Quorvane
