#pragma once
// Hands the game root the calls its boot makes into this library (network time, remote configuration).

namespace Quorvane {

void RegisterServices();

}  // namespace Quorvane
