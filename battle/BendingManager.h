#pragma once
// Switches on the bent-world look of the scene's shaders: the global keyword "ENABLE_BENDING" (and
// "ENABLE_BENDING_PLANET" for the spherical variant) and the global amount "_BendingAmount", sent again
// whenever bendingAmount changes. Nothing in the battle depends on it; a scene that carries it gets the look
// from the materials that honour these globals.

#include "engine/objects/Component.h"

namespace Quorvane {

class BendingManager final : public engine::Component {
 public:
  static constexpr const char* BENDING_FEATURE = "ENABLE_BENDING";
  static constexpr const char* PLANET_FEATURE = "ENABLE_BENDING_PLANET";
  static constexpr const char* kBendingAmountName = "_BendingAmount";
  static int BENDING_AMOUNT();  // the property id of "_BendingAmount"

  bool enablePlanet = false;
  float bendingAmount = 0.015f;

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void Update() override;

  float prevAmount() const { return _prevAmount; }

 private:
  void UpdateBendingAmount();

  float _prevAmount = 0;
};

}  // namespace Quorvane
