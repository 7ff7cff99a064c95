#pragma once
// The root of a tree of UI elements and its place in the draw order. A root canvas in a screen-space mode
// covers the reference resolution (750 x 1334, a fixed reference the backend scales to its window); a
// world-space canvas keeps its own rectangle. A nested canvas draws with its parent canvas's sorting unless
// it overrides sorting with its own layer and order. Screen-overlay canvases draw after (above) everything
// in the camera and world pass.
//
// A world-space canvas lives in world units (its transform scales canvas pixels down) and is drawn and
// hit-tested through the main camera, so floating widgets follow the battle view.

#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{750, 1334};

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  std::string sortingLayerName = "Default";  // "Default", "Page", "Popup" or "Top"
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only

  // No enabled canvas above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  int sortingLayerIndex() const;
  // 1 for screen-overlay root canvases, 0 for camera and world ones; nested canvases take their root's.
  int drawPass();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& f) override;

 private:
  void FitRootToScreen();
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
