#include "bag/BagScreens.h"

#include <utility>

#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/PiecePopups.h"
#include "bag/PopupInGameMergeInventory.h"
#include "bag/PopupWaveShop.h"
#include "battle/BattleServices.h"
#include "battle/RootSystemOf.h"
#include "battle/StandInScreens.h"
#include "core/UISystem.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

namespace {

UISystem* Screens() { return RootSystemOf<UISystem>(); }

template <class T>
void HideIfShown() {
  if (UISystem* ui = Screens()) standin::HideIfShown<T>(*ui);
}

// ---- popups whose classes are not written yet: their plain templates, as the battle's stand-in opens
// them. Each forward is replaced when its class comes. ----
namespace plain {

template <class T>
void OpenWithClose(std::function<void()> onClose) {
  if (UISystem* ui = Screens()) ui->OpenUI<T>({}, std::move(onClose));
}

void OpenStartBuff(std::function<void()> onClose) {
  OpenWithClose<standin::PopupStartBuff>([onClose = std::move(onClose)] {
    if (onClose) onClose();
    BattleServices::Get().Service<IBagScreens>().OpenMergeInventoryInit();
  });
}
void OpenSuppliesSelected(std::function<void()> onClose) {
  OpenWithClose<standin::PopupSuppliesSelected>(std::move(onClose));
}
void OpenRevival() { OpenWithClose<standin::PopupRevival>({}); }
void OpenStageResult() { OpenWithClose<standin::PopupStageResult>({}); }
void HideSupplies() { HideIfShown<standin::PopupSuppliesSelected>(); }

}  // namespace plain

}  // namespace

PopupInGameMergeInventory* BagScreens::Screen() {
  UISystem* ui = Screens();
  return ui != nullptr ? ui->GetUI<PopupInGameMergeInventory>() : nullptr;
}

void BagScreens::OpenMergeInventoryInit() {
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
  if (PopupInGameMergeInventory* screen = Screen()) screen->NightOpenBag(isfirst);
}

void BagScreens::EnemyKillAddWeapon(int32_t weaponIdx, int32_t weaponLevel) {
  if (PopupInGameMergeInventory* screen = Screen()) screen->EnemyKillAddWeapon(weaponIdx, weaponLevel);
}

void BagScreens::SetSelectWeapon(int32_t weaponIdx, int32_t count) {
  PopupInGameMergeInventory* screen = Screen();
  MergeWeaponGroup* tray = screen != nullptr ? screen->GetMergeWeaponGroup() : nullptr;
  if (tray != nullptr) tray->SetSelectWeapon(weaponIdx, count);
}

void BagScreens::SetFirstStart() {
  if (PopupInGameMergeInventory* screen = Screen()) screen->IsFirstStart = true;
}

IBagScreens::BtnState BagScreens::CurBtnState() const {
  const PopupInGameMergeInventory* screen = Screen();
  return screen != nullptr ? static_cast<BtnState>(screen->GetBtnState()) : BtnState::Close;
}

Quorvane::BossHpProgress* BagScreens::BossHpProgress() {
  PopupInGameMergeInventory* screen = Screen();
  return screen != nullptr ? screen->GetBossHpProgress() : nullptr;
}

void BagScreens::OpenStartBuff(std::function<void()> onClose) { plain::OpenStartBuff(std::move(onClose)); }

void BagScreens::OpenTutorialInGameMerge(std::function<void()> onClose) {
  if (UISystem* ui = Screens()) ui->OpenUI<PopupTutorialInGameMerge>({}, std::move(onClose));
}

void BagScreens::OpenSuppliesSelected(std::function<void()> onClose) {
  plain::OpenSuppliesSelected(std::move(onClose));
}

void BagScreens::OpenWaveShop(std::function<void()> onClose) {
  if (UISystem* ui = Screens())
    ui->OpenUI<PopupWaveShop>([](PopupWaveShop* shop) { shop->Init(); }, std::move(onClose));
}

void BagScreens::OpenRevival() { plain::OpenRevival(); }

void BagScreens::OpenStageResult(bool) { plain::OpenStageResult(); }

void BagScreens::HideRunPopups() {
  plain::HideSupplies();
  HideIfShown<PopupWaveShop>();
}

std::optional<IBagSnapshotSource::BagSnapshot> BagScreens::Snapshot() {
  PopupInGameMergeInventory* screen = Screen();
  if (screen == nullptr) return std::nullopt;
  BagSnapshot snapshot;
  snapshot.rerollCount = screen->GetRerollCount();
  if (const MergeWeaponGroup* tray = screen->GetMergeWeaponGroup()) {
    for (const auto& ref : tray->GetMergeWeaponComponentList()) {
      const MergeWeaponComponent* piece = ref.Get();
      if (piece == nullptr || !piece->gameObject()->activeSelf() || !piece->IsSetEquip) continue;
      snapshot.pieces.push_back({piece->WeaponIdx, piece->EquipTileOrder, piece->WeaponLevel});
    }
  }
  return snapshot;
}

}  // namespace Quorvane
