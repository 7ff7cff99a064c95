#pragma once
// Helpers for the screen tests: screen templates written into a throw-away assets folder, and the UI roots
// a screen manager is handed by the game root (main and HUD roots under a root canvas, a world canvas and
// the lock screen).

#include <string>

#include "core/UISystem.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

// A screen template: a canvas on the layer the template authors, the screen component of type `type`
// (extra fields appended as JSON text) and a close button at "#Panel/CloseBtn". extraRoot adds components
// before the screen component (an Animator must come first).
inline std::string ScreenJson(const std::string& type, int uiType, const std::string& extraFields = "",
                              const std::string& extraRoot = "") {
  return R"({ "name": ")" + type + R"(",
    "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1] },
    "components": [
      { "type": "Canvas", "overrideSorting": true, "sortingLayerName": "Default", "sortingOrder": 5 },)" +
         extraRoot + R"(
      { "type": ")" +
         type + R"(", "uiType": )" + std::to_string(uiType) + R"(, "closeBtn": "#Panel/CloseBtn")" + extraFields + R"( }
    ],
    "children": [{ "name": "Panel", "transform": { "type": "RectTransform" },
      "children": [{ "name": "CloseBtn", "transform": { "type": "RectTransform", "sizeDelta": [96, 96] },
                     "components": [{ "type": "Image" }, { "type": "Button" }] }] }] })";
}

// The UI roots of the game root, built directly.
struct UiRoots {
  UiRoots() {
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Canvas::kReferenceResolution);
    root->AddComponent<engine::Canvas>();
    main = Stretched("MainUI");
    hud = Stretched("HUDUI");
    lock = engine::GameObject::Create("UILock", root);
    lock->SetActive(false);
    world = engine::GameObject::Create("WorldCanvas");
    world->AddComponent<engine::RectTransform>();
    world->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
  }
  engine::GameObject* Stretched(const char* name) const {
    engine::GameObject* o = engine::GameObject::Create(name, root);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return o;
  }
  void HandTo(UISystem& ui) const {
    ui.SetMainUI(main->transform());
    ui.SetHudUI(hud->transform());
    ui.SetWorldCanvas(world->GetComponent<engine::Canvas>());
    ui.LockScreen = lock;
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* main = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* lock = nullptr;
  engine::GameObject* world = nullptr;
};

}  // namespace Quorvane::test
