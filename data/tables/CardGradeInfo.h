#pragma once
// Skill-card grades: draw weights and level thresholds.

#include "core/Table.h"
#include "data/tables/CardGradeInfoData.h"

namespace Quorvane {

class CardGradeInfo final : public Table<CardGradeInfoData, int32_t> {
 public:
  CardGradeInfo() : Table("grade") {}
};

}  // namespace Quorvane
