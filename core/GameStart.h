#pragma once
// The first scene's component: on its first frame it starts the game root.

#include "engine/objects/Component.h"

namespace Quorvane {

class GameStart final : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Quorvane
