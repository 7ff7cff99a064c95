#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

// The keys are sorted, not the commands (which carry strings and point lists), and then each command moves
// once. The sequence makes every key distinct, so the order is that of a stable sort.
void DrawList::Sort() {
  struct Key {
    int pass, sortingLayer, sortingOrder;
    uint32_t sequence;
    uint32_t index;
  };
  std::vector<Key> keys;
  keys.reserve(commands_.size());
  for (size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    keys.push_back({c.pass, c.sortingLayer, c.sortingOrder, c.sequence, static_cast<uint32_t>(i)});
  }
  auto before = [](const Key& a, const Key& b) {
    return std::tie(a.pass, a.sortingLayer, a.sortingOrder, a.sequence) <
           std::tie(b.pass, b.sortingLayer, b.sortingOrder, b.sequence);
  };
  if (std::is_sorted(keys.begin(), keys.end(), before)) return;
  std::sort(keys.begin(), keys.end(), before);
  scratch_.clear();
  scratch_.reserve(commands_.size());
  for (const Key& k : keys) scratch_.push_back(std::move(commands_[k.index]));
  commands_.swap(scratch_);
  scratch_.clear();
}

int SortingLayerIndex(const std::string& name) {
  static const char* const kLayers[] = {"Default", "Page", "Popup", "Top"};
  for (int i = 0; i < 4; ++i) {
    if (name == kLayers[i]) return i;
  }
  return 0;
}

}  // namespace engine
