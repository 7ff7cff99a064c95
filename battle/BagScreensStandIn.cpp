#include "battle/BagScreensStandIn.h"

#include <utility>

#include "battle/InGameSystem.h"
#include "battle/StandInScreens.h"
#include "battle/UnitSystem.h"
#include "core/GameRoot.h"
#include "data/DataHooks.h"
#include "data/IUserDataMode.h"
#include "data/UserDataSystem.h"

namespace Quorvane {

namespace {

// The skill card that widens the board.
constexpr int32_t kAddBagCountBuff = 23;

IUserDataMode* ActiveMode() {
  const GameRoot* root = GameRoot::GetInstance();
  UserDataSystem* store = root != nullptr ? root->Get<UserDataSystem>(UserDataSystem::kName) : nullptr;
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

template <class T>
void OpenWithClose(std::function<void()> onClose) {
  if (UISystem* ui = standin::Screens()) ui->OpenUI<T>({}, std::move(onClose));
}

void RestoreSnapshotPieces() {
  IUserDataMode* mode = ActiveMode();
  if (mode == nullptr) return;
  BagData& board = mode->BagData();
  for (const InGameWeaponData& piece : mode->InGameData().InGameWeaponList) {
    board.AddWeaponData(piece.WeaponIdx, piece.WeaponLevel, piece.EquipOrder);
  }
}

}  // namespace

void BagScreensStandIn::PrepareRun() {
  state_ = BtnState::Close;
  IUserDataMode* mode = ActiveMode();
  if (mode == nullptr) return;
  StageData& stage = mode->StageData();
  stage.BagSlotCount = UnitSystem::DefaultBagCount + static_cast<int32_t>(DataHooks::CardBuff(kAddBagCountBuff, false));
  if (InGameSystem* host = InGameSystem::Instance()) host->SetCameraHeights(stage.BagSlotCount);
}

void BagScreensStandIn::OpenMergeInventoryInit() {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) return;
  ui->OpenUI<standin::PopupInGameMergeInventory>([self = weak_from_this()](standin::PopupInGameMergeInventory*) {
    if (auto me = self.lock()) me->PrepareRun();
  });
}

void BagScreensStandIn::OpenMergeInventoryReStart() {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) return;
  ui->OpenUI<standin::PopupInGameMergeInventory>([self = weak_from_this()](standin::PopupInGameMergeInventory*) {
    if (auto me = self.lock()) me->PrepareRun();
    if (GameRoot* root = GameRoot::GetInstance()) root->WaitTimeAndCallback(kRestoreDelay, RestoreSnapshotPieces);
  });
}

bool BagScreensStandIn::IsMergeInventoryLoaded() const {
  UISystem* ui = standin::Screens();
  return ui != nullptr && ui->GetUI<standin::PopupInGameMergeInventory>() != nullptr;
}

void BagScreensStandIn::HideMergeInventory() {
  if (UISystem* ui = standin::Screens()) standin::HideIfShown<standin::PopupInGameMergeInventory>(*ui);
}

void BagScreensStandIn::NightOpenBag(bool) { state_ = BtnState::NightSkip; }

void BagScreensStandIn::OpenStartBuff(std::function<void()> onClose) {
  OpenWithClose<standin::PopupStartBuff>([self = weak_from_this(), onClose = std::move(onClose)] {
    if (onClose) onClose();
    if (auto me = self.lock()) me->OpenMergeInventoryInit();
  });
}

void BagScreensStandIn::OpenTutorialInGameMerge(std::function<void()> onClose) {
  OpenWithClose<standin::PopupTutorialInGameMerge>(std::move(onClose));
}

void BagScreensStandIn::OpenSuppliesSelected(std::function<void()> onClose) {
  OpenWithClose<standin::PopupSuppliesSelected>(std::move(onClose));
}

void BagScreensStandIn::OpenWaveShop(std::function<void()> onClose) {
  OpenWithClose<standin::PopupWaveShop>(std::move(onClose));
}

void BagScreensStandIn::OpenRevival() { OpenWithClose<standin::PopupRevival>({}); }

void BagScreensStandIn::OpenStageResult(bool) { OpenWithClose<standin::PopupStageResult>({}); }

void BagScreensStandIn::HideRunPopups() {
  UISystem* ui = standin::Screens();
  if (ui == nullptr) return;
  standin::HideIfShown<standin::PopupSuppliesSelected>(*ui);
  standin::HideIfShown<standin::PopupWaveShop>(*ui);
}

}  // namespace Quorvane
