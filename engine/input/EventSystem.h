#pragma once
// The per-engine pointer event system (an engine service: EventSystem::Instance()). Backends feed raw
// pointer events (positions in reference pixels, y up); they are queued and handled, in order, at the
// next frame's input phase. Each pointer is raycast against the UI in draw order, and its events go to
// the components implementing the handler interfaces of PointerHandlers.h:
//   down    -> OnPointerDown on the nearest handler above the topmost hit;
//   move    -> exit/enter as the hovered object changes; past dragThreshold pixels from the press, begin
//              drag then drag on the nearest drag handler (which also cancels the click when the press
//              went to another object, e.g. a button inside a scroll view);
//   up      -> OnPointerUp on the object that got the down, OnPointerClick when the release is over the
//              same click target, then end drag; a lifted pointer hovers nothing.
// The click target is the nearest object from the hit upwards that handles down or click. Pointers are
// independent, so several fingers work at once.
//
// Tests play whole gestures with ClickAt / DragAt / ClickOn and then step frames: a click takes two
// frames (down, then up), a drag moves + 2.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

class EventSystem final : public EngineService {
 public:
  EventSystem();
  static EventSystem& Instance();

  // ---- fed by backends ----
  void PointerDown(int pointerId, Vec2 screenPosition, int button = 0);
  void PointerMove(int pointerId, Vec2 screenPosition);
  void PointerUp(int pointerId, Vec2 screenPosition);

  // Every UI element under the point that catches the pointer, topmost first: by draw pass, sorting
  // layer, sorting order, then tree order. Graphics with raycastTarget off and those under a canvas group
  // that does not block raycasts are left out.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  float dragThreshold = 10;  // reference pixels

  // ---- gestures for tests and scripted runs ----
  void ClickAt(Vec2 point, int pointerId = 0);
  // Down at from, `moves` even steps to `to` one per frame, then up at `to`.
  void DragAt(Vec2 from, Vec2 to, int moves = 4, int pointerId = 0);
  // Clicks the centre of the object's rectangle; false, with an error logged, when it is missing,
  // hidden or has no RectTransform.
  bool ClickOn(const GameObject* object, int pointerId = 0);
  bool ClickOn(std::string_view name, int pointerId = 0);
  size_t queuedEvents() const { return queue_.size(); }

  // ---- this frame's pointer state (see Input) ----
  const PointerState* FindPointer(int pointerId) const;
  std::vector<const PointerState*> ActivePointers() const;

  void OnPhase(FramePhase phase) override;

 private:
  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    int pointerId;
    Vec2 position;
    int button;
    int64_t due;  // input phase that handles it
  };
  struct Pointer {
    PointerState state;
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // the hovered object and its ancestors
    Ref<GameObject> downTarget;            // the object that got OnPointerDown
    bool eligibleForClick = false;
    Vec2 frameStart;
  };
  struct LastClick {
    Ref<GameObject> target;
    double time = 0;
    int count = 0;
  };

  void Queue(Kind kind, int pointerId, Vec2 position, int button, int framesLater);
  void Handle(const Queued& e);
  void HandleDown(Pointer& p, Vec2 position, int button);
  void HandleMove(Pointer& p, Vec2 position);
  void HandleUp(Pointer& p, Vec2 position);
  GameObject* TopHit(Pointer& p, Vec2 position);
  void UpdateHover(Pointer& p, GameObject* target);

  std::vector<Queued> queue_;
  std::map<int, Pointer> pointers_;
  LastClick lastClick_;
  int64_t phase_ = 0;
};

}  // namespace engine
