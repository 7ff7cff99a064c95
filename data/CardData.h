#pragma once
// An owned skill card: its id, its level and the copies held toward the next level. Level and copies are
// record cells: each value lives in its observable cell, which is the one to write; CardLevel() and
// CardCount() read it for the save file and quick reads.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class CardData final {
 public:
  CardData(int32_t cardlevel, int32_t cardidx, int32_t cardcount);
  CardData(const CardData&) = delete;
  CardData& operator=(const CardData&) = delete;

  // Turns held copies into levels while the card's grade has enough of them for the next level, starting
  // from level; the copies left over stay on the card. The thresholds are the CardGradeInfo row of grade
  // (read from the loaded tables). A level past the row's list counts as the top level, with a warning.
  void LevelUpCheck(int32_t level, int32_t grade);

  int32_t CardCount() const { return CardCountProperty.Value(); }
  int32_t CardLevel() const { return CardLevelProerty.Value(); }

  int32_t CardIdx = 0;  // CardInfo id
  engine::ReactiveProperty<int32_t> CardCountProperty;
  engine::ReactiveProperty<int32_t> CardLevelProerty;
};

}  // namespace Quorvane
