#pragma once
// The buff formulas of the skill cards and the training room, the one place they are written: the
// battle's services read them for the player's cards and upgrades, and the data checker for the values
// a table can reach, so both get the same numbers. The precision of every step is part of the tuning
// the tables were made with (and so of the values the battle shows and applies); nothing is rounded.

#include <cstdint>

namespace Quorvane {

struct CardInfoData;
struct TrainingInfoData;

// A card's buff at level: base_multiple / 100 in double precision, plus value_1 / 100 * (level - 1) in
// single precision, widened before the sum.
double CardBuffAt(const CardInfoData& row, int32_t level);

// An upgrade's value at level: base_value / 1000 + (level - 1) * (add_value / 1000), every step in
// single precision, widened at the end.
double TrainingBuffAt(const TrainingInfoData& row, int32_t level);

}  // namespace Quorvane
