#pragma once
// One skill-card slot and the card equipped in it (-1: the slot is empty). The card id is a record cell:
// it lives in CardIdxProperty, the one to write, and CardIdx() reads it.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class EquipCardData final {
 public:
  EquipCardData(int32_t order, int32_t cardidx) : Order(order), CardIdxProperty(cardidx) {}
  EquipCardData(const EquipCardData&) = delete;
  EquipCardData& operator=(const EquipCardData&) = delete;

  int32_t CardIdx() const { return CardIdxProperty.Value(); }

  int32_t Order = 0;  // the slot
  engine::ReactiveProperty<int32_t> CardIdxProperty;
};

}  // namespace Quorvane
