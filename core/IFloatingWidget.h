#pragma once
// Marks the component of a floating battle widget (health bars, damage numbers), so core components can
// recognise one on an object without knowing the battle's widget classes.

namespace Quorvane {

class IFloatingWidget {
 public:
  virtual ~IFloatingWidget() = default;
};

}  // namespace Quorvane
