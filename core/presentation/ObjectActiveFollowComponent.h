#pragma once
// A diagnostic for templates: logs when its object is shown or hidden.

#include "engine/objects/Component.h"

namespace Quorvane {

class ObjectActiveFollowComponent final : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quorvane
