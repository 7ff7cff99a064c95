#pragma once
// The skill-card collection's service object. Its main answer is the card buff of a buff id: how much
// the player's card n adds to or multiplies into a stat, read by the battle for equipped cards and by the
// card pages for owned ones. It also holds the two card constants, answers the card draw's maximum-level
// questions and adds drawn copies to the collection.
//
// It keeps no state of its own besides the constants: every answer is read from the active container's
// records at the moment of the call, so a card drawn, levelled or equipped in the lobby counts at the
// next query. A card without its CardInfo row, or no card at all, reads as the neutral value the caller
// asks for: 1 for a multiplier, 0 for an additive buff.

#include <cstdint>
#include <memory>
#include <span>

#include "core/Config.h"
#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class CardData;
struct CardInfoData;

class CardSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "CardSystem";

  // Buff ids: card n carries buff n. One numbering with the training room's upgrades.
  using CardBuff = Config::WorkShopIdx;

  CardSystem() : RootSystem(kName) {}

  void Initialize() override { Create(); }
  // Reads the card constants and gives a new player the first, empty equip slot (order 1, card -1).
  void Create();

  // The buff of card bufftype: with isequip only an equipped card counts, otherwise any owned one.
  // Without the card or its row: 1 when multi, else 0.
  double GetCardbuff(int32_t bufftype, bool multi, bool isequip) const;
  // The value the card widget shows for the owned card (critical chance and damage as percentages).
  // A card that is not owned, or has no row, shows 0 and is reported.
  double GetDisplayCardbuff(int32_t bufftype, bool multi) const;
  // The value the card information popup shows at level, owned or not; 0 without a row.
  double GetDisplayCardbuff(int32_t bufftype, int32_t level) const;

  // The owned card with that id, or null.
  std::shared_ptr<CardData> FindCardData(int32_t cardidx) const;
  // Owned and at card_max_level or above; false for a card not owned.
  bool IsMaxLevelCheck(int32_t cardidx) const;
  // Every card of that grade is owned at card_max_level or above (true when the grade has no cards).
  bool IsGradeMaxCheck(int32_t grade) const;
  // Adds drawn copies: an owned card gains count copies and turns them into levels; a new card starts at
  // level 1 holding count copies, without a level-up. Requests no save; the caller does.
  void AddCard(int32_t cardidx, int32_t count);

  int32_t card_cost() const { return card_cost_; }
  int32_t card_max_level() const { return card_max_level_; }

 private:
  // The card rows in table order, reported once when there are none.
  std::span<const CardInfoData> Cards() const;
  const CardInfoData* Row(int32_t cardidx) const;
  // The card buff with critical chance and damage shown as percentages.
  static double DisplayValue(const CardInfoData& row, int32_t level);

  int32_t card_cost_ = 0;
  int32_t card_max_level_ = 0;
  ActivePlayerData player_{kName};
  mutable bool reportedNoTable_ = false;
};

}  // namespace Quorvane
