#pragma once
// The registry of the UI's canvases and the UI's draw source, one per engine (created by the first canvas
// that is enabled). It knows every live canvas and keeps, for each root canvas (a shown canvas with no
// canvas above it), the graphics it shows in tree order and those among them that catch the pointer, so
// drawing and pointer raycasts never walk the scene.
//
// A list is rebuilt when it is next used after a change to what it holds: a canvas, canvas group or
// graphic enabled, disabled or destroyed (their OnEnable and OnDisable report here), a graphic's raycast
// target switched, or an object moved to another parent or among its siblings (through the engine's
// hierarchy observer). What may change every frame - a canvas's sorting, a group's alpha and flags, the
// graphics' colours and rectangles - is read as the lists are used.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/objects/HierarchyObserver.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasState.h"

namespace engine {

class Canvas;
class CanvasGroup;
class DrawList;
class GameObject;
class Graphic;

class CanvasRegistry final : public EngineService, public HierarchyObserver {
 public:
  using Visitor = std::function<void(Graphic&, const CanvasState&)>;
  // depth: the graphic's place among all shown graphics, so raycast hits sort like draws.
  using RaycastVisitor = std::function<void(Graphic&, const CanvasState&, uint32_t depth)>;

  CanvasRegistry();
  ~CanvasRegistry() override;

  // The current engine's registry, or null while no canvas has been enabled.
  static CanvasRegistry* Find();
  // Tells the registry, if there is one, that a graphic or canvas group on object came, went or changed.
  static void ReportContent(const GameObject* object);

  // Every shown graphic: root canvases in tree order (scenes in the engine's order, kept-across-loads
  // first), and tree order within each, with the state its canvas and groups give it.
  void ForEachGraphic(const Visitor& visit);
  // The shown graphics whose raycastTarget is on, in the same order.
  void ForEachRaycastTarget(const RaycastVisitor& visit);
  // Adds the commands of every shown graphic, with its canvas's sorting.
  void Emit(DrawList& out);

  // ---- reported by the UI components and the scene tree ----
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  void ContentChanged(const GameObject* object);
  void OnHierarchyChanged(GameObject* object, GameObject* oldParent) override;

 private:
  // A part of a root canvas's tree with its own state: the root, a nested canvas, an object with groups.
  struct Scope {
    uint32_t parent = 0;  // the scope above (the root scope is its own parent)
    bool nested = false;  // opened by a nested canvas, which may override the sorting
    Ref<Canvas> canvas;
    std::vector<Ref<CanvasGroup>> groups;
  };
  struct Entry {
    Ref<Graphic> graphic;
    uint32_t scope = 0;
  };
  struct Root {
    Ref<Canvas> canvas;
    bool dirty = true;
    std::vector<Scope> scopes;        // in tree order, so a scope comes after the one above it
    std::vector<Entry> graphics;      // in tree order
    std::vector<uint32_t> raycasts;   // indices into graphics
    std::vector<CanvasState> states;  // per scope, as of the current use
  };

  void Refresh();
  void RebuildRoots();
  void Rebuild(Root& root);
  void Collect(Root& root, GameObject* object, uint32_t scope);
  void Resolve(Root& root);
  Root* RootOf(const GameObject* object);
  bool HoldsCanvas(const GameObject* object) const;

  std::vector<Ref<Canvas>> canvases_;  // every live canvas, roots and nested
  std::vector<Root> roots_;
  bool rootsDirty_ = true;
};

}  // namespace engine
