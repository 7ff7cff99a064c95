#pragma once
// A row or a column of children with spacing between them. With childControl on an axis the group sets
// the children's size on it: along the row (column) force-expand shares the room equally, across it
// force-expand fills the room; without force-expand a controlled child keeps its size (there are no
// preferred sizes). Without childControl, force-expand along the row spreads the children into equal
// slots instead of packing them.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Bind(Fields& f) override;

 protected:
  void Layout(bool vertical);
};

}  // namespace engine
