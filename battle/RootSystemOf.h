#pragma once
// The game root's service object of type T (found under T::kName), or null before the root has made it
// or when no root exists.

#include "core/GameRoot.h"

namespace Quorvane {

template <class T>
T* RootSystemOf() {
  const GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Get<T>(T::kName) : nullptr;
}

}  // namespace Quorvane
