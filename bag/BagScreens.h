#pragma once
// What the battle asks of the bag screen and the run's popups (IBagScreens), and what the run snapshot
// reads of the bag's board (IBagSnapshotSource): the real bag screen, the wave shop and the merge
// tutorial. The bag's registration registers one for the app's run.
//
// The run's popups (start buff, supplies pick, revival, stage result) open through RunPopups; the run popups
// reach the loaded bag screen and its status totals back through IRunBagScreen.

#include <functional>
#include <optional>

#include "bag/IRunBagScreen.h"
#include "battle/IBagScreens.h"
#include "data/IBagSnapshotSource.h"

namespace Quorvane {

class PopupInGameMergeInventory;

class BagScreens final : public IBagScreens, public IBagSnapshotSource, public IRunBagScreen {
 public:
  void OpenMergeInventoryInit() override;
  void OpenMergeInventoryReStart() override;
  bool IsMergeInventoryLoaded() const override;
  void HideMergeInventory() override;
  void NightOpenBag(bool isfirst) override;
  void EnemyKillAddWeapon(int32_t weaponIdx, int32_t weaponLevel) override;
  void SetSelectWeapon(int32_t weaponIdx, int32_t count) override;
  void SetFirstStart() override;
  BtnState CurBtnState() const override;
  Quorvane::BossHpProgress* BossHpProgress() override;

  void OpenStartBuff(std::function<void()> onClose) override;
  void OpenTutorialInGameMerge(std::function<void()> onClose) override;
  void OpenSuppliesSelected(std::function<void()> onClose) override;
  void OpenWaveShop(std::function<void()> onClose) override;
  void OpenRevival() override;
  void OpenStageResult(bool issuccess) override;
  void HideRunPopups() override;

  std::optional<BagSnapshot> Snapshot() override;

  IMergeInventory* LoadedBagScreen() override;
  StatusTotals Totals() override;

 private:
  // The loaded bag screen, or null.
  static PopupInGameMergeInventory* Screen();
};

}  // namespace Quorvane
