#pragma once
// What the remote configuration writes into: the rows of the Define table, by key. Kept to one call so the
// fetch does not depend on how the table stores its rows.

#include <cstdint>
#include <string>

namespace Quorvane {

class RemoteConfigTarget {
 public:
  virtual ~RemoteConfigTarget() = default;
  // Sets the value of the row with that key; false when no row has it.
  virtual bool Overwrite(const std::string& key, int32_t value) = 0;
};

}  // namespace Quorvane
