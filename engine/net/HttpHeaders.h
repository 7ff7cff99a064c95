#pragma once
// The headers of one HTTP response, in the order the server sent them. Names compare without regard to
// case, as HTTP requires, so callers ask for "date" whatever spelling the server used.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders final {
 public:
  void Add(std::string name, std::string value);
  // The first header of that name.
  std::optional<std::string> Get(std::string_view name) const;
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
