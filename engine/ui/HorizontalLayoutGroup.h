#pragma once
// Lays its active children out left to right (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void Rebuild() override { Layout(false); }
};

}  // namespace engine
