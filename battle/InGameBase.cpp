/*
 * Loads, keeps and releases the battle scene's stage. Load has InGameSystem set up the popups,
 * then requests the stage template; its callback either keeps the stage component and initialises
 * the battle, or raises the failure flag. UnLoad and OnDestroy both end in ReleaseStage, which
 * does nothing once the stage is gone.
 */
#include "battle/InGameBase.h"

#include "battle/InGameBaseStage.h"
#include "battle/InGameBattle.h"
#include "battle/InGameSystem.h"
#include "core/RootSystemOf.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void InGameBase::LoadUI() {
  if (InGameSystem* host = RootSystemOf<InGameSystem>()) host->InitPopups();
}

void InGameBase::Load() {
  LoadUI();
  stageLoadFailed_ = false;
  // The template can arrive after the mode is destroyed, so the callback holds a Ref and checks it
  // before touching the mode.
  engine::Engine::Current().assets().InstantiateAsync(
      kStageAddress, [self = engine::Ref<InGameBase>(this)](engine::GameObject* object) {
        InGameBase* mode = self.Get();
        if (mode == nullptr) {
          // The scene went before its stage arrived.
          if (object != nullptr) engine::Engine::Current().assets().ReleaseInstance(object);
          return;
        }
        if (object == nullptr) {
          mode->stageLoadFailed_ = true;  // the asset system has logged why
          return;
        }
        auto* loaded = object->GetComponent<InGameBaseStage>();
        if (loaded == nullptr) {
          engine::Log::Error(
              "InGameBase: the stage template \"{}\" has no InGameBaseStage component; no battle can start "
              "in this scene",
              kStageAddress);
          mode->stageLoadFailed_ = true;
          return;
        }
        mode->stage = loaded;
        if (InGameBattle* battle = loaded->GetBattle()) battle->Init();
      });
}

void InGameBase::ReleaseStage() {
  InGameBaseStage* current = stage.Get();
  if (current == nullptr) return;
  engine::Engine::Current().assets().ReleaseInstance(current->gameObject());
  stage = nullptr;
}

void InGameBase::UnLoad(bool nextStage) {
  UnLoadUI(nextStage);
  if (InGameBaseStage* current = stage.Get()) {
    // The stage's own unload must come first: ReleaseStage gives its object back.
    current->UnLoad();
    ReleaseStage();
  }
}

void InGameBase::OnDestroy() {
  // At shutdown the engine may already be gone, and with it the asset system that ReleaseStage
  // needs.
  if (engine::Engine::CurrentOrNull() != nullptr) ReleaseStage();
}

}  // namespace Quorvane
