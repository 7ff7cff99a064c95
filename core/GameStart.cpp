/*
 * Hands control to GameRoot::Load when the component starts.
 */
#include "core/GameStart.h"

#include "core/GameRoot.h"

namespace Quorvane {

void GameStart::Start() { GameRoot::Load(); }

}  // namespace Quorvane
