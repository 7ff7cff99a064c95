#include "bag/MergeTrayLayout.h"

#include <algorithm>
#include <numeric>

namespace Quorvane {

namespace {

// The slots the tray has always used, by count alone.
std::vector<float> UsualSlots(size_t n, float trayWidth) {
  std::vector<float> slots(n, 0.0f);
  if (n == 2) {
    slots = {-150.0f, 150.0f};
  } else if (n >= 3) {
    const float w = trayWidth - 150.0f;
    for (size_t i = 0; i < n; ++i) slots[i] = w / static_cast<float>(n - 1) * static_cast<float>(i) - w * 0.5f;
  }
  return slots;
}

// Every piece inside the tray and clear of its neighbours; or, when the pieces could not lie side by side
// anyway, neighbours overlapping by at most half the narrower one, as many one-cell pieces do on the usual
// slots (each still shows enough to be taken).
bool UsualSlotsHold(const std::vector<float>& slots, const std::vector<float>& widths, float half, bool crowded) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] - widths[i] / 2 < -half || slots[i] + widths[i] / 2 > half) return false;
    if (i == 0) continue;
    const float overlap = (slots[i - 1] + widths[i - 1] / 2) - (slots[i] - widths[i] / 2);
    if (overlap > (crowded ? std::min(widths[i - 1], widths[i]) / 2 : 0.0f)) return false;
  }
  return true;
}

}  // namespace

std::vector<MergeTrayLayout::Slot> MergeTrayLayout::Place(engine::Vec2 traySize, const std::vector<engine::Vec2>& sizes,
                                                          float fullScale) {
  const size_t n = sizes.size();
  std::vector<Slot> out(n);
  if (n == 0) return out;
  const float half = std::max(0.0f, traySize.x / 2 - kMargin);
  const float height = std::max(0.0f, traySize.y - 2 * kMargin);
  std::vector<float> widths(n);
  for (size_t i = 0; i < n; ++i) {
    float scale = fullScale;
    if (sizes[i].y > 0) scale = std::min(scale, height / sizes[i].y);
    if (sizes[i].x > 0) scale = std::min(scale, 2 * half / sizes[i].x);
    out[i].scale = std::max(0.0f, scale);
    widths[i] = sizes[i].x * out[i].scale;
  }

  std::vector<float> slots = UsualSlots(n, traySize.x);
  const float gaps = kGap * static_cast<float>(n - 1);
  float total = std::accumulate(widths.begin(), widths.end(), 0.0f);
  if (!UsualSlotsHold(slots, widths, half, total + gaps > 2 * half)) {
    if (total + gaps > 2 * half && total > 0) {
      // Too wide side by side: all shrink together, down to kMinShrink, before any covers another.
      const float shrink = std::max(kMinShrink, (2 * half - gaps) / total);
      for (size_t i = 0; i < n; ++i) {
        out[i].scale *= shrink;
        widths[i] *= shrink;
      }
      total *= shrink;
    }
    if (total + gaps <= 2 * half + 0.01f || n == 1) {
      float left = -(total + gaps) / 2;
      for (size_t i = 0; i < n; ++i) {
        slots[i] = left + widths[i] / 2;
        left += widths[i] + kGap;
      }
    } else {
      // Neighbours' centres apart by the same share of their half-widths' sum, ends against the edges.
      float spans = 0;
      for (size_t i = 0; i + 1 < n; ++i) spans += (widths[i] + widths[i + 1]) / 2;
      const float free = 2 * half - widths.front() / 2 - widths.back() / 2;
      const float share = spans > 0 ? free / spans : 0.0f;
      slots[0] = -half + widths.front() / 2;
      for (size_t i = 1; i < n; ++i) slots[i] = slots[i - 1] + share * (widths[i - 1] + widths[i]) / 2;
    }
  }
  for (size_t i = 0; i < n; ++i) out[i].x = slots[i];
  return out;
}

}  // namespace Quorvane
