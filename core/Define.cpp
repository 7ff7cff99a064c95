#include "core/Define.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/Tables.h"
#include "engine/log/Log.h"

namespace Quorvane {

int32_t Define::GetValue(std::string_view key) const {
  if (const DefineData* row = GetData(key)) return row->value;
  engine::Log::Error("Define: no row for key '{}' in {}; 0 is used", key, Where());
  return 0;
}

bool Define::OverrideValue(std::string_view key, int32_t value) {
  DefineData* row = MutableData(std::string(key));
  if (row == nullptr) return false;
  row->value = value;
  return true;
}

std::vector<std::string_view> Define::MissingKeys(std::span<const std::string_view> keys) const {
  std::vector<std::string_view> missing;
  for (std::string_view key : keys) {
    if (GetData(key) == nullptr) missing.push_back(key);
  }
  return missing;
}

std::optional<std::string> Define::CheckRequiredKeys(const Define* define, std::span<const std::string_view> keys) {
  const std::string file = define != nullptr ? define->Where() : Tables::DisplayPath("Define");
  std::string message;
  if (define == nullptr) {
    message = fmt::format("Define: the table is not loaded, so none of the {} keys the game reads exist ({})",
                          keys.size(), file);
  } else if (auto missing = define->MissingKeys(keys); !missing.empty()) {
    message = fmt::format("Define: {} of the keys the game reads have no row in {}: {}", missing.size(), file,
                          fmt::join(missing, ", "));
  } else {
    return std::nullopt;
  }
  engine::Log::Error("{}", message);
  return message;
}

}  // namespace Quorvane
