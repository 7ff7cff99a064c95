#pragma once
// Holds the unit-card draw's tuning constants and the bag board's ad-tile chance, copied once from the
// Define table at the root's service initialisation.

#include <memory>

#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

class UnitCardData;

namespace Quorvane {

class UnitCardSystem final : public RootSystem {
 public:
  // Highest unit-card level: the unit-card draw stops levelling a card there.
  static constexpr int CardMaxLevel = 5;

  UnitCardSystem() : RootSystem("UnitCardSystem") {}

  void Initialize() override { Create(); }
  void Create();

  int unitcard_card_cost() const { return unitcard_card_cost_; }
  // Exclusive upper bound of the unit cards one draw gives.
  int unitcard_card_amount_max() const { return unitcard_card_amount_max_; }
  int unitcard_card_amount_min() const { return unitcard_card_amount_min_; }
  int bag_slot_open_percent() const { return bag_slot_open_percent_; }

  // The owned unit card of a unit in the active container, or null.
  std::shared_ptr<::UnitCardData> FindUnitCardData(int unitidx) const;
  // Adds count cards of a unit: an owned card's count grows, else a new level-1 card is appended. It
  // requests no save; the caller's payment does.
  void AddCard(int unitidx, int count);

 private:
  int unitcard_card_cost_ = 0;
  int unitcard_card_amount_max_ = 0;
  int unitcard_card_amount_min_ = 0;
  int bag_slot_open_percent_ = 0;
  ActivePlayerData player_{"UnitCardSystem"};
};

}  // namespace Quorvane
