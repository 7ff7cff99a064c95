#pragma once
// The milestones of the journey page, by milestone id, in page order.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/JourneyInfoData.h"

namespace Quorvane {

class JourneyInfo final : public Table<JourneyInfoData, int32_t> {
 public:
  JourneyInfo() : Table("idx") {}
};

}  // namespace Quorvane
