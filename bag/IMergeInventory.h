#pragma once
// What the board, the tray and the pieces need of the bag screen that holds them: its button state and
// sale delay (pieces are dragged only at night in the night-skip state and never during the sale), the
// drag state they share, its widgets, its effects at a piece, its first-run finger hint and its queue of
// night-opening actions. The bag screen implements it and hands itself to the board and the tray in
// their Init.

#include <cstdint>
#include <functional>

namespace engine {
class Transform;
}

namespace Quorvane {

class IMergeStatusGroup;
class MergeDragState;
class MergeTileGroup;
class MergeWeaponGroup;

class IMergeInventory {
 public:
  // The bag screen's state, named by the button it shows.
  enum class BtnState : int32_t { Open = 0, Close = 1, NightSkip = 2, NightOpen = 3 };

  virtual ~IMergeInventory() = default;

  virtual BtnState GetBtnState() const = 0;
  // True during the night skip's sale of the unplaced pieces.
  virtual bool IsWeaponSellDelay() const = 0;
  virtual MergeDragState& DragState() = 0;

  virtual MergeTileGroup* GetMergeTileGroup() = 0;
  virtual MergeWeaponGroup* GetMergeWeaponGroup() = 0;
  // The stat totals of the placed pieces; null while the screen has none.
  virtual IMergeStatusGroup* GetMergeStatusGroup() = 0;

  // The merge effect at a piece, and the maximum-level text above it.
  virtual void EffectOn(engine::Transform* root) = 0;
  virtual void ActiveMaxLevelText(engine::Transform* target) = 0;
  // The first run's finger hint: whether it shows, and hiding it.
  virtual bool IsFirstStartFingerShown() const = 0;
  virtual void FingerOff() = 0;
  // Runs once, when the bag next opens for a night.
  virtual void AddNightOpenBagAction(std::function<void()> action) = 0;
};

}  // namespace Quorvane
