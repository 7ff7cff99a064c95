/*
 * Opens plain screens through UISystem and hands the callers' close callbacks on to them. The two
 * run starts share PrepareRun, which runs once the bag screen has loaded, and the continued run
 * then schedules the saved pieces. state_ only records the last request: a run start sets Close
 * and NightOpenBag sets NightSkip. The callbacks use free functions and service lookups, so they
 * need nothing from this object.
 */
#include "battle/BagScreensStandIn.h"

#include <utility>

#include "battle/BattleServices.h"
#include "battle/BoardSlotCount.h"
#include "battle/InGameSystem.h"
#include "battle/StandInScreens.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "data/DataServices.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/UserDataSystem.h"

namespace Quorvane {

namespace {

// The empty first argument is the loaded callback. Without a UISystem nothing opens and onClose is
// never called.
template <class T>
void OpenWithClose(std::function<void()> onClose) {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->OpenUI<T>({}, std::move(onClose));
}

void RestoreSnapshotPieces() {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (mode == nullptr) return;
  BagData& board = mode->BagData();
  // The mode is looked up when the timer fires, so the pieces come from the snapshot as it stands
  // then, each with its weapon, level and place.
  for (const InGameWeaponData& piece : mode->InGameData().InGameWeaponList) {
    board.AddWeaponData(piece.WeaponIdx, piece.WeaponLevel, piece.EquipOrder);
  }
}

// What both run starts prepare once the bag screen has loaded: the board size and the camera heights.
void PrepareRun(standin::PopupInGameMergeInventory*) {
  IUserDataMode* mode = ProjectUtility::ActiveMode();
  if (mode == nullptr) return;
  StageData& stage = mode->StageData();
  // Stored before the camera call, which takes its heights from this count.
  stage.BagSlotCount = BoardSlotCount();
  if (InGameSystem* host = RootSystemOf<InGameSystem>()) host->SetCameraHeights(stage.BagSlotCount);
}

}  // namespace

void BagScreensStandIn::OpenMergeInventoryInit() {
  // Set before the UISystem is looked up, so the state changes even if no screen can open.
  state_ = BtnState::Close;
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->OpenUI<standin::PopupInGameMergeInventory>(PrepareRun);
}

void BagScreensStandIn::OpenMergeInventoryReStart() {
  state_ = BtnState::Close;
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  ui->OpenUI<standin::PopupInGameMergeInventory>([](standin::PopupInGameMergeInventory* screen) {
    // The board size is set before the timer starts, so it is in place when the pieces arrive. The
    // delay counts from the load, not from the request.
    PrepareRun(screen);
    if (GameRoot* root = GameRoot::GetInstance()) root->WaitTimeAndCallback(kRestoreDelay, RestoreSnapshotPieces);
  });
}

bool BagScreensStandIn::IsMergeInventoryLoaded() const {
  UISystem* ui = RootSystemOf<UISystem>();
  return ui != nullptr && ui->GetUI<standin::PopupInGameMergeInventory>() != nullptr;
}

void BagScreensStandIn::HideMergeInventory() {
  if (UISystem* ui = RootSystemOf<UISystem>()) standin::HideIfShown<standin::PopupInGameMergeInventory>(*ui);
}

// The first night and later ones are treated alike.
void BagScreensStandIn::NightOpenBag(bool) { state_ = BtnState::NightSkip; }

void BagScreensStandIn::OpenStartBuff(std::function<void()> onClose) {
  OpenWithClose<standin::PopupStartBuff>([onClose = std::move(onClose)] {
    // The caller's callback runs before the bag screen opens; it may be empty, and calling an
    // empty std::function throws.
    if (onClose) onClose();
    // The service is looked up at closing time, so the bag screen opens through whichever
    // implementation is registered then.
    BattleServices::Get().Service<IBagScreens>().OpenMergeInventoryInit();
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

// A won and a lost stage open the same screen.
void BagScreensStandIn::OpenStageResult(bool) { OpenWithClose<standin::PopupStageResult>({}); }

void BagScreensStandIn::HideRunPopups() {
  UISystem* ui = RootSystemOf<UISystem>();
  if (ui == nullptr) return;
  // Only these two popups are hidden; the revival, result, start-buff and tutorial screens stay as
  // they are.
  standin::HideIfShown<standin::PopupSuppliesSelected>(*ui);
  standin::HideIfShown<standin::PopupWaveShop>(*ui);
}

}  // namespace Quorvane
