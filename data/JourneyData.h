#pragma once
// The milestone-journey rewards already claimed, by JourneyInfo id, on the free and the premium track.

#include <cstdint>
#include <vector>

namespace Quorvane {

struct JourneyData {
  std::vector<int32_t> NormalGetJourneyList;
  std::vector<int32_t> PremiumGetJourneyList;
};

}  // namespace Quorvane
