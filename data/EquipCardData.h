#pragma once
// One skill-card slot and the card equipped in it (-1: the slot is empty). The card id is a record cell:
// write the cell, the plain integer follows it.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class EquipCardData final {
 public:
  EquipCardData(int32_t order, int32_t cardidx) : Order(order), CardIdxProperty(cardidx) {
    cell_ = CardIdxProperty.Subscribe([this](const int32_t& v) { CardIdx = v; });
  }
  EquipCardData(const EquipCardData&) = delete;
  EquipCardData& operator=(const EquipCardData&) = delete;

  int32_t CardIdx = 0;
  int32_t Order = 0;  // the slot
  engine::ReactiveProperty<int32_t> CardIdxProperty;

 private:
  engine::Subscription cell_;
};

}  // namespace Quorvane
