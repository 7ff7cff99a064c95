#pragma once
// The one way game code reaches a service object of the game root: the root's object of class T, or null
// before the root has made it, when no root exists, or when the root's table has no T.

#include "core/GameRoot.h"

namespace Quorvane {

template <class T>
T* RootSystemOf() {
  const GameRoot* root = GameRoot::GetInstance();
  return root != nullptr ? root->Get<T>() : nullptr;
}

}  // namespace Quorvane
