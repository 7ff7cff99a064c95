#pragma once
// Hands the game root the service objects this library builds, the components of the battle scene and
// its templates, the battle's screens, and the calls the root and the player data make into the battle.
// The app calls it once, before the first frame, after the core's registrations (the battle's screens
// replace the core's stand-ins of the same name).

namespace Quorvane {

void RegisterBattle();

}  // namespace Quorvane
