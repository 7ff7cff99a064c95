#pragma once
// An owned unit card with its level and held copies (record cells: each value lives in its observable
// cell, the one to write, and Level() and CardCount() read it). It lives in the global namespace because the unit-card
// level table's row type carries the same name inside Quorvane.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

class UnitCardData final {
 public:
  UnitCardData(int32_t unitcardidx, int32_t level, int32_t cardcount)
      : UnitCardIdx(unitcardidx), LevelProperty(level), CardCountProperty(cardcount) {}
  UnitCardData(const UnitCardData&) = delete;
  UnitCardData& operator=(const UnitCardData&) = delete;

  int32_t Level() const { return LevelProperty.Value(); }
  int32_t CardCount() const { return CardCountProperty.Value(); }

  int32_t UnitCardIdx = 0;  // the unit id
  engine::ReactiveProperty<int32_t> LevelProperty;
  engine::ReactiveProperty<int32_t> CardCountProperty;
};
