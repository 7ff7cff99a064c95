#pragma once
// The mode object of a game-mode scene. When its scene opens it registers with the root's battle host and
// loads itself; opened before the game root exists, it starts the root instead and registers nothing (the
// root's boot loads the scene again, and that copy registers). Unloading releases every screen.

#include "battle/IInGameMode.h"
#include "battle/PanAndZoom.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"

namespace Quorvane {

class InGameMode : public engine::Component, public IInGameMode {
 public:
  // Authored: the battle camera. World-space canvases are drawn and hit-tested through the main camera.
  engine::Ref<engine::Camera> mainCamera;
  // Authored: the battle camera's rig.
  engine::Ref<PanAndZoom> ingameCamera;

  engine::Camera* MainCamera() const { return mainCamera.Get(); }

  void Bind(engine::Fields& f) override;
  void Awake() override;

  void Load() override { LoadUI(); }
  void UnLoad(bool nextStage) override { UnLoadUI(nextStage); }
  virtual void LoadUI() {}
  virtual void UnLoadUI(bool nextStage);
};

}  // namespace Quorvane
