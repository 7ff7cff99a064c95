#pragma once
// Remote values land in the Define rows of the loaded tables, each held to its key's declared range and
// to the order of its pair (DefineKeys), given the other fetched values.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Define.h"
#include "services/RemoteConfigTarget.h"

namespace Quorvane {

class DefineRemoteTarget final : public RemoteConfigTarget {
 public:
  explicit DefineRemoteTarget(Define& define) : define_(define) {}
  bool Overwrite(const std::string& key, int32_t value) override { return define_.OverrideValue(key, value); }
  std::optional<std::string> Refuses(const std::string& key, int32_t value,
                                     const std::map<std::string, int32_t, std::less<>>& fetched) const override {
    return define_.ValueProblem(key, value, fetched);
  }

 private:
  Define& define_;
};

}  // namespace Quorvane
