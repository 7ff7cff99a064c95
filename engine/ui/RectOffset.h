#pragma once
// Padding inside a rectangle, in pixels from each edge. Written in templates as
// { "left": 24, "right": 24, "top": 12, "bottom": 12 } (missing edges are 0).

#include "engine/objects/Fields.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

template <>
struct FieldCodec<RectOffset> {
  static bool Read(const nlohmann::json& j, RectOffset& v, LoadContext& c, std::string& e);
};

}  // namespace engine
