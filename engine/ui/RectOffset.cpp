/*
 * Reads padding from a JSON object, refusing unknown edges and values that are not numbers.
 */
#include "engine/ui/RectOffset.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<RectOffset>::Read(const nlohmann::json& j, RectOffset& v, LoadContext&, std::string& e) {
  if (!j.is_object()) return e = "expected { \"left\", \"right\", \"top\", \"bottom\" }", false;
  // Edges are gathered in a local value, so a failed read leaves v as it was. The comma
  // expressions below store the message and return false.
  RectOffset out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    float* edge = it.key() == "left"     ? &out.left
                  : it.key() == "right"  ? &out.right
                  : it.key() == "top"    ? &out.top
                  : it.key() == "bottom" ? &out.bottom
                                         : nullptr;
    if (edge == nullptr) return e = "unknown edge \"" + it.key() + "\"", false;
    if (!it->is_number()) return e = "edge \"" + it.key() + "\" must be a number", false;
    *edge = it->get<float>();
  }
  v = out;
  return true;
}

}  // namespace engine
