#pragma once
// The size of a run's bag board: the default board widened by the bag-slot card's buff, in whole tiles.
// The one place of that rule; the bag screen, its board and the battle's stand-in bag all ask it.

#include <cstdint>

namespace Quorvane {

int32_t BoardSlotCount();

}  // namespace Quorvane
