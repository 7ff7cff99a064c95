#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Thrown by the parser callback to stop at the first container past the limit; caught below.
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string& why) {
  using json = nlohmann::json;
  // The callback learns how many containers enclose a new one before the parser allocates anything for
  // it, so a deep text is refused at its first level too many, without building it.
  const json::parser_callback_t limit = [](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxDepth) {
      throw TooDeep{};
    }
    return true;
  };
  try {
    return json::parse(text.begin(), text.end(), limit);
  } catch (const TooDeep&) {
    why = fmt::format("objects and lists nest deeper than {} levels", kMaxDepth);
  } catch (const json::parse_error& e) {
    why = fmt::format("malformed JSON: {}", e.what());
  } catch (const json::exception& e) {
    // A number too large for a double (out_of_range 406) and the like.
    why = fmt::format("unusable JSON: {}", e.what());
  }
  return std::nullopt;
}

}  // namespace engine
