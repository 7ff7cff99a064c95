#pragma once
// The player characters' base stats, by character id.

#include "core/Table.h"
#include "data/tables/PlayerCharInfoData.h"

namespace Quorvane {

class PlayerCharInfo final : public Table<PlayerCharInfoData, int32_t> {
 public:
  PlayerCharInfo() : Table("char_idx") {}
};

}  // namespace Quorvane
