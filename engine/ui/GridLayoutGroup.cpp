/*
 * Works out a column count, sizes the whole block of cells from it, aligns that block inside the
 * padding and places each child by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int count) const {
  // Together with the clamp at the end this keeps the result at 1 or more, so Rebuild can divide
  // by it.
  if (count <= 0) return 1;
  const int fixed = std::max(1, constraintCount);
  int columns = 1;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      columns = fixed;
      break;
    case GridConstraint::FixedRowCount:
      // Rounds up, so constraintCount is the most rows used: 7 children in 3 rows need 3 columns.
      columns = (count + fixed - 1) / fixed;
      break;
    case GridConstraint::Flexible: {
      RectTransform* self = rectTransform();
      const float width = self != nullptr ? self->size().x - padding.horizontal() : 0.0f;
      // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing:
      // width 320, cells of 100 and spacing 10 give 330 / 110 = 3. A step of zero or less leaves
      // one column.
      const float step = cellSize.x + spacing.x;
      // The small slack keeps a row that fits exactly from losing a column to rounding.
      if (step > 0) columns = static_cast<int>(std::floor((width + spacing.x + 0.001f) / step));
      break;
    }
  }
  return std::clamp(columns, 1, count);
}

void GridLayoutGroup::Rebuild() {
  RectTransform* self = rectTransform();
  if (self == nullptr) return;
  std::vector<RectTransform*> kids = LayoutChildren();
  if (kids.empty()) return;
  const int count = static_cast<int>(kids.size());
  const int columns = ColumnCount(count);
  const int rows = (count + columns - 1) / columns;
  const Vec2 size = self->size();
  const float blockW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  // A block larger than the room makes the difference negative, so when centred it overhangs both
  // sides equally.
  const float left = padding.left + (size.x - padding.horizontal() - blockW) * AlignX();
  const float top = padding.top + (size.y - padding.vertical() - blockH) * AlignY();
  for (int i = 0; i < count; ++i) {
    const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    Place(kids[static_cast<size_t>(i)], left + col * (cellSize.x + spacing.x), top + row * (cellSize.y + spacing.y),
          cellSize);
  }
}

void GridLayoutGroup::Bind(Fields& f) {
  LayoutGroup::Bind(f);
  f("cellSize", cellSize)("spacing", spacing)("constraint", constraint)("constraintCount", constraintCount);
}

}  // namespace engine
