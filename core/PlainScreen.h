#pragma once
// The stand-in for a screen whose own class is not written yet: a UIBase with the template address of
// entry Index of the screen catalog, so its template loads, binds and opens like any screen. It adds no
// behaviour of its own; the close button hides it.

#include <cstddef>

#include "core/ScreenCatalog.h"
#include "core/UIBase.h"

namespace Quorvane {

template <std::size_t Index>
class PlainScreen final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath = ScreenCatalog::Screens[Index].path;
};

}  // namespace Quorvane
