#pragma once
// The bag screen's stat totals of the placed pieces, as the board and the pieces drive them: what a drop
// under the finger would add and take away, a full recount, and the value texts of the preview.

#include <cstdint>
#include <vector>

namespace Quorvane {

class IMergeStatusGroup {
 public:
  virtual ~IMergeStatusGroup() = default;
  // The preview of a drop: the dragged weapon at its level comes in, the pieces anchored at the given
  // tiles go out. A weapon of -1 means no preview.
  virtual void AdditionalAbility(int32_t weaponidx, int32_t weaponlevel, const std::vector<int32_t>& displaced) = 0;
  // Recounts the totals of the pieces on the board.
  virtual void InfoAbilityInit() = 0;
  virtual void AbilityCheck() = 0;
  virtual void ActiveAbilityValueText(bool shown) = 0;
};

}  // namespace Quorvane
