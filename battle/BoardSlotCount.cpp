#include "battle/BoardSlotCount.h"

#include <algorithm>
#include <cmath>

#include "battle/UnitSystem.h"
#include "core/Config.h"
#include "core/RootSystemOf.h"
#include "progression/CardSystem.h"

namespace Quorvane {

int32_t BoardSlotCount() {
  constexpr auto kAddBagCount = static_cast<int32_t>(Config::WorkShopIdx::AddBagCount);
  const CardSystem* cards = RootSystemOf<CardSystem>();
  const double extra = cards != nullptr ? cards->GetCardbuff(kAddBagCount, false, true) : 0.0;
  // Held to a sane range: a broken card table must not overflow the count.
  return UnitSystem::DefaultBagCount + static_cast<int32_t>(std::clamp(std::trunc(extra), -1e6, 1e6));
}

}  // namespace Quorvane
