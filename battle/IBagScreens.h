#pragma once
// What the battle asks of the bag screen and the run's popups, which the bag library builds above this
// one and registers in BattleServices.
//
// Neutral default: BagScreensStandIn, which opens the screens' plain templates and does the part of the
// bag screen's run starts that the battle and the save rely on.

#include <cstdint>
#include <functional>

namespace Quorvane {

class BossHpProgress;

class IBagScreens {
 public:
  // The bag screen's button state. Close means the bag is open.
  enum class BtnState : int32_t { Open = 0, Close = 1, NightSkip = 2, NightOpen = 3 };

  virtual ~IBagScreens() = default;

  // PopupInGameMergeInventory opened for a new run (its load callback Init) or for a continued run (ReStart,
  // which puts the resume snapshot's pieces back on the board).
  virtual void OpenMergeInventoryInit() = 0;
  virtual void OpenMergeInventoryReStart() = 0;
  virtual bool IsMergeInventoryLoaded() const = 0;
  // Hides the bag screen when it is loaded.
  virtual void HideMergeInventory() = 0;
  // Raises the bag for the night; isfirst: no reroll button and no ad piece.
  virtual void NightOpenBag(bool isfirst) = 0;
  // A dead enemy's weapon reaches the tray.
  virtual void EnemyKillAddWeapon(int32_t weaponIdx, int32_t weaponLevel) = 0;
  // count pieces of the weapon at level 1 into the tray.
  virtual void SetSelectWeapon(int32_t weaponIdx, int32_t count) = 0;
  // Marks the bag screen's first equip of the first battle ever.
  virtual void SetFirstStart() = 0;
  virtual BtnState CurBtnState() const = 0;
  // The boss bar; null while the bag screen or its bar is missing (the boss then fights without one).
  virtual Quorvane::BossHpProgress* BossHpProgress() { return nullptr; }

  // The run's popups; each onClose runs when the popup closes.
  virtual void OpenStartBuff(std::function<void()> onClose) = 0;
  virtual void OpenTutorialInGameMerge(std::function<void()> onClose) = 0;
  virtual void OpenSuppliesSelected(std::function<void()> onClose) = 0;
  virtual void OpenWaveShop(std::function<void()> onClose) = 0;
  virtual void OpenRevival() = 0;
  virtual void OpenStageResult(bool issuccess) = 0;
  // Hides the supplies pick and the wave shop when they are loaded (the end of a run).
  virtual void HideRunPopups() = 0;
};

}  // namespace Quorvane
