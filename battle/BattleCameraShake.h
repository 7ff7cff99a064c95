#pragma once
// The shakes the player's explosions and skills give the battle camera: through the running mode's camera
// rig, and nothing when the scene has none (a battle without its camera, a test world).

#include <cstdint>

#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "battle/PanAndZoom.h"
#include "core/RootSystemOf.h"

namespace Quorvane {

inline PanAndZoom* BattleCameraRig() {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  const InGameMode* mode = host != nullptr ? host->CurInGame.Get() : nullptr;
  return mode != nullptr ? mode->ingameCamera.Get() : nullptr;
}

// The camera's default shake.
inline void ShakeBattleCamera() {
  if (PanAndZoom* rig = BattleCameraRig()) rig->CamShake();
}

inline void ShakeBattleCamera(float duration, float strength, int32_t vibrato, float randomness) {
  if (PanAndZoom* rig = BattleCameraRig()) rig->SelectCamShake(duration, strength, vibrato, randomness);
}

}  // namespace Quorvane
