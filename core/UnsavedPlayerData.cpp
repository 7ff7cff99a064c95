/*
 * Keeps counters in memory by key. Reading an unknown key gives 0 without creating an entry.
 */
#include "core/UnsavedPlayerData.h"

#include <limits>

namespace Quorvane {

int UnsavedPlayerData::GetRecordCount(const std::string& key) {
  auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

void UnsavedPlayerData::AddRecordCount(const std::string& key, int amount) {
  // Counters saturate instead of overflowing.
  int64_t v = static_cast<int64_t>(GetRecordCount(key)) + amount;
  if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
  // A negative amount lowers a count, but not below 0: 3 plus -5 stores 0.
  if (v < 0) v = 0;
  counts_[key] = static_cast<int>(v);
}

}  // namespace Quorvane
