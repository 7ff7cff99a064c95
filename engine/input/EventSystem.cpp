/*
 * Queues pointer events and delivers them once per frame, in the Input phase. Real presses and
 * scripted clicks or drags share one queue, where each entry carries the frame it is due, so both
 * follow the same path through Handle. OnPhase first retires finished pointers and resets the
 * per-frame flags, then handles what is due in queue order and finally works out each pointer's
 * movement. RaycastAll answers separately which graphics lie under a point, topmost first.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

EventSystem::EventSystem() { Engine::Current().SubscribePhase(FramePhase::Input, this); }

EventSystem& EventSystem::Instance() { return Engine::Current().Service<EventSystem>(); }

void EventSystem::Queue(Kind kind, int pointerId, Vec2 position, int button, int framesLater) {
  // A NaN or infinite position would spread into the movement deltas and hit tests, so it is
  // stopped at the entrance.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    Log::Warning("EventSystem: pointer {} event at a position that is not a number; ignored", pointerId);
    return;
  }
  // With phase_ at 7 and framesLater 0 the event is due in phase 8, the next Input phase. An event
  // queued by a handler therefore waits a frame.
  queue_.push_back({kind, pointerId, position, button, phase_ + 1 + framesLater});
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPosition, int button) {
  Queue(Kind::Down, pointerId, screenPosition, button, 0);
}
void EventSystem::PointerMove(int pointerId, Vec2 screenPosition) {
  // The button is a filler for moves and ups; Handle reads it for a down alone.
  Queue(Kind::Move, pointerId, screenPosition, 0, 0);
}
void EventSystem::PointerUp(int pointerId, Vec2 screenPosition) { Queue(Kind::Up, pointerId, screenPosition, 0, 0); }

void EventSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  ++phase_;
  // Pointers lifted last frame are gone; the others start the frame with fresh flags.
  std::erase_if(pointers_, [](const auto& entry) {
    const PointerState& s = entry.second.state;
    // A pointer released and pressed again within one frame is still held, so it must stay.
    return s.releasedThisFrame && !s.held;
  });
  for (auto& [id, p] : pointers_) {
    p.state.pressedThisFrame = p.state.releasedThisFrame = false;
    // Taken before any event is handled, as the base for this frame's delta.
    p.frameStart = p.state.position;
  }
  std::vector<Queued> due;
  std::vector<Queued> later;
  for (const Queued& e : queue_) (e.due <= phase_ ? due : later).push_back(e);
  // queue_ is replaced before handling starts, so events that a handler queues are kept and the
  // loop over due is not disturbed.
  queue_ = std::move(later);
  for (const Queued& e : due) Handle(e);
  // Spans the whole frame: a pointer that goes from x = 10 through 14 to 20 reports 10, not the
  // last step of 6.
  for (auto& [id, p] : pointers_) p.state.delta = p.state.position - p.frameStart;
}

void EventSystem::Handle(const Queued& e) {
  auto it = pointers_.find(e.pointerId);
  if (it == pointers_.end()) {
    if (e.kind == Kind::Up) return;  // an up without a down (a backend that lost focus): nothing to end
    it = pointers_.emplace(e.pointerId, Pointer{}).first;
    it->second.state.pointerId = e.pointerId;
    // Starting at the event's own position keeps a new pointer's first delta from being measured
    // from the origin.
    it->second.state.position = it->second.frameStart = e.position;
    it->second.data.pointerId = e.pointerId;
    it->second.data.position = e.position;
  }
  Pointer& p = it->second;
  switch (e.kind) {
    case Kind::Down:
      // The first press ends at its last known position, not where the new one lands.
      if (p.state.held) HandleUp(p, p.data.position);  // a second down without an up ends the first press
      HandleDown(p, e.position, e.button);
      break;
    case Kind::Move:
      HandleMove(p, e.position);
      break;
    case Kind::Up:
      // An up for a pointer that merely hovers, or was already lifted, does nothing.
      if (p.state.held) HandleUp(p, e.position);
      break;
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 point) const {
  std::vector<RaycastResult> hits;
  CanvasRegistry* registry = CanvasRegistry::Find();
  if (registry == nullptr) return hits;  // no canvas was ever shown
  registry->ForEachRaycastTarget([&](Graphic& g, const CanvasState& s, uint32_t d) {
    if (!s.blocksRaycasts || !g.Raycast(point, s)) return;
    RaycastResult r;
    r.gameObject = g.gameObject();
    r.graphic = &g;
    r.screenPosition = point;
    r.pass = s.pass;
    r.sortingLayer = s.sortingLayer;
    r.sortingOrder = s.sortingOrder;
    r.depth = d;
    hits.push_back(r);
  });
  // Sorts in descending order, with earlier keys outweighing later ones: sorting order 1 at depth
  // 0 comes before order 0 at depth 99 within the same pass and layer.
  std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    return std::tie(a.pass, a.sortingLayer, a.sortingOrder, a.depth) >
           std::tie(b.pass, b.sortingLayer, b.sortingOrder, b.depth);
  });
  return hits;
}

void EventSystem::ClickAt(Vec2 point, int pointerId) {
  Queue(Kind::Down, pointerId, point, 0, 0);
  // The up comes one frame after the down, so code that polls pointer state sees the press and the
  // release in separate frames.
  Queue(Kind::Up, pointerId, point, 0, 1);
}

void EventSystem::DragAt(Vec2 from, Vec2 to, int moves, int pointerId) {
  // Zero or negative counts become one move, which also avoids dividing by zero.
  moves = std::max(1, moves);
  Queue(Kind::Down, pointerId, from, 0, 0);
  for (int i = 1; i <= moves; ++i) {
    // With 4 moves, the down is due in the next phase, the moves in the four after it and the up
    // in the sixth. The last fraction is 1, so the drag arrives at to before release.
    Queue(Kind::Move, pointerId, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)), 0, i);
  }
  Queue(Kind::Up, pointerId, to, 0, moves + 1);
}

// True means that a click was queued, not that the object received it: delivery happens later, by
// position, and something else may cover the object by then.
bool EventSystem::ClickOn(const GameObject* object, int pointerId) {
  if (object == nullptr || !object->activeInHierarchy()) {
    Log::Error("EventSystem::ClickOn: '{}' is missing or hidden; no click", object ? object->Path() : "null");
    return false;
  }
  auto* rt = dynamic_cast<RectTransform*>(object->transform());
  if (rt == nullptr) {
    Log::Error("EventSystem::ClickOn: '{}' has no RectTransform; no click", object->Path());
    return false;
  }
  Rect local = rt->rect();
  // Aims at the rectangle's centre, because the transform's own origin may lie on an edge or
  // outside it.
  ClickAt(rt->TransformPoint(Vec3{local.center().x, local.center().y, 0}).xy(), pointerId);
  return true;
}

bool EventSystem::ClickOn(std::string_view name, int pointerId) {
  GameObject* object = GameObject::FindByName(name);
  if (object == nullptr) {
    Log::Error("EventSystem::ClickOn: no shown object named '{}'; no click", name);
    return false;
  }
  return ClickOn(object, pointerId);
}

// Null for a pointer not currently tracked. The result points into pointers_ and must not be kept
// across frames, since OnPhase erases lifted pointers.
const PointerState* EventSystem::FindPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.state;
}

std::vector<const PointerState*> EventSystem::ActivePointers() const {
  std::vector<const PointerState*> out;
  for (const auto& [id, p] : pointers_) {
    // Includes pointers released this frame, so callers can see a touch end, and leaves out those
    // that just hover.
    if (p.state.held || p.state.releasedThisFrame) out.push_back(&p.state);
  }
  return out;
}

}  // namespace engine
