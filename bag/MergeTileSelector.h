#pragma once
// Notes in the log which UI element the pointer enters (a debugging aid on the board's tiles).

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Quorvane {

class MergeTileSelector final : public engine::Component, public engine::IPointerEnterHandler {
 public:
  void OnPointerEnter(const engine::PointerEventData& e) override;
};

}  // namespace Quorvane
