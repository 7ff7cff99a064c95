/*
 * Looks up tuning constants and checks them against the limits declared in DefineKeys.
 * ValueProblem judges one proposed value before it is stored, while KeyOrderProblems and
 * MissingKeys examine the rows already in the table. The two static checks turn those findings
 * into a single logged message and also accept a null table.
 */
#include "core/Define.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/Tables.h"
#include "engine/log/Log.h"

namespace Quorvane {

// The fallback 0 can lie outside the key's own range: wave_remaintime, for one, starts at 1.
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

// The range is tested first, then each order the key belongs to. With a stored
// enemy_appear_max_time of 15, a minimum of 20 passes its range of 0 to 50 but is refused for
// being above 15.
std::optional<std::string> Define::ValueProblem(std::string_view key, int32_t value,
                                                const std::map<std::string, int32_t, std::less<>>& others) const {
  const std::optional<DefineKey> range = DefineKeys::Find(key);
  if (!range) return std::nullopt;
  if (value < range->min || value > range->max) {
    return fmt::format("is outside {}'s range {} to {}", key, range->min, range->max);
  }
  // Proposed values win over stored rows, so two keys changed together are judged against each
  // other: a minimum of 20 passes when others raises the maximum to 30.
  auto valueOf = [&](std::string_view other) -> std::optional<int32_t> {
    if (auto it = others.find(other); it != others.end()) return it->second;
    if (const DefineData* row = GetData(other)) return row->value;
    return std::nullopt;
  };
  for (const DefineKeyOrder& order : DefineKeys::KeyOrders) {
    std::optional<int32_t> lower, upper;
    if (order.lower == key) {
      lower = value;
      upper = valueOf(order.upper);
    } else if (order.upper == key) {
      lower = valueOf(order.lower);
      upper = value;
    } else {
      continue;
    }
    // Without a value for the partner there is nothing to compare, so the pair counts as kept.
    if (!lower || !upper) continue;
    // Equal values pass a plain pair but fail a strict one: unitcard_card_amount_min and
    // unitcard_card_amount_max both at 5 are reported as "not below".
    if (order.strict ? *lower >= *upper : *lower > *upper) {
      return fmt::format("would leave {} ({}) {} {} ({})", order.lower, *lower, order.strict ? "not below" : "above",
                         order.upper, *upper);
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string_view, std::string>> Define::KeyOrderProblems() const {
  std::vector<std::pair<std::string_view, std::string>> problems;
  for (const DefineKeyOrder& order : DefineKeys::KeyOrders) {
    const DefineData* lower = GetData(order.lower);
    const DefineData* upper = GetData(order.upper);
    // A missing row is not an order problem; CheckRequiredKeys reports it.
    if (lower == nullptr || upper == nullptr) continue;
    if (order.strict ? lower->value >= upper->value : lower->value > upper->value) {
      problems.emplace_back(order.lower, fmt::format("{} is {} {} {}", lower->value,
                                                     order.strict ? "not below" : "above", order.upper, upper->value));
    }
  }
  return problems;
}

std::optional<std::string> Define::CheckKeyOrders(const Define* define) {
  if (define == nullptr) return std::nullopt;  // CheckRequiredKeys names a missing table
  std::vector<std::string> problems;
  for (const auto& [key, problem] : define->KeyOrderProblems()) {
    problems.push_back(fmt::format("{} row {} column value: {}", define->Where(), key, problem));
  }
  if (problems.empty()) return std::nullopt;
  std::string message = fmt::format("Define: {}", fmt::join(problems, "; "));
  engine::Log::Error("{}", message);
  return message;
}

// The views returned point at the same text as keys, so that text must outlive the result.
std::vector<std::string_view> Define::MissingKeys(std::span<const std::string_view> keys) const {
  std::vector<std::string_view> missing;
  for (std::string_view key : keys) {
    if (GetData(key) == nullptr) missing.push_back(key);
  }
  return missing;
}

std::optional<std::string> Define::CheckRequiredKeys(const Define* define, std::span<const std::string_view> keys) {
  // Where() needs a table to call it on, so without one the path is built from the table's name.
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
