#pragma once
// Places its HUD rectangle by play mode: half a second of scaled time after it starts, the anchored
// position becomes SeasonalVec outside the main mode and MainVec in it (only x and y are used).

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace Quorvane {

class HudPositionChange final : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 0.5f;

  // ---- authored ----
  engine::Vec3 MainVec;
  engine::Vec3 SeasonalVec;

  void Bind(engine::Fields& f) override;
  void Start() override;

 private:
  void Place();
};

}  // namespace Quorvane
