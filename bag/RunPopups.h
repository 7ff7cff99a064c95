#pragma once
// Opens the run's popups for the battle and the bag screen: the start-buff offer, the supplies pick, the
// revival offer, the stage result, the give-up (pause) popup and the unit selection. Each opens cached
// through the screen manager and is prepared in its load callback. The bag's IBagScreens implementation
// forwards the battle's calls here.

#include <functional>

namespace Quorvane {

class RunPopups final {
 public:
  // onClose runs when the popup closes; the start-buff popup's close opens the bag screen for the night.
  static void OpenStartBuff(std::function<void()> onClose);
  static void OpenSuppliesSelected(std::function<void()> onClose);
  static void OpenRevival();
  static void OpenStageResult(bool issuccess);
  // The bag screen's pause button.
  static void OpenStageGiveup();
  static void OpenUnitSelected();
  // The supplies pick hidden when it is shown (the end of a run).
  static void HideRunPopups();
};

}  // namespace Quorvane
