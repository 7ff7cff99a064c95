#pragma once
// Hands the rest of the game what this library builds: the design-table classes of the battle and the
// run (so the Tables asset can load them), the root's UserDataSystem, the boot's view of the player
// data and the weapon table's picture names. The app calls RegisterData() once before the first frame.

namespace Quorvane {

class TableTypes;

void RegisterData();
void RegisterDataTables(TableTypes& types);

}  // namespace Quorvane
