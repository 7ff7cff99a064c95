// The pointer state machine of EventSystem: press, move (hover and drag) and release.

#include <algorithm>

#include "engine/input/EventDispatch.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr double kDoubleClickSeconds = 0.3;

// The nearest object from hit upwards that takes the press: it handles down or click.
GameObject* PressTarget(GameObject* hit) {
  for (GameObject* o = hit; o != nullptr; o = o->parent()) {
    if (EventDispatch::Handles<IPointerDownHandler>(o) || EventDispatch::Handles<IPointerClickHandler>(o)) return o;
  }
  return nullptr;
}
}  // namespace

GameObject* EventSystem::TopHit(Pointer& p, Vec2 position) {
  std::vector<RaycastResult> hits = RaycastAll(position);
  p.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  return p.data.pointerCurrentRaycast.gameObject.Get();
}

void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
  const bool unchanged = target != nullptr ? p.data.pointerEnter == target : p.hovered.empty();
  if (unchanged) return;
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = target; o != nullptr; o = o->parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  for (const Ref<GameObject>& old : p.hovered) {
    if (old != nullptr && !contains(chain, old)) {
      EventDispatch::Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
  }
  p.data.pointerEnter = target;
  for (const Ref<GameObject>& now : chain) {
    if (now != nullptr && !contains(p.hovered, now)) {
      EventDispatch::Execute<IPointerEnterHandler>(now.Get(),
                                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
  }
  p.hovered = std::move(chain);
}

void EventSystem::HandleDown(Pointer& p, Vec2 position, int button) {
  p.state.held = true;
  p.state.pressedThisFrame = true;
  p.state.position = position;
  p.data.delta = position - p.data.position;
  p.data.position = position;
  p.data.pressPosition = position;
  p.data.button = button;
  p.data.dragging = false;

  GameObject* hit = TopHit(p, position);
  UpdateHover(p, hit);
  GameObject* press = PressTarget(hit);
  const double now = Time::unscaledTime();
  const bool again = press != nullptr && lastClick_.target == press && now - lastClick_.time < kDoubleClickSeconds;
  p.data.clickCount = again ? lastClick_.count + 1 : 1;
  p.data.pointerPress = press;
  p.data.pointerDrag = EventDispatch::FindHandler<IDragHandler>(hit);
  p.eligibleForClick = true;
  p.downTarget = EventDispatch::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::HandleMove(Pointer& p, Vec2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  p.state.position = position;
  UpdateHover(p, TopHit(p, position));
  GameObject* drag = p.data.pointerDrag.Get();
  if (!p.state.held || drag == nullptr || p.data.delta == Vec2{}) return;

  if (!p.data.dragging && Vec2::Distance(p.data.pressPosition, position) >= dragThreshold) {
    p.data.dragging = true;
    EventDispatch::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    // The drag took the gesture: the pressed object (a button in a scroll view) is released unclicked.
    if (GameObject* down = p.downTarget.Get(); down != nullptr && down != drag) {
      EventDispatch::Execute<IPointerUpHandler>(down, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
      p.downTarget.Reset();
    }
    if (p.data.pointerPress != drag) {
      p.eligibleForClick = false;
      p.data.pointerPress.Reset();
    }
  }
  if (p.data.dragging) {
    EventDispatch::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
  }
}

void EventSystem::HandleUp(Pointer& p, Vec2 position) {
  if (position != p.data.position) HandleMove(p, position);
  p.state.held = false;
  p.state.releasedThisFrame = true;
  p.data.delta = {};
  GameObject* hit = TopHit(p, position);

  if (GameObject* down = p.downTarget.Get()) {
    EventDispatch::Execute<IPointerUpHandler>(down, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  }
  GameObject* press = p.data.pointerPress.Get();
  if (p.eligibleForClick && press != nullptr && press == EventDispatch::FindHandler<IPointerClickHandler>(hit)) {
    lastClick_ = {press, Time::unscaledTime(), p.data.clickCount};
    EventDispatch::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  if (GameObject* drag = p.data.pointerDrag.Get(); drag != nullptr && p.data.dragging) {
    EventDispatch::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  }
  p.data.dragging = false;
  p.data.pointerPress.Reset();
  p.data.pointerDrag.Reset();
  p.downTarget.Reset();
  p.eligibleForClick = false;
  UpdateHover(p, nullptr);  // a lifted finger hovers nothing
}

}  // namespace engine
