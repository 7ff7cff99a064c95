/*
 * Reuses projectile objects by scanning the list from the oldest for an inactive one of the right
 * kind, and instantiates only after the scan finds none. Being active is the only mark of use:
 * Take does not activate a reused object, so the caller must show it before the next Take or the
 * same object can be handed out twice.
 */
#include "battle/ProjectilePool.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Quorvane {

engine::GameObject* ProjectilePool::Take(engine::GameObject& parent, const std::string& address,
                                         InGameBullet::WeaponMoveType type, engine::Vec3 parking) {
  for (const auto& ref : objects) {
    engine::GameObject* object = ref.Get();
    // An object that no longer exists leaves an empty reference in the list, which is passed over.
    if (object == nullptr || object->activeSelf()) continue;
    const auto* bullet = object->GetComponent<InGameBullet>();
    if (bullet == nullptr || bullet->CurWeaponMoveType != type) continue;
    object->transform()->SetLocalScale({1, 1, 1});
    object->SetParent(&parent);
    object->transform()->SetPosition(parking);
    return object;
  }
  engine::GameObject* created = engine::Engine::Current().assets().Instantiate(address, &parent);
  if (created == nullptr) {
    engine::Log::Error("InGameBattle: the projectile template \"{}\" could not be built; nothing is fired", address);
    return nullptr;
  }
  if (created->GetComponent<InGameBullet>() == nullptr) {
    engine::Log::Error("InGameBattle: the projectile template \"{}\" has no projectile component; nothing is fired",
                       address);
    // Destroyed before it reaches the list, so a template without the component adds nothing to
    // the pool.
    engine::Object::Destroy(created);
    return nullptr;
  }
  created->transform()->SetLocalScale({1, 1, 1});
  objects.emplace_back(created);
  return created;
}

void ProjectilePool::FreeAll() {
  for (const auto& ref : objects) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(false);
  }
}

}  // namespace Quorvane
