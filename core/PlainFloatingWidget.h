#pragma once
// The stand-in for a floating battle widget whose own class is not written yet: a component with the
// template address and depth of entry Index of the widget catalog, so its template loads and the screen
// manager can file it in its container.

#include <cstddef>

#include "core/IFloatingWidget.h"
#include "core/ScreenCatalog.h"
#include "engine/objects/Component.h"

namespace Quorvane {

template <std::size_t Index>
class PlainFloatingWidget final : public engine::Component, public IFloatingWidget {
 public:
  static constexpr FloatUIPathAttribute kFloatUIPath = ScreenCatalog::FloatingWidgets[Index].path;
  static constexpr FloatingDepthAttribute kFloatingDepth{ScreenCatalog::FloatingWidgets[Index].depth};
};

}  // namespace Quorvane
