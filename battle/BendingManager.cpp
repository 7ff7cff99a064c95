#include "battle/BendingManager.h"

#include <cmath>
#include <limits>

#include "engine/objects/Fields.h"
#include "engine/render/ShaderGlobals.h"

namespace Quorvane {

int BendingManager::BENDING_AMOUNT() {
  static const int id = engine::ShaderGlobals::PropertyToID(kBendingAmountName);
  return id;
}

void BendingManager::Bind(engine::Fields& f) { f("enablePlanet", enablePlanet)("bendingAmount", bendingAmount); }

// The game only ever runs playing, so the bending keyword is always on while the component exists. Our
// renderer culls nothing by the camera's view, so bent geometry needs no widened culling.
void BendingManager::Awake() {
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Instance();
  globals.EnableKeyword(BENDING_FEATURE);
  if (enablePlanet) {
    globals.EnableKeyword(PLANET_FEATURE);
  } else {
    globals.DisableKeyword(PLANET_FEATURE);
  }
  UpdateBendingAmount();
}

void BendingManager::Update() {
  if (std::fabs(bendingAmount - _prevAmount) > std::numeric_limits<float>::denorm_min()) UpdateBendingAmount();
}

void BendingManager::UpdateBendingAmount() {
  _prevAmount = bendingAmount;
  engine::ShaderGlobals::Instance().SetGlobalFloat(BENDING_AMOUNT(), bendingAmount);
}

}  // namespace Quorvane
