#pragma once
// The bag's service object of the game root. Every frame it re-arms the weapons placed on the board once
// their cooldown has run out, publishing each one's remaining share for its piece; the battle fires what
// is ready. It rolls the weapon offered as the tray's ad piece, and at start-up it reads the two tuning
// values of piece spawning and repairs the player's owned weapons (a new player's starting weapons, the
// weapons and start-weapon tutorials that claimed journey rewards give). Create may run again; it only
// ever adds what is missing.

#include <cstdint>
#include <optional>

#include "core/RootSystem.h"
#include "data/AdSupplieWeaponData.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class MergeWeaponGroup;

class WeaponSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "WeaponSystem";

  WeaponSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  void Create();
  // The per-frame cooldown tick, by day and by night.
  void Update() override;

  // The ad piece of a tray: an owned grade 2 or 3 weapon below level 3, or a grade-1 twin of a piece
  // placed in that tray, of a grade drawn by the grade weights; nothing without a tray or without an
  // offer of the drawn grade.
  std::optional<AdSupplieWeaponData> AddAdWeapon(const MergeWeaponGroup* tray) const;

  int32_t weapon_appear_count() const { return weapon_appear_count_; }
  int32_t additional_item_value() const { return additional_item_value_; }

 private:
  void RepairOwnedWeapons();

  int32_t weapon_appear_count_ = 0;
  int32_t additional_item_value_ = 0;
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
