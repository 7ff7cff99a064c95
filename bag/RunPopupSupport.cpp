/*
 * Backs the run popups with short lookups and actions that hold no state of their own. Store is
 * the base for Mode, PackageBuff and Grant, while the gate, game speed and stage come from systems
 * registered at the root. A failed lookup gives null, 0 or false, and an action without its target
 * is skipped silently, so callers need no guard before a call but do need one on a returned
 * pointer.
 */
#include "bag/RunPopupSupport.h"

#include <algorithm>
#include <string>

#include "bag/BagServices.h"
#include "bag/IMergeInventory.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameBase.h"
#include "battle/InGameSystem.h"
#include "core/CoreRows.h"
#include "core/Localize.h"
#include "core/RootAnalytics.h"
#include "core/RootSystemOf.h"
#include "core/SoundPlayer.h"
#include "data/EquipCardData.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/ShopProductData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

namespace Quorvane {

const Localize* RunPopupSupport::Texts() { return CoreRows::Texts(); }

UserDataSystem* RunPopupSupport::Store() { return ProjectUtility::Store(); }

// Passes on the address of the container the store holds active at this moment, so the caller does
// not own it.
IUserDataMode* RunPopupSupport::Mode() {
  UserDataSystem* store = Store();
  return store != nullptr ? &store->ActiveMode() : nullptr;
}

// The package's enum value is the key of its ShopProduct row, and ownership means that row's
// product_id is listed in BuyInappIds. An id listed twice still gives buff_value once.
int32_t RunPopupSupport::PackageBuff(Config::PackageType package) {
  const UserDataSystem* store = Store();
  const ShopProductData* row = Rows::ShopProduct(static_cast<int32_t>(package));
  if (store == nullptr || row == nullptr) return 0;
  const auto& owned = store->BuyInappIds;
  return std::find(owned.begin(), owned.end(), row->product_id) != owned.end() ? row->buff_value : 0;
}

bool RunPopupSupport::GateOpen(ContentsOpenSystem::ContentsOpenType gate) {
  const ContentsOpenSystem* gates = RootSystemOf<ContentsOpenSystem>();
  return gates != nullptr && gates->ContentsOpenCheck(gate);
}

void RunPopupSupport::Send(const std::string& name, const QvParameters& params) { SendRootEvent(name, params); }

void RunPopupSupport::AppendCards(QvParameters& params, const IUserDataMode& mode) {
  for (const auto& slot : mode.UpgradeCardInfo().EquipCards) {
    // Empty slots are skipped, and the key uses the slot's own Order, not its place in the list: a
    // slot of order 2 with card 15 adds card2 = 15.
    if (slot != nullptr) params.emplace_back("card" + std::to_string(slot->Order), slot->CardIdx());
  }
}

void RunPopupSupport::AppendPlacedPieces(QvParameters& params, IMergeInventory& bag) {
  const MergeWeaponGroup* tray = bag.GetMergeWeaponGroup();
  if (tray == nullptr) return;
  for (const auto& ref : tray->GetMergeWeaponComponentList()) {
    const MergeWeaponComponent* piece = ref.Get();
    // Pieces lying unplaced in the tray are left out. Levels are not summed: weapon 3 placed at
    // levels 1 and 2 adds syn_3 = 1 and syn_3 = 2.
    if (piece != nullptr && piece->IsSetEquip) {
      params.emplace_back("syn_" + std::to_string(piece->WeaponIdx), piece->WeaponLevel);
    }
  }
}

void RunPopupSupport::PlaySound(const std::string& key) {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(key);
}

void RunPopupSupport::Grant(Config::CurrencyID currency, int64_t amount) {
  if (UserDataSystem* store = Store()) {
    store->SetReward(Config::RewardType::Currency, static_cast<int32_t>(currency), engine::BigInteger(amount), true);
  }
}

// The system, its battle mode and the mode's stage can each be absent, so each step is tested
// before the next.
InGameBaseStage* RunPopupSupport::CurrentStage() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  const InGameBase* mode = host != nullptr ? host->GetInGame<InGameBase>() : nullptr;
  return mode != nullptr ? mode->stage.Get() : nullptr;
}

IMergeInventory* RunPopupSupport::BagScreen() { return BagServices::Get().Service<IRunBagScreen>().LoadedBagScreen(); }

void RunPopupSupport::RestoreGameSpeed() {
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) {
    speed->CurGameSpeedValue.SetValue(speed->InitGameSpeedValue.Value());
  }
}

// Only the current speed becomes 0, so InitGameSpeedValue still holds the speed to return to.
// Pauses are not counted: after two stops, a single RestoreGameSpeed runs the game again.
void RunPopupSupport::StopGame() {
  if (GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>()) speed->CurGameSpeedValue.SetValue(0.0f);
}

void RunPopupSupport::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void RunPopupSupport::SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->text = std::move(value);
}

}  // namespace Quorvane
