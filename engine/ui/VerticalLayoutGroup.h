#pragma once
// Lays its active children out top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  void Rebuild() override { Layout(true); }
};

}  // namespace engine
