#pragma once
// When each content of the game opens, by content gate (1 to 19).

#include <cstdint>

#include "core/Table.h"
#include "data/tables/ContentsOpenData.h"

namespace Quorvane {

class ContentsOpen final : public Table<ContentsOpenData, int32_t> {
 public:
  ContentsOpen() : Table("idx") {}
};

}  // namespace Quorvane
