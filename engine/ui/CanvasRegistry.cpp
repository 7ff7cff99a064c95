/*
 * Keeps the shown graphics of each root canvas in lists and serves them to drawing and pointer
 * raycasts. Reported changes only set flags: rootsDirty_ for the set of roots, Root::dirty for the
 * lists of one root. Each use begins with Refresh, which rebuilds what is flagged; Resolve then
 * works out the current state of every scope, and the visitor receives each graphic with the state
 * of its scope.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Where an object sits in the scenes' trees, for sorting root canvases: the scene's rank, then the
// sibling index of each object from its scene root down.
std::vector<size_t> TreeOrderKey(const GameObject* object) {
  // Keys compare element by element, so an ancestor sorts before its descendants. An object at
  // sibling index 2 under a scene root at index 1, in the first listed scene, collects 2, 1 and
  // then rank 1, reversed to {1, 1, 2}.
  std::vector<size_t> key;
  for (const GameObject* o = object; o != nullptr; o = o->parent()) key.push_back(o->GetSiblingIndex());
  const SceneManager& scenes = Engine::Current().scenes();
  // Rank 0 puts the kept-across-loads scene first. With two listed scenes the others get 1 and 2,
  // and an object whose scene is not in the list gets 3 and sorts last.
  size_t rank = 0;
  if (object->scene() != scenes.dontDestroyOnLoadScene()) {
    rank = scenes.scenes().size() + 1;
    for (size_t i = 0; i < scenes.scenes().size(); ++i) {
      if (scenes.scenes()[i].get() == object->scene()) rank = i + 1;
    }
  }
  key.push_back(rank);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

CanvasRegistry::CanvasRegistry() {
  // The emitter holds no pointer to this service, so DrawSources may outlive it safely.
  Engine::Current().Service<DrawSources>().Add([](DrawList& out) {
    if (CanvasRegistry* registry = Find()) registry->Emit(out);
  });
  Engine::Current().AddHierarchyObserver(this);
}

CanvasRegistry::~CanvasRegistry() {
  // Undoes the constructor's registration, so that the engine does not call a destroyed observer;
  // there may be no current engine left by then.
  if (Engine* engine = Engine::CurrentOrNull()) engine->RemoveHierarchyObserver(this);
}

CanvasRegistry* CanvasRegistry::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindService<CanvasRegistry>() : nullptr;
}

void CanvasRegistry::ReportContent(const GameObject* object) {
  if (CanvasRegistry* registry = Find()) registry->ContentChanged(object);
}

// ---- changes ----

void CanvasRegistry::AddCanvas(Canvas* canvas) {
  // A canvas added twice keeps one entry, but the roots are flagged either way.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.emplace_back(canvas);
  rootsDirty_ = true;
}

void CanvasRegistry::RemoveCanvas(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return c.Get() == canvas || c.Get() == nullptr; });
  rootsDirty_ = true;
}

// Gives the root canvas on the object or nearest above it. Nested canvases are not in roots_, so
// the walk passes them, and an object under no shown root gives null.
CanvasRegistry::Root* CanvasRegistry::RootOf(const GameObject* object) {
  for (const GameObject* o = object; o != nullptr; o = o->parent()) {
    for (Root& root : roots_) {
      const Canvas* canvas = root.canvas.Get();
      if (canvas != nullptr && canvas->gameObject() == o) return &root;
    }
  }
  return nullptr;
}

// Tells whether a registered canvas sits on the object or anywhere below it. Walking up from each
// canvas avoids searching the moved object's whole subtree.
bool CanvasRegistry::HoldsCanvas(const GameObject* object) const {
  for (const Ref<Canvas>& ref : canvases_) {
    const Canvas* canvas = ref.Get();
    if (canvas == nullptr) continue;
    for (const GameObject* o = canvas->gameObject(); o != nullptr; o = o->parent()) {
      if (o == object) return true;
    }
  }
  return false;
}

void CanvasRegistry::ContentChanged(const GameObject* object) {
  // RebuildRoots replaces every Root with a new one that starts dirty, so marking a single root
  // before that would be wasted. Otherwise only a flag changes here, which leaves the lists intact
  // if a visitor causes a report while they are being walked.
  if (rootsDirty_ || object == nullptr) return;
  if (Root* root = RootOf(object)) root->dirty = true;
}

void CanvasRegistry::OnHierarchyChanged(GameObject* object, GameObject* oldParent) {
  if (rootsDirty_) return;
  // A moved canvas may become a root, stop being one, or change places with another root.
  if (HoldsCanvas(object)) {
    rootsDirty_ = true;
    return;
  }
  // Both ends of the move are marked, since the object may leave one root's lists and enter
  // another's. A null oldParent is ignored by ContentChanged.
  ContentChanged(object);
  ContentChanged(oldParent);
}

// ---- the lists ----

void CanvasRegistry::Refresh() {
  for (const Root& root : roots_) {
    // A canvas whose destroy was requested stops counting at once, as GetComponent stops finding it.
    const Canvas* canvas = root.canvas.Get();
    if (canvas == nullptr || canvas->IsDestroyRequested() || !canvas->isActiveAndEnabled()) rootsDirty_ = true;
  }
  // The roots come first, because the loop below fills the lists of the new ones in the same call.
  if (rootsDirty_) RebuildRoots();
  for (Root& root : roots_) {
    for (const Scope& scope : root.scopes) {
      if (!scope.nested) continue;
      const Canvas* nested = scope.canvas.Get();
      if (nested == nullptr || nested->IsDestroyRequested()) root.dirty = true;
    }
    if (root.dirty) Rebuild(root);
  }
}

void CanvasRegistry::RebuildRoots() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return c.Get() == nullptr; });
  struct Keyed {
    std::vector<size_t> key;
    Canvas* canvas;
  };
  std::vector<Keyed> found;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (!canvas->isActiveAndEnabled() || canvas->IsDestroyRequested()) continue;
    const GameObject* o = canvas->gameObject();
    if (o->GetComponent<Canvas>() != canvas) continue;  // only an object's first canvas counts
    // Below an enabled canvas it is nested; below a disabled one it is hidden. A root either way it is not.
    bool below = false;
    for (const GameObject* p = o->parent(); p != nullptr && !below; p = p->parent()) {
      below = p->GetComponent<Canvas>() != nullptr;
    }
    if (!below) found.push_back({TreeOrderKey(o), canvas});
  }
  std::sort(found.begin(), found.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  roots_.clear();
  for (const Keyed& k : found) {
    Root root;
    root.canvas = k.canvas;
    roots_.push_back(std::move(root));
  }
  rootsDirty_ = false;
}

void CanvasRegistry::Rebuild(Root& root) {
  root.scopes.clear();
  root.graphics.clear();
  root.raycasts.clear();
  // Scope 0 belongs to the root canvas itself; Resolve relies on that index to start from the
  // canvas's own settings.
  Scope top;
  top.canvas = root.canvas;
  root.scopes.push_back(std::move(top));
  Collect(root, root.canvas->gameObject(), 0);
  root.dirty = false;
}

// Goes depth first: the object's groups, then its graphics, then its children. The scope index is
// passed by value, so a scope opened here reaches the descendants but not the siblings. A nested
// canvas or the first group opens one, and an object with both shares it; objects with neither
// stay in the scope above.
void CanvasRegistry::Collect(Root& root, GameObject* object, uint32_t scope) {
  if (!object->activeInHierarchy()) return;
  bool ownScope = object == root.canvas->gameObject();
  if (!ownScope) {
    if (Canvas* nested = object->GetComponent<Canvas>()) {
      if (!nested->enabled()) return;  // a disabled canvas hides what it holds
      Scope s;
      s.parent = scope;
      s.nested = true;
      s.canvas = nested;
      scope = static_cast<uint32_t>(root.scopes.size());
      root.scopes.push_back(std::move(s));
      ownScope = true;
    }
  }
  for (const auto& c : object->components()) {
    auto* group = dynamic_cast<CanvasGroup*>(c.get());
    // A disabled group still gets its place in the scope; Resolve skips it for as long as it is
    // off.
    if (group == nullptr || group->IsDestroyRequested()) continue;
    if (!ownScope) {
      Scope s;
      s.parent = scope;
      scope = static_cast<uint32_t>(root.scopes.size());
      root.scopes.push_back(std::move(s));
      ownScope = true;
    }
    root.scopes[scope].groups.emplace_back(group);
  }
  for (const auto& c : object->components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
    // The index is taken before the push below, so it is the one this graphic is about to get.
    if (graphic->raycastTarget()) root.raycasts.push_back(static_cast<uint32_t>(root.graphics.size()));
    root.graphics.push_back({graphic, scope});
  }
  for (GameObject* child : object->children()) Collect(root, child, scope);
}

// Works out the states afresh from the live canvases and groups. Each scope starts from a copy of
// its parent's state, which is ready because Collect appends a parent before its children. A group
// at 0.5 inside a scope at 0.5 gives 0.25.
void CanvasRegistry::Resolve(Root& root) {
  const Canvas* canvas = root.canvas.Get();
  root.states.resize(root.scopes.size());
  for (size_t i = 0; i < root.scopes.size(); ++i) {
    const Scope& scope = root.scopes[i];
    CanvasState state;
    if (i == 0) {
      state.pass = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
      state.worldSpace = canvas->renderMode() == RenderMode::WorldSpace;
      if (state.worldSpace) state.camera = Camera::main();
      state.sortingLayer = canvas->sortingLayerIndex();
      state.sortingOrder = canvas->sortingOrder;
    } else {
      state = root.states[scope.parent];
      // Only the sorting can change here; pass, worldSpace and camera always come down from the
      // root.
      if (const Canvas* nested = scope.canvas.Get(); nested != nullptr && nested->overrideSorting) {
        state.sortingLayer = nested->sortingLayerIndex();
        state.sortingOrder = nested->sortingOrder;
      }
    }
    for (const Ref<CanvasGroup>& ref : scope.groups) {
      const CanvasGroup* group = ref.Get();
      if (group == nullptr || !group->enabled() || group->IsDestroyRequested()) continue;
      state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    root.states[i] = state;
  }
}

// ---- use ----

void CanvasRegistry::ForEachGraphic(const Visitor& visit) {
  Refresh();
  for (Root& root : roots_) {
    Resolve(root);
    for (const Entry& entry : root.graphics) {
      Graphic* graphic = entry.graphic.Get();
      if (graphic == nullptr) {
        root.dirty = true;  // gone without telling; the next use rebuilds
        continue;
      }
      // Asked again at visit time, because an earlier visit in this pass may have switched the
      // graphic off.
      if (graphic->isActiveAndEnabled()) visit(*graphic, root.states[entry.scope]);
    }
  }
}

void CanvasRegistry::ForEachRaycastTarget(const RaycastVisitor& visit) {
  Refresh();
  uint32_t first = 0;  // depth of the root's first graphic
  for (Root& root : roots_) {
    Resolve(root);
    for (uint32_t index : root.raycasts) {
      const Entry& entry = root.graphics[index];
      Graphic* graphic = entry.graphic.Get();
      if (graphic == nullptr) {
        root.dirty = true;
        continue;
      }
      if (graphic->isActiveAndEnabled() && graphic->raycastTarget())
        visit(*graphic, root.states[entry.scope], first + index);
    }
    // Counts all the root's graphics, not just its raycast targets, to keep depths in line with
    // draw order: after a root with 5 graphics, index 2 of the next root has depth 7.
    first += static_cast<uint32_t>(root.graphics.size());
  }
}

void CanvasRegistry::Emit(DrawList& out) {
  ForEachGraphic([&out](Graphic& graphic, const CanvasState& state) { graphic.Emit(out, state); });
}

}  // namespace engine
