#pragma once
// Registration of the design-table classes that the core library defines (Define, Localize).
// TableTypes::Instance() registers them itself; registering again is harmless.

namespace Quorvane {

class TableTypes;

void RegisterCoreTables(TableTypes& types);

}  // namespace Quorvane
