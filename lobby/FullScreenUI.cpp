/*
 * Turns the battle camera off after the screen is shown and on again after it is hidden, both
 * through one helper.
 */
#include "lobby/FullScreenUI.h"

#include "battle/InGameMode.h"
#include "battle/InGameSystem.h"
#include "core/RootSystemOf.h"
#include "engine/render/Camera.h"

namespace Quorvane {

void FullScreenUI::OnShowAfter() {
  UIBase::OnShowAfter();
  SetBattleCamera(false);
}

void FullScreenUI::OnHideAfter() {
  UIBase::OnHideAfter();
  SetBattleCamera(true);
}

void FullScreenUI::SetBattleCamera(bool enabled) {
  const InGameSystem* host = RootSystemOf<InGameSystem>();
  InGameMode* mode = host != nullptr ? host->GetInGame<InGameMode>() : nullptr;
  // Without an in-game system, mode or camera there is nothing to switch, and the call does
  // nothing.
  if (engine::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr) camera->SetEnabled(enabled);
}

}  // namespace Quorvane
