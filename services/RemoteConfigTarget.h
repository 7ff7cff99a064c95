#pragma once
// What the remote configuration writes into: the rows of the Define table, by key. Kept to one call so the
// fetch does not depend on how the table stores its rows.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quorvane {

class RemoteConfigTarget {
 public:
  virtual ~RemoteConfigTarget() = default;
  // Sets the value of the row with that key; false when no row has it.
  virtual bool Overwrite(const std::string& key, int32_t value) = 0;
  // Why value is not one the game can use for key when the other fetched values apply with it (a range,
  // an order between two keys); nothing when it can.
  virtual std::optional<std::string> Refuses(const std::string& key, int32_t value,
                                             const std::map<std::string, int32_t, std::less<>>& fetched) const {
    (void)key, (void)value, (void)fetched;
    return std::nullopt;
  }
};

}  // namespace Quorvane
