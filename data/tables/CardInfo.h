#pragma once
// The skill cards, by card id; card n carries buff n.

#include "core/Table.h"
#include "data/tables/CardInfoData.h"

namespace Quorvane {

class CardInfo final : public Table<CardInfoData, int32_t> {
 public:
  CardInfo() : Table("card_idx") {}
};

}  // namespace Quorvane
