/*
 * Places children along a main axis and across it with one routine for rows and columns. Layout
 * first maps width and height settings to main and cross, then measures all children, and then
 * places them one by one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Layout(bool vertical) {
  RectTransform* self = rectTransform();
  if (self == nullptr) return;
  std::vector<RectTransform*> kids = LayoutChildren();
  if (kids.empty()) return;
  const Rect r = self->rect();
  const float n = static_cast<float>(kids.size());
  const float availMain = vertical ? r.height - padding.vertical() : r.width - padding.horizontal();
  const float availCross = vertical ? r.width - padding.horizontal() : r.height - padding.vertical();
  const bool controlMain = vertical ? childControlHeight : childControlWidth;
  const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
  const bool controlCross = vertical ? childControlWidth : childControlHeight;
  const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;
  const float alignMain = vertical ? AlignY() : AlignX();
  const float alignCross = vertical ? AlignX() : AlignY();

  // All sizes are needed before the first position is known, because alignment depends on their
  // total.
  std::vector<float> sizes;
  float total = spacing * (n - 1);
  for (RectTransform* kid : kids) {
    float s = vertical ? kid->size().y : kid->size().x;
    // With 320 of room, three children and spacing 10, each gets (320 - 20) / 3 = 100. Too little
    // room gives 0, not a negative size.
    if (controlMain && expandMain) s = std::max(0.0f, (availMain - spacing * (n - 1)) / n);
    sizes.push_back(s);
    total += s;
  }
  // Three children of 50 with spacing 10 take 170 of 320, so each slot gains 50. Children that
  // overflow gain nothing.
  const float slotExtra = (!controlMain && expandMain) ? std::max(0.0f, availMain - total) / n : 0.0f;
  float pos = (availMain - (total + slotExtra * n)) * alignMain;
  for (size_t i = 0; i < kids.size(); ++i) {
    RectTransform* kid = kids[i];
    float cross = vertical ? kid->size().x : kid->size().y;
    if (controlCross && expandCross) cross = std::max(0.0f, availCross);
    // The child is aligned within its own slot: centred, the three children above start at 25, 135
    // and 245.
    const float main = pos + slotExtra * alignMain;
    const float across = (availCross - cross) * alignCross;
    if (vertical)
      Place(kid, padding.left + across, padding.top + main, {cross, sizes[i]});
    else
      Place(kid, padding.left + main, padding.top + across, {sizes[i], cross});
    pos += sizes[i] + slotExtra + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Bind(Fields& f) {
  LayoutGroup::Bind(f);
  f("spacing", spacing)("childControlWidth", childControlWidth)("childControlHeight", childControlHeight);
  f("childForceExpandWidth", childForceExpandWidth)("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
