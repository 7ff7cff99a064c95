#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::Sort() {
  std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
    return std::tie(a.pass, a.sortingLayer, a.sortingOrder, a.sequence) <
           std::tie(b.pass, b.sortingLayer, b.sortingOrder, b.sequence);
  });
}

int SortingLayerIndex(const std::string& name) {
  static const char* const kLayers[] = {"Default", "Page", "Popup", "Top"};
  for (int i = 0; i < 4; ++i) {
    if (name == kLayers[i]) return i;
  }
  return 0;
}

}  // namespace engine
