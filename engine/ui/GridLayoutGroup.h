#pragma once
// Lays its active children out in cells of one size, left to right then top to bottom. The column count
// comes from the width (Flexible), or from a fixed number of columns or rows. The block of cells is
// aligned in the rectangle by childAlignment; every child is sized to the cell.

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  // Columns used for count children with the current rectangle.
  int ColumnCount(int count) const;
  void Rebuild() override;
  void Bind(Fields& f) override;
};

}  // namespace engine
