#pragma once
// Parses JSON text from authored files and from outside without letting any of its faults escape:
// malformed text, a number too large for a double and nesting deeper than kMaxDepth all give nothing and
// one sentence saying why. The depth limit keeps every later walk of a tree (the loaders' recursion, a
// copy, a dump) far from the end of the stack, whatever the input holds.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader final {
 public:
  // Objects and arrays inside one another, the outermost counting as 1. Authored templates stay well
  // below it: each object level of a template is two levels here (the object and its "children").
  static constexpr int kMaxDepth = 256;

  // The parsed value; nothing, with why set, when the text is not usable JSON.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& why);
};

}  // namespace engine
