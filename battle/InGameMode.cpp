/*
 * Registers the mode with the battle host and only then loads its UI; unloading is passed on to
 * the UI system.
 */
#include "battle/InGameMode.h"

#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "core/RootSystemOf.h"
#include "core/UISystem.h"
#include "engine/objects/Fields.h"
#include "engine/render/Camera.h"

namespace Quorvane {

void InGameMode::Bind(engine::Fields& f) { f("mainCamera", mainCamera)("ingameCamera", ingameCamera); }

void InGameMode::Awake() {
  if (!GameRoot::IsInit()) {
    GameRoot::Load();
    return;
  }
  InGameSystem* host = RootSystemOf<InGameSystem>();
  // Without a host the mode neither registers nor loads.
  if (host == nullptr) return;
  host->RegisteInGame(this);
  Load();
}

void InGameMode::UnLoadUI(bool nextStage) {
  if (UISystem* ui = RootSystemOf<UISystem>()) ui->UnLoadUIAll(nextStage);
}

}  // namespace Quorvane
