/*
 * Passes the battle's, the run's and the snapshot's requests on to the bag screen and the popups.
 * The object keeps no state: each call looks the screen up again through UISystem, so no pointer
 * to a closed screen is held. When the lookup fails, commands do nothing and queries return a
 * neutral value. The run's popups go through RunPopups, while the bag screen, the tutorial and the
 * wave shop are opened here.
 */
#include "bag/BagScreens.h"

#include <utility>

#include "bag/IMergeStatusGroup.h"
#include "bag/MergeStatusGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PiecePopups.h"
#include "bag/PopupInGameMergeInventory.h"
#include "bag/PopupWaveShop.h"
#include "bag/RunPopups.h"
#include "battle/BattleServices.h"
#include "battle/StandInScreens.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {

// Can be null, so each caller tests the result before using it.
UISystem* Screens() { return RootSystemOf<UISystem>(); }

template <class T>
void HideIfShown() {
  if (UISystem* ui = Screens()) standin::HideIfShown<T>(*ui);
}

}  // namespace

// Null means either no UISystem or no loaded bag screen; callers treat both as not loaded.
PopupInGameMergeInventory* BagScreens::Screen() {
  UISystem* ui = Screens();
  return ui != nullptr ? ui->GetUI<PopupInGameMergeInventory>() : nullptr;
}

void BagScreens::OpenMergeInventoryInit() {
  // Init is called from the callback given to OpenUI. Opening for a restart differs only in
  // calling ReStart there.
  if (UISystem* ui = Screens()) ui->OpenUI<PopupInGameMergeInventory>([](PopupInGameMergeInventory* s) { s->Init(); });
}

void BagScreens::OpenMergeInventoryReStart() {
  if (UISystem* ui = Screens()) {
    ui->OpenUI<PopupInGameMergeInventory>([](PopupInGameMergeInventory* s) { s->ReStart(); });
  }
}

bool BagScreens::IsMergeInventoryLoaded() const { return Screen() != nullptr; }

void BagScreens::HideMergeInventory() { HideIfShown<PopupInGameMergeInventory>(); }

void BagScreens::NightOpenBag(bool isfirst) {
  // Reaches only a screen that is already loaded; without one the call is dropped and no screen is
  // opened.
  if (PopupInGameMergeInventory* screen = Screen()) screen->NightOpenBag(isfirst);
}

void BagScreens::EnemyKillAddWeapon(int32_t weaponIdx, int32_t weaponLevel) {
  if (PopupInGameMergeInventory* screen = Screen()) screen->EnemyKillAddWeapon(weaponIdx, weaponLevel);
}

void BagScreens::SetSelectWeapon(int32_t weaponIdx, int32_t count) {
  PopupInGameMergeInventory* screen = Screen();
  // The tray is a second thing that may be absent, so a loaded screen alone is not enough.
  MergeWeaponGroup* tray = screen != nullptr ? screen->GetMergeWeaponGroup() : nullptr;
  if (tray != nullptr) tray->SetSelectWeapon(weaponIdx, count);
}

void BagScreens::SetFirstStart() {
  // The flag lives on the screen itself, so a call made before the screen is loaded leaves no
  // trace.
  if (PopupInGameMergeInventory* screen = Screen()) screen->IsFirstStart = true;
}

IBagScreens::BtnState BagScreens::CurBtnState() const {
  const PopupInGameMergeInventory* screen = Screen();
  // The cast goes by number, so the screen's button states and IBagScreens::BtnState must keep
  // matching values. No screen reads as Close.
  return screen != nullptr ? static_cast<BtnState>(screen->GetBtnState()) : BtnState::Close;
}

Quorvane::BossHpProgress* BagScreens::BossHpProgress() {
  PopupInGameMergeInventory* screen = Screen();
  return screen != nullptr ? screen->GetBossHpProgress() : nullptr;
}

void BagScreens::OpenStartBuff(std::function<void()> onClose) { RunPopups::OpenStartBuff(std::move(onClose)); }

void BagScreens::OpenTutorialInGameMerge(std::function<void()> onClose) {
  // The empty braces mean no setup step. Without a UISystem the popup does not open and onClose is
  // not called.
  if (UISystem* ui = Screens()) ui->OpenUI<PopupTutorialInGameMerge>({}, std::move(onClose));
}

void BagScreens::OpenSuppliesSelected(std::function<void()> onClose) {
  RunPopups::OpenSuppliesSelected(std::move(onClose));
}

void BagScreens::OpenWaveShop(std::function<void()> onClose) {
  if (UISystem* ui = Screens())
    ui->OpenUI<PopupWaveShop>([](PopupWaveShop* shop) { shop->Init(); }, std::move(onClose));
}

void BagScreens::OpenRevival() { RunPopups::OpenRevival(); }

void BagScreens::OpenStageResult(bool issuccess) { RunPopups::OpenStageResult(issuccess); }

void BagScreens::HideRunPopups() {
  RunPopups::HideRunPopups();
  // The wave shop is opened by this class and not through RunPopups, so it is hidden separately.
  HideIfShown<PopupWaveShop>();
}

IMergeInventory* BagScreens::LoadedBagScreen() { return Screen(); }

IRunBagScreen::StatusTotals BagScreens::Totals() {
  PopupInGameMergeInventory* screen = Screen();
  // The cast gives null for a null group as well as for another implementation of the interface,
  // so both end in the default totals below.
  const auto* status =
      screen != nullptr ? dynamic_cast<const MergeStatusGroup*>(screen->GetMergeStatusGroup()) : nullptr;
  if (status == nullptr) return {};
  return {status->CurAttack, status->CurHp, status->CurProtected};
}

std::optional<IBagSnapshotSource::BagSnapshot> BagScreens::Snapshot() {
  PopupInGameMergeInventory* screen = Screen();
  // No value means no bag screen; a snapshot with an empty piece list means the screen is there
  // but nothing is equipped.
  if (screen == nullptr) return std::nullopt;
  BagSnapshot snapshot;
  snapshot.rerollCount = screen->GetRerollCount();
  // Without a tray the snapshot still carries the reroll count.
  if (const MergeWeaponGroup* tray = screen->GetMergeWeaponGroup()) {
    for (const auto& ref : tray->GetMergeWeaponComponentList()) {
      const MergeWeaponComponent* piece = ref.Get();
      // The null test must come first, as the others go through the piece. Of four references, one
      // null, one inactive and one not equipped, a single piece is recorded.
      if (piece == nullptr || !piece->gameObject()->activeSelf() || !piece->IsSetEquip) continue;
      // The values are matched by position: weapon index, tile order, level.
      snapshot.pieces.push_back({piece->WeaponIdx, piece->EquipTileOrder, piece->WeaponLevel});
    }
  }
  return snapshot;
}

}  // namespace Quorvane
