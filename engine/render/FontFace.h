#pragma once
// One font file of the text fallback chain.

#include <string>

namespace engine {

struct FontFace {
  std::string name;  // "DejaVu Sans", for messages
  std::string path;  // absolute, or relative to the assets folder
  int index = 0;     // face within a collection (.ttc)

  bool operator==(const FontFace&) const = default;
};

}  // namespace engine
