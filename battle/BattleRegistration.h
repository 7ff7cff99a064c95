#pragma once
// Hands the game root the service objects this library builds. The app calls it once, before the first
// frame, after the core's registrations.

namespace Quorvane {

void RegisterBattle();

}  // namespace Quorvane
