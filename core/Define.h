#pragma once
// The table of tuning constants, text key to integer value. Readers use a row without testing for it, so
// every key the game reads is listed in RequiredKeys, and CheckRequiredKeys names all missing ones in one
// message at start-up so a damaged table stops the boot with a clear reason instead of odd play.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DefineData.h"
#include "core/DefineKeys.h"
#include "core/Table.h"

namespace Quorvane {

class Define final : public Table<DefineData, std::string> {
 public:
  Define() : Table("index") {}

  // Every Define key the game reads, in the order of their declared ranges (DefineKeys).
  static constexpr std::array<std::string_view, DefineKeys::Keys.size()> RequiredKeys = [] {
    std::array<std::string_view, DefineKeys::Keys.size()> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = DefineKeys::Keys[i].key;
    return keys;
  }();

  // The value of key; 0 with an error logged when it has no row (CheckRequiredKeys catches that at boot).
  int32_t GetValue(std::string_view key) const;

  // Replaces the value of an existing row (remote configuration overrides rows by key); false, changing
  // nothing, when the key has no row: remote keys never add constants. The value is not checked: see
  // ValueProblem.
  bool OverrideValue(std::string_view key, int32_t value);

  // Why value cannot be used for key, when the keys of others take those values and the rest keep their
  // rows' values: outside the key's range, or out of order with its pair (DefineKeys::KeyOrders). Nothing
  // when it can, and for a key the game does not read.
  std::optional<std::string> ValueProblem(std::string_view key, int32_t value,
                                          const std::map<std::string, int32_t, std::less<>>& others = {}) const;

  // Each pair of keys out of order: its lower key and the problem ("20 is above enemy_appear_max_time 15").
  std::vector<std::pair<std::string_view, std::string>> KeyOrderProblems() const;
  // Null when every pair of keys keeps its order; otherwise one message naming each pair that does not,
  // logged as an error. The ranges of single keys are held by the loader (Tables::CheckValues).
  static std::optional<std::string> CheckKeyOrders(const Define* define);

  // The keys of keys that have no row, in the order given.
  std::vector<std::string_view> MissingKeys(std::span<const std::string_view> keys = RequiredKeys) const;

  // Null when every key has a row; otherwise one message naming every missing key (also when the table
  // itself is missing: define null), logged as an error.
  static std::optional<std::string> CheckRequiredKeys(const Define* define,
                                                      std::span<const std::string_view> keys = RequiredKeys);
};

}  // namespace Quorvane
