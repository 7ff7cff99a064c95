/*
 * Registers the core's two design tables under the names Define and Localize.
 */
#include "core/CoreTables.h"

#include "core/Define.h"
#include "core/Localize.h"
#include "core/TableTypes.h"

namespace Quorvane {

void RegisterCoreTables(TableTypes& types) {
  types.Register<Define>("Define");
  types.Register<Localize>("Localize");
}

}  // namespace Quorvane
