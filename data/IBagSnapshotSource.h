#pragma once
// The bag screen's board, which the run snapshot records.
//
// Neutral default: nothing, as while the bag screen is not loaded; the snapshot then records no pieces.

#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvane {

class IBagSnapshotSource {
 public:
  // A piece placed on the bag's board, in the bag screen's piece order.
  struct BagPiece {
    int32_t weaponIdx = 0;
    int32_t equipOrder = 0;  // the anchor tile's order
    int32_t weaponLevel = 0;
  };
  // What the bag screen holds for the run snapshot.
  struct BagSnapshot {
    std::vector<BagPiece> pieces;
    int32_t rerollCount = 0;
  };

  virtual ~IBagSnapshotSource() = default;
  // The placed pieces and the reroll count; nullopt while the bag screen is not loaded.
  virtual std::optional<BagSnapshot> Snapshot() = 0;
};

}  // namespace Quorvane
