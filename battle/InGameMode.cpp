#include "battle/InGameMode.h"

#include "battle/InGameSystem.h"
#include "core/GameRoot.h"
#include "core/UISystem.h"
#include "engine/objects/Fields.h"
#include "engine/render/Camera.h"

namespace Quorvane {

void InGameMode::Bind(engine::Fields& f) { f("mainCamera", mainCamera); }

void InGameMode::Awake() {
  if (!GameRoot::IsInit()) {
    GameRoot::Load();
    return;
  }
  InGameSystem* host = InGameSystem::Instance();
  if (host == nullptr) return;
  host->RegisteInGame(this);
  Load();
}

void InGameMode::UnLoadUI(bool nextStage) {
  const GameRoot* root = GameRoot::GetInstance();
  if (auto* ui = root != nullptr ? root->Get<UISystem>("UISystem") : nullptr) ui->UnLoadUIAll(nextStage);
}

}  // namespace Quorvane
