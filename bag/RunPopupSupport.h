#pragma once
// What the run's popups share: their texts, the run's analytics entries, sounds, payments, the current
// stage and the bag screen, and the game speed the pausing popups restore. Static only; every call reads
// the root's systems at the moment it runs and does nothing without them.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Config.h"
#include "core/LocalizeExtention.h"
#include "core/QvParameter.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "progression/ContentsOpenSystem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quorvane {

class IMergeInventory;
class IUserDataMode;
class InGameBaseStage;
class Localize;
class UserDataSystem;

class RunPopupSupport final {
 public:
  static const Localize* Texts();
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return LocalizeExtention::GetFormat(Texts(), key, args...);
  }

  // The store and its active container; null outside a booted game.
  static UserDataSystem* Store();
  static IUserDataMode* Mode();

  // The lasting buff of an owned package (its ShopProduct buff_value), 0 when it is not owned.
  static int32_t PackageBuff(Config::PackageType package);
  static bool GateOpen(ContentsOpenSystem::ContentsOpenType gate);
  static void Send(const std::string& name, const QvParameters& params);
  // One "card" + slot order = card index per equip slot, in slot-list order.
  static void AppendCards(QvParameters& params, const IUserDataMode& mode);
  // One "syn_" + weapon index = level per placed piece of the bag screen, in its tray's piece order.
  static void AppendPlacedPieces(QvParameters& params, IMergeInventory& bag);
  static void PlaySound(const std::string& key);

  // A currency grant (negative to pay) with the HUD synchronised at once.
  static void Grant(Config::CurrencyID currency, int64_t amount);
  // The battle stage of the registered battle mode, or null.
  static InGameBaseStage* CurrentStage();
  // The loaded bag screen, or null.
  static IMergeInventory* BagScreen();
  // The game speed back to the speed the player chose (CurGameSpeedValue := InitGameSpeedValue).
  static void RestoreGameSpeed();
  static void StopGame();

  // The button's click runs owner's action while the owner lives; nothing without a button.
  template <class T>
  static void OnClick(const engine::Ref<engine::Button>& button, T* owner, void (T::*action)()) {
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    b->onClick.AddListener([self = engine::Ref<T>(owner), action] {
      if (T* live = self.Get()) (live->*action)();
    });
  }

  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  static void SetText(const engine::Ref<engine::Text>& text, std::string value);
};

}  // namespace Quorvane
