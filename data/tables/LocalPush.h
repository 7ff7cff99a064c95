#pragma once
// The local reminders set when the app pauses, in authored order.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/LocalPushData.h"

namespace Quorvane {

class LocalPush final : public Table<LocalPushData, int32_t> {
 public:
  LocalPush() : Table("idx") {}
};

}  // namespace Quorvane
