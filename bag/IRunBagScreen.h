#pragma once
// How the run popups reach the bag screen (PopupInGameMergeInventory) while it is loaded: its board, tray
// and pieces, and its status panel's totals for the result's weapon events. The bag screen registers it
// in BagServices.
//
// Neutral default: no bag screen is loaded (null and zero totals), so nothing is placed, marked, levelled
// or reported of the bag.

#include <cstdint>

namespace Quorvane {

class IMergeInventory;

class IRunBagScreen {
 public:
  // The status panel's values (MergeStatusGroup.CurAttack, CurHp, CurProtected).
  struct StatusTotals {
    int64_t attack = 0;
    int64_t heal = 0;
    int64_t shield = 0;
  };

  virtual ~IRunBagScreen() = default;
  // The loaded bag screen, or null.
  virtual IMergeInventory* LoadedBagScreen() = 0;
  virtual StatusTotals Totals() = 0;
};

}  // namespace Quorvane
