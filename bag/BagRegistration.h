#pragma once
// Hands the rest of the game what this library builds: the root's WeaponSystem and the bag's component
// types (the board, its tiles, the pieces, the tray, the bag screen and its widgets, the wave shop, the
// stat sheet, the money shortfall popup and the run's popups, which replace the catalog's stand-ins of those
// screens) and the bag screens the battle and the run snapshot reach (IBagScreens, IBagSnapshotSource). The app
// calls RegisterBag() once before the first frame, after the core's registrations.

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

void RegisterBag();
void RegisterBagComponents(engine::ComponentRegistry& registry);

}  // namespace Quorvane
