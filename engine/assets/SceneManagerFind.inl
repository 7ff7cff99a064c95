#pragma once
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Engine::Current().scenes().ForEachObject([&](GameObject* o) {
    if (!includeInactive && !o->activeInHierarchy()) return;
    for (const auto& c : o->components()) {
      if (c->IsDestroyRequested()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
