/*
 * Arbitrates one gesture between pieces and pointers. Claim records a piece with its pointer, and
 * Release or EndDrag frees them again. Since the holder is a weak handle checked on each query, a
 * piece that disappears cannot block later presses.
 */
#include "bag/MergeDragState.h"

#include "bag/MergeWeaponComponent.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {
// A holder that was hidden or destroyed holds nothing.
bool Holds(const engine::Ref<MergeWeaponComponent>& piece) {
  const MergeWeaponComponent* p = piece.Get();
  return p != nullptr && p->gameObject()->activeInHierarchy();
}
}  // namespace

bool MergeDragState::Claim(MergeWeaponComponent* piece, int pointerId) {
  if (piece == nullptr) return false;
  // Pressing again with the same piece and pointer succeeds; a piece placed by code without a
  // holder refuses every claim.
  if (IsBusy()) return holder_ == piece && pointerId_ == pointerId;
  holder_ = piece;
  pointerId_ = pointerId;
  return true;
}

void MergeDragState::Release(const MergeWeaponComponent* piece) {
  if (piece == nullptr || holder_.Get() != piece) return;
  holder_.Reset();
  pointerId_ = -1;
}

bool MergeDragState::IsBusy() const { return Holds(holder_) || CurSelectMergeWeaponComponent != nullptr; }

bool MergeDragState::IsDraggedBy(int pointerId) const {
  return CurSelectMergeWeaponComponent != nullptr && pointerId_ == pointerId &&
         holder_ == CurSelectMergeWeaponComponent;
}

int MergeDragState::PointerId() const { return Holds(holder_) ? pointerId_ : -1; }

void MergeDragState::EndDrag() {
  CurSelectMergeWeaponComponent.Reset();
  holder_.Reset();
  pointerId_ = -1;
}

}  // namespace Quorvane
