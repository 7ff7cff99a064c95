#pragma once
// An owned unit card with its level and held copies (record cells: write the cell, the plain integer
// follows). It lives in the global namespace because the unit-card level table's row type carries the
// same name inside Quorvane.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

class UnitCardData final {
 public:
  UnitCardData(int32_t unitcardidx, int32_t level, int32_t cardcount)
      : UnitCardIdx(unitcardidx), LevelProperty(level), CardCountProperty(cardcount) {
    cells_.Add(LevelProperty.Subscribe([this](const int32_t& v) { Level = v; }));
    cells_.Add(CardCountProperty.Subscribe([this](const int32_t& v) { CardCount = v; }));
  }
  UnitCardData(const UnitCardData&) = delete;
  UnitCardData& operator=(const UnitCardData&) = delete;

  int32_t UnitCardIdx = 0;  // the unit id
  int32_t Level = 0;
  engine::ReactiveProperty<int32_t> LevelProperty;
  int32_t CardCount = 0;
  engine::ReactiveProperty<int32_t> CardCountProperty;

 private:
  engine::SubscriptionBag cells_;
};
