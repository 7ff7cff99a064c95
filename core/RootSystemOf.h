#pragma once
// The game root's service object of class T, or null before the root has made it or when no root exists.

#include "core/GameRoot.h"

namespace Quorvane {

template <class T>
T* RootSystemOf() {
  const GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Get<T>() : nullptr;
}

}  // namespace Quorvane
