#pragma once
// The gem-bank levels, by level; the last row is the top level.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/BankInfoData.h"

namespace Quorvane {

class BankInfo final : public Table<BankInfoData, int32_t> {
 public:
  BankInfo() : Table("bank_level") {}
};

}  // namespace Quorvane
