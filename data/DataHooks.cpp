#include "data/DataHooks.h"

namespace Quorvane {

DataHooks& DataHooks::Get() {
  static DataHooks hooks;
  return hooks;
}

}  // namespace Quorvane
