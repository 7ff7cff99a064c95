#pragma once
// The check of the lobby, shop and reminder tables after they loaded: every id one table names exists
// where it is named (stages, weapons, foods, units, buffs, unit-card levels, sales, store products), reward
// triples use the reward vocabulary, prices and amounts are in range, ordered tables have no gaps, the
// unit-card levels end with their closing -1, and the rows the game looks up without a test exist (content
// gates 1 to 19, every package type's product). Text keys without a Localize row are warnings.

#include <vector>

#include "data/TableCheck.h"

namespace Quorvane {

class Tables;

// Every problem of the loaded lobby and shop tables, in table order.
std::vector<TableProblem> CheckLobbyShopTables(const Tables& tables);

}  // namespace Quorvane
