/*
 * Steps the battle speed through a fixed list and shows the choice. Awake loads the shared step
 * from the save, Init works out the player's limit, and both Init and the arrows go through Apply,
 * which passes the speed to GameSpeedSystem. The arrows move the shared step first, then apply it
 * and refresh which of them can be pressed.
 */
#include "bag/MergeInventorySpeedComponent.h"

#include <algorithm>
#include <string>

#include "battle/GameSpeedSystem.h"
#include "core/NumberText.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/InGameData.h"
#include "data/ProjectUtility.h"
#include "data/StageData.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/WorkshopSystem.h"

namespace Quorvane {

int32_t MergeInventorySpeedComponent::count = 0;

namespace {
// The last valid index, 6 for the seven speeds, so it follows the list when a speed is added.
constexpr int32_t kLastStep = static_cast<int32_t>(MergeInventorySpeedComponent::TempIntList.size()) - 1;
}

void MergeInventorySpeedComponent::Bind(engine::Fields& f) {
  f("LeftBtn", LeftBtn)("RightBtn", RightBtn)("SpeedText", SpeedText);
}

void MergeInventorySpeedComponent::Awake() {
  count = StoredStep();
  engine::Ref<MergeInventorySpeedComponent> self(this);
  if (engine::Button* left = LeftBtn.Get()) {
    left->onClick.AddListener([self] {
      if (MergeInventorySpeedComponent* me = self.Get()) me->OnClickLeft();
    });
  }
  if (engine::Button* right = RightBtn.Get()) {
    right->onClick.AddListener([self] {
      if (MergeInventorySpeedComponent* me = self.Get()) me->OnClickRight();
    });
  }
}

// Clamping keeps the result a valid list index: a stored 9 reads as 6 and a stored -2 as 0.
// Without a store the first step is used.
int32_t MergeInventorySpeedComponent::StoredStep() {
  UserDataSystem* store = ProjectUtility::Store();
  if (store == nullptr) return 0;
  const int32_t stored = store->ActiveMode().InGameData().CurInGameSpeedCount;
  if (stored < 0 || stored > kLastStep) {
    // A damaged save: the step is read as the nearest one, the stored value is left for the player to change.
    engine::Log::Warning("MergeInventorySpeedComponent: the stored speed step {} is not one of 0 to {}; {} is used",
                         stored, kLastStep, std::clamp(stored, 0, kLastStep));
  }
  return std::clamp(stored, 0, kLastStep);
}

void MergeInventorySpeedComponent::Init() {
  UserDataSystem* store = ProjectUtility::Store();
  if (store != nullptr) gameObject()->SetActive(store->ActiveMode().StageData().StageIdx > kFirstStage - 1);
  const int32_t step = StoredStep();
  // Reset first, so a missing upgrade leaves only step 0 open. Steps count from 0 and levels from
  // 1: level 3 gives 2, which opens x1, x1.5 and x1.75.
  levelcount = 0;
  if (const WorkshopSystem* workshop = RootSystemOf<WorkshopSystem>()) {
    if (const auto upgrade = workshop->FindWorkShopBuffData(kInGameSpeedUp)) levelcount = upgrade->Level - 1;
  }
  Apply(step, false);
  // Must follow the new levelcount, which decides whether the right arrow can be pressed.
  RefreshArrows();
}

void MergeInventorySpeedComponent::OnClickLeft() {
  if (count <= 0) return;
  --count;
  Apply(count, true);
  RefreshArrows();
}

void MergeInventorySpeedComponent::OnClickRight() {
  if (count >= kLastStep || count >= levelcount) return;
  ++count;
  Apply(count, true);
  RefreshArrows();
}

void MergeInventorySpeedComponent::RefreshArrows() {
  if (engine::Button* left = LeftBtn.Get()) left->interactable = count > 0;
  if (engine::Button* right = RightBtn.Get()) right->interactable = count < kLastStep && count < levelcount;
}

// The step must lie within the list, as the index is not checked here; StoredStep and the arrows'
// guards see to that. twoDecimals also marks a choice by the player, and only then is the step
// saved.
void MergeInventorySpeedComponent::Apply(int32_t step, bool twoDecimals) {
  const float speed = TempIntList[static_cast<size_t>(step)];
  if (GameSpeedSystem* speeds = RootSystemOf<GameSpeedSystem>()) {
    speeds->CurGameSpeedValue.SetValue(speed);
    speeds->InitGameSpeedValue.SetValue(speed);
  }
  // Init shows the stored step; only the arrows change it.
  if (twoDecimals) {
    if (UserDataSystem* store = ProjectUtility::Store()) store->ActiveMode().InGameData().CurInGameSpeedCount = step;
  }
  if (engine::Text* text = SpeedText.Get())
    text->text = "x" + (twoDecimals ? NumberText::F2(speed) : NumberText::F1(speed));
}

}  // namespace Quorvane
