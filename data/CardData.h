#pragma once
// An owned skill card: its id, its level and the copies held toward the next level. Level and copies are
// record cells: the observable cell is the one to write, and every value it takes is copied into the
// plain integer beside it, which the save file and quick reads use.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class CardGradeInfo;

class CardData final {
 public:
  CardData(int32_t cardlevel, int32_t cardidx, int32_t cardcount);
  CardData(const CardData&) = delete;
  CardData& operator=(const CardData&) = delete;

  // Turns held copies into levels while the card's grade has enough of them for the next level, starting
  // from level; the copies left over stay on the card. The thresholds are the CardGradeInfo row of grade
  // (read from the loaded tables). A level past the row's list counts as the top level, with a warning.
  void LevelUpCheck(int32_t level, int32_t grade);
  void LevelUpCheck(int32_t level, int32_t grade, const CardGradeInfo* grades);

  int32_t CardIdx = 0;  // CardInfo id
  int32_t CardCount = 0;
  engine::ReactiveProperty<int32_t> CardCountProperty;
  int32_t CardLevel = 0;
  engine::ReactiveProperty<int32_t> CardLevelProerty;

 private:
  engine::SubscriptionBag cells_;
};

}  // namespace Quorvane
