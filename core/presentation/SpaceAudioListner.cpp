#include "core/presentation/SpaceAudioListner.h"

namespace Quorvane {

void SpaceAudioListner::Update() {
  engine::Transform* target = TargetTr.Get();
  if (target == nullptr) return;
  const engine::Vec3 at = target->position();
  transform()->SetPosition({at.x, at.y, 0});
  // The listener sits at the top of the scene, where its own angles are the world's.
  const engine::Vec3 angles = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({angles.x, angles.y, -180});
}

}  // namespace Quorvane
