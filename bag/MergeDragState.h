#pragma once
// The drag gesture that the board, the tray and the pieces share, held by the bag screen: the piece being
// dragged (or being placed by code), the tray piece it would merge into, and which piece and pointer hold
// the gesture. A press claims the gesture; from then until its drag is resolved (or the press ends without
// one) no other piece or pointer can start a drag, so a second finger can neither take over the piece
// nor reroll, skip the night or sell it, and only the holding pointer's release drops it.

#include "engine/objects/Ref.h"

namespace Quorvane {

class MergeWeaponComponent;

class MergeDragState final {
 public:
  // The piece being dragged, or being placed by code; null when none.
  engine::Ref<MergeWeaponComponent> CurSelectMergeWeaponComponent;
  // The tray piece the dragged one would merge into; null when none.
  engine::Ref<MergeWeaponComponent> NoneEquipMergeWaitComponent;

  // A press of pointerId on piece: false while another piece or pointer holds the gesture.
  bool Claim(MergeWeaponComponent* piece, int pointerId);
  // The piece lets the gesture go (a press that ended without a drag); nothing when it does not hold it.
  void Release(const MergeWeaponComponent* piece);
  // A piece holds a press or a drag, or a piece is being dragged.
  bool IsBusy() const;
  // Whether pointerId holds the drag of the dragged piece, so its release resolves it.
  bool IsDraggedBy(int pointerId) const;
  // The pointer holding the gesture, or -1.
  int PointerId() const;
  // The drag is resolved: no dragged piece and no holder (the merge partner stays as it is).
  void EndDrag();

 private:
  engine::Ref<MergeWeaponComponent> holder_;
  int pointerId_ = -1;
};

}  // namespace Quorvane
