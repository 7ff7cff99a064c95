#pragma once
// Builders for UI test scenes: canvases and rectangles placed by their lower-left corner in the parent's
// rectangle (on a screen canvas that is screen pixels), and a few ready-made controls.

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

inline GameObject* MakeCanvas(const std::string& name, const std::string& layer = "Default", int order = 0,
                              RenderMode mode = RenderMode::ScreenSpaceOverlay, GameObject* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<RectTransform>();
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
  canvas->SetRenderMode(mode);
  if (parent != nullptr) {
    // A nested canvas covers its parent, as authored pages do.
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    canvas->overrideSorting = true;
  }
  return o;
}

// r: x, y of the lower-left corner from the parent's lower-left corner, and the size.
inline RectTransform* MakeRect(GameObject* parent, const std::string& name, Rect r) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({r.width, r.height});
  rt->SetAnchoredPosition({r.x, r.y});
  return rt;
}

inline Image* MakeImage(GameObject* parent, const std::string& name, Rect r) {
  return MakeRect(parent, name, r)->gameObject()->AddComponent<Image>();
}

// A button that appends its name to clicks when clicked.
inline Button* MakeButton(GameObject* parent, const std::string& name, Rect r, std::vector<std::string>* clicks) {
  GameObject* o = MakeImage(parent, name, r)->gameObject();
  auto* button = o->AddComponent<Button>();
  if (clicks != nullptr) button->onClick.AddListener([clicks, name] { clicks->push_back(name); });
  return button;
}

inline std::vector<DrawCommand> CollectDraws() {
  DrawList list;
  Engine::Current().Service<DrawSources>().Collect(list);
  return list.commands();
}

}  // namespace engine::test
