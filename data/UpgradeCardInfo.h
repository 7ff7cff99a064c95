#pragma once
// The player's skill cards: the owned cards, the equip slots and how many slots are open.

#include <cstdint>
#include <memory>

#include "data/CardData.h"
#include "data/EquipCardData.h"
#include "engine/reactive/ReactiveCollection.h"

namespace Quorvane {

struct UpgradeCardInfo {
  int32_t EquipCardCount = 1;  // open card slots
  engine::ReactiveCollection<std::shared_ptr<EquipCardData>> EquipCards;
  engine::ReactiveCollection<std::shared_ptr<CardData>> CardList;

  // The first owned card with that id, or null.
  CardData* FindCardData(int32_t cardidx) const;
  // The owned card with that id, but only while a slot holds that id; null otherwise.
  CardData* FindEquipCardData(int32_t cardidx) const;
};

}  // namespace Quorvane
