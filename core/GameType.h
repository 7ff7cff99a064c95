#pragma once
// The play mode, also the key of the scene each mode plays in.

namespace Quorvane {

enum class GameType : int { Main = 0, Event = 1, Travel = 2, None = 99 };

}  // namespace Quorvane
