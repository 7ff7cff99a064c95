#pragma once
// UTF-8 decoding and encoding shared by the text renderer and the readers of authored text. A byte that
// starts no well-formed sequence (a stray continuation byte, an overlong or truncated sequence, a
// surrogate, a value past U+10FFFF) decodes as nothing, and callers show it as kReplacement.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 final {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // The length of the well-formed sequence at s[i] with its code point in cp, or 0 when there is none.
  static size_t Decode(std::string_view s, size_t i, char32_t& cp);
  static void Append(std::string& out, char32_t cp);
};

}  // namespace engine
