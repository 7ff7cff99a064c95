#pragma once
// What follows a run end once the lobby is open under the fade: the tutorials the newly opened content
// needs, the one-time store-review request and at most one package offer, one after the other. The queue
// is built once, in a fixed order of tests, and each screen that ends starts the next action (Next):
//   - tutorials "1" and "4" set the tutorials' end action to Next, so the queue goes on when they end;
//   - the training-room and card openings start their tutorial but do not run Next themselves: the queue
//     goes on after one only when its tutorial's end still holds Next (the tutorials run it once and
//     forget it), so at most one tutorial end carries the queue on;
//   - the review and package popups run Next when they close.
// A package offer is counted as shown (StagePackageShow) only when its popup opens.

#include <cstdint>
#include <functional>

namespace Quorvane {

class AfterRunQueue final {
 public:
  // The badge categories re-evaluated at a run end.
  static constexpr int32_t kMileStoneRewardBadge = 5;
  static constexpr int32_t kAdGemBadge = 0;
  // The newest stage from which tutorial "4" may follow the training-room opening.
  static constexpr int32_t kFollowUpTutorialStage = 3;

  // Builds this run end's queue and runs its first action. Without player data nothing is queued.
  static void Start();
};

}  // namespace Quorvane
