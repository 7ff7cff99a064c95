#pragma once
// What the battle asks of the bag screen and the run's popups (IBagScreens), and what the run snapshot
// reads of the bag's board (IBagSnapshotSource): the real bag screen, the wave shop and the merge
// tutorial. The bag's registration registers one for the app's run.
//
// The start-buff, supplies, revival and stage-result popups still open their plain templates, as the
// battle's stand-in opens them, until their own classes come; that forwarding is kept in one place below.

#include <functional>
#include <optional>

#include "battle/IBagScreens.h"
#include "data/IBagSnapshotSource.h"

namespace Quorvane {

class PopupInGameMergeInventory;

class BagScreens final : public IBagScreens, public IBagSnapshotSource {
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

 private:
  // The loaded bag screen, or null.
  static PopupInGameMergeInventory* Screen();
};

}  // namespace Quorvane
