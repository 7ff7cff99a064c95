#pragma once
// Registers the design-table classes of the lobby's progression screens, the shop and its offers, the gem
// bank and the local reminders, so the Tables asset can load them by name.

namespace Quorvane {

class TableTypes;

void RegisterLobbyShopTables(TableTypes& types);

}  // namespace Quorvane
