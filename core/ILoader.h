#pragma once
// A data asset that builds its in-memory indexes once it has been read (maps by key, the table registry).

namespace Quorvane {

class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual void Load() = 0;
};

}  // namespace Quorvane
