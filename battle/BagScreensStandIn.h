#pragma once
// The bag screen and the run's popups while the bag library is not built. Each opens its plain template.
// The bag screen's two run starts do the part of their work that the battle and the save rely on: the
// board size and the camera heights, and for a continued run, 0.1 s after the screen has loaded, the
// resume snapshot's pieces back on the board. The start-buff popup opens the bag screen when it closes,
// as the real one does. Tray and night work (drops, starter pieces, the night's raise) changes nothing.
//
// It is the neutral default of BattleServices, which makes a new one at every reset: the screens'
// callbacks therefore never hold the stand-in itself.

#include "battle/IBagScreens.h"

namespace Quorvane {

class BagScreensStandIn final : public IBagScreens {
 public:
  static constexpr float kRestoreDelay = 0.1f;  // scaled seconds after the screen has loaded

  void OpenMergeInventoryInit() override;
  void OpenMergeInventoryReStart() override;
  bool IsMergeInventoryLoaded() const override;
  void HideMergeInventory() override;
  void NightOpenBag(bool isfirst) override;
  void EnemyKillAddWeapon(int32_t, int32_t) override {}
  void SetSelectWeapon(int32_t, int32_t) override {}
  void SetFirstStart() override {}
  BtnState CurBtnState() const override { return state_; }

  void OpenStartBuff(std::function<void()> onClose) override;
  void OpenTutorialInGameMerge(std::function<void()> onClose) override;
  void OpenSuppliesSelected(std::function<void()> onClose) override;
  void OpenWaveShop(std::function<void()> onClose) override;
  void OpenRevival() override;
  void OpenStageResult(bool issuccess) override;
  void HideRunPopups() override;

 private:
  BtnState state_ = BtnState::Close;
};

}  // namespace Quorvane
