#pragma once
// Which per-mode container of the player-data store is active. The values are stored and compared
// by number and must not change.

#include <cstdint>

namespace Quorvane {

enum class DataState : int32_t { None = 0, Main = 1, Event = 2, Travel = 3 };

}  // namespace Quorvane
