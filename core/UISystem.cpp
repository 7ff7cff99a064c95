/*
 * Opens screens and floating widgets by type, loading templates on demand and reusing cached
 * instances. Open queues requests while a template loads, OnLoaded parks the new instance inactive
 * under its root, and ShowCached activates it, after which ApplyLayer sets its sorting and
 * installs the close handling in OnUIHide. The order of openPopupList decides the sorting orders
 * of the popups, and listed pages are told whenever it is recomputed. Outside code can destroy
 * screens at many points, so they are held through Refs and checked again after such calls.
 */
#include "core/UISystem.h"

#include <algorithm>

#include "core/ILocalizeRefresh.h"
#include "core/IScreenAction.h"
#include "core/QvUtility.h"
#include "core/SoundPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Transform.h"
#include "engine/objects/TypeName.h"
#include "engine/ui/Canvas.h"

namespace Quorvane {

namespace {

engine::GameObject* ObjectOf(const engine::Ref<engine::Transform>& t) {
  engine::Transform* transform = t.Get();
  return transform != nullptr ? transform->gameObject() : nullptr;
}

void SetLayer(engine::Canvas* canvas, std::string_view layer, int order) {
  if (canvas == nullptr) return;
  // A screen's canvas is nested under the UI root's, so its own layer counts only with override sorting.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = std::string(layer);
  canvas->sortingOrder = order;
}

}  // namespace

UISystem::UISystem() : RootSystem("UISystem") {}
UISystem::~UISystem() = default;

void UISystem::SetMainUI(engine::Transform* root) { UIRootT = root; }
void UISystem::SetHudUI(engine::Transform* root) { HUDUIRootT = root; }
void UISystem::SetWorldCanvas(engine::Canvas* canvas) { WorldCanvas = canvas; }

// Bottom popup first, in the order RecomputePopupOrders numbers them; destroyed ones are skipped.
std::vector<UIBase*> UISystem::OpenPopups() const {
  std::vector<UIBase*> out;
  for (const auto& popup : openPopupList) {
    if (UIBase* p = popup.Get()) out.push_back(p);
  }
  return out;
}

// ---- opening ----

void UISystem::Open(const ScreenKind& kind, PendingOpen request) {
  // A cached type is in one of three states: still loading, where the request joins the queue;
  // loaded, where it is shown now; or destroyed, where the entry is dropped and loading starts
  // again below.
  if (auto it = cachedUIs.find(kind.type); it != cachedUIs.end()) {
    Entry& entry = it->second;
    if (entry.loading) {
      entry.waiting.push_back(std::move(request));
      return;
    }
    if (entry.object) {
      ShowCached(kind, request);
      return;
    }
    // The screen's object was destroyed by someone else: load it afresh.
    cachedUIs.erase(it);
  }
  // Checked before an entry is made, so a type without a path leaves nothing in the cache that
  // would look like a running load. The request is dropped and its callbacks do not run.
  if (!kind.path) {
    engine::Log::Error("UIBase::OpenUI don't find UIPathAttribute. plz attach them");
    return;
  }
  // Marked as loading and queued before the load starts: a further Open then joins this entry
  // instead of loading a second instance, and OnLoaded accepts the object only while the mark is
  // set.
  Entry& entry = cachedUIs[kind.type];
  entry.loading = true;
  entry.waiting.push_back(std::move(request));
  const std::string address(kind.path->path);
  // The load can finish after this system is gone. The callback tests the weak_ptr before it
  // touches this, and destroys an instance that nobody can take over.
  std::weak_ptr<int> life = life_;
  engine::Engine::Current().assets().InstantiateAsync(address, LoadHolder(), std::nullopt,
                                                      [this, life, kind, address](engine::GameObject* object) {
                                                        if (life.expired()) {
                                                          if (object != nullptr) engine::Object::Destroy(object);
                                                          return;
                                                        }
                                                        OnLoaded(kind, address, object);
                                                      });
}

// If UnLoadUIAll forgets a loading screen and it is opened again at once, two loads run for one
// entry. The first to arrive is taken and clears the loading mark; the second then finds the mark
// cleared and is destroyed.
void UISystem::OnLoaded(const ScreenKind& kind, const std::string& address, engine::GameObject* object) {
  auto it = cachedUIs.find(kind.type);
  if (it == cachedUIs.end() || !it->second.loading) {
    // Forgotten while it loaded; nobody waits for this instance.
    if (object != nullptr) engine::Object::Destroy(object);
    return;
  }
  // Taken out of the entry first, because the failure path erases the entry and showing a screen
  // runs callbacks that may change the cache.
  std::vector<PendingOpen> waiting = std::move(it->second.waiting);
  it->second.waiting.clear();
  if (object == nullptr) {
    engine::Log::Error(
        "UISystem: screen {} could not be loaded from its template \"{}\" ({} open request(s) dropped); "
        "the next open tries again",
        kind.name, address, waiting.size());
    cachedUIs.erase(it);
    return;
  }
  engine::GameObject* parent = ObjectOf(UIRootT);
  // The HUD root wins when a path sets both hud and world.
  if (kind.path->hud) {
    parent = ObjectOf(HUDUIRootT);
  } else if (kind.path->world) {
    parent = WorldCanvas ? WorldCanvas->gameObject() : nullptr;
  }
  // Inactive before it leaves the holder, so it wakes, and shows, once: when it is opened.
  object->SetActive(false);
  object->SetParent(parent, false);
  Entry& entry = it->second;
  entry.loading = false;
  entry.object = object;
  entry.screen = kind.find(object);
  // Requests are served in the order they came. With two opens queued, both onLoad callbacks run,
  // but the second request's onClose replaces the first's in OnUIHide.
  for (const PendingOpen& request : waiting) ShowCached(kind, request);
}

// The order of steps matters: the touch blocker and its release are set up before activation, the
// layer is applied after it, CustomSortingOrder may then override that layer, and callbacks run
// last, on a screen that is fully set up.
void UISystem::ShowCached(const ScreenKind& kind, const PendingOpen& request) {
  auto it = cachedUIs.find(kind.type);
  if (it == cachedUIs.end()) return;
  // A copy of the Ref, not a reference into the entry: activation and the callbacks may erase the
  // entry or destroy the screen, and the copy still tells which.
  engine::Ref<UIBase> screen = it->second.screen;
  if (!screen) {
    engine::Log::Error("UIBase::OpenUI don't load uiBase type: {}", kind.name);
    return;
  }
  engine::GameObject* object = screen->gameObject();
  // Only for a screen about to be activated. One that is already active starts no new show, so
  // nothing would take the blocker down again.
  if (!object->activeSelf()) QvUtility::SetActiveCheck(LockScreen, true);
  // Set before SetActive, since a screen without an animator runs its whole show during activation
  // and would otherwise miss it. The lambda holds the blocker itself and does not need this
  // system.
  screen->OnUIShowBefore = [lock = LockScreen] { QvUtility::SetActiveCheck(lock, false); };
  screen->Show();
  object->SetActive(true);
  if (!screen) return;
  ApplyLayer(kind, *screen, request);
  if (!screen) return;
  screen->CustomSortingOrder();
  if (auto waiting = OnLoadWait.find(kind.type); waiting != OnLoadWait.end()) {
    // Moved out and erased before the calls, so a waiter that calls GetUIByType and registers
    // again adds to a new list, not to the one being walked.
    auto waiters = std::move(waiting->second);
    OnLoadWait.erase(waiting);
    for (auto& waiter : waiters) {
      if (screen) waiter(screen.Get());
    }
  }
  if (request.onLoad && screen) request.onLoad(screen.Get());
}

// Runs for every request, also on a screen that is already open, so the lists are checked for
// duplicates and OnUIHide takes the newest onClose.
void UISystem::ApplyLayer(const ScreenKind& kind, UIBase& screen, const PendingOpen& request) {
  switch (screen.UIType()) {
    case UIBaseType::Page: {
      SetLayer(screen.canvas(), STR_SORTINGLAYER_PAGE, START_PAGE_SORTING_NUMBER);
      if (auto* action = dynamic_cast<IScreenAction*>(&screen)) {
        const bool listed = std::any_of(screenActionList.begin(), screenActionList.end(),
                                        [&](const ScreenActor& a) { return a.screen.Get() == &screen; });
        if (!listed) screenActionList.push_back({engine::Ref<UIBase>(&screen), action});
      }
      std::weak_ptr<int> life = life_;
      // A page's onClose runs before the page leaves the action list, while a popup's runs after
      // all bookkeeping. It also runs when the system is gone; life is tested after it because
      // onClose itself may end the system.
      screen.OnUIHide = [this, life, page = engine::Ref<UIBase>(&screen), onClose = request.onClose] {
        if (onClose) onClose();
        if (!life.expired()) RemoveScreenAction(page.Get());
      };
      break;
    }
    case UIBaseType::Top:
      SetLayer(screen.canvas(), STR_SORTINGLAYER_TOP, START_TOP_SORTING_NUMBER);
      screen.OnUIHide = request.onClose;
      break;
    // The sorting is left as the template has it.
    case UIBaseType::Ingame:
      screen.OnUIHide = request.onClose;
      break;
    case UIBaseType::Popup: {
      engine::Ref<UIBase> popup(&screen);
      if (engine::Canvas* canvas = screen.canvas()) {
        canvas->overrideSorting = true;
        canvas->sortingLayerName = std::string(STR_SORTINGLAYER_POPUP);
      }
      // A popup opened again while listed keeps its place and so its order; it does not move to
      // the top.
      const bool listed = std::any_of(openPopupList.begin(), openPopupList.end(),
                                      [&](const engine::Ref<UIBase>& p) { return p.Get() == &screen; });
      if (!listed) openPopupList.push_back(popup);
      // The popup's order has to be final before ReOderParticleInUIBase, which adds its offsets to
      // it.
      RecomputePopupOrders();
      screen.ReOderParticleInUIBase();
      if (!request.caching) {
        // Added to, not replacing, what the screen's owner set for the end of this hide.
        screen.OnUIHideAfter = [before = std::move(screen.OnUIHideAfter),
                                object = engine::Ref<engine::GameObject>(screen.gameObject())]() {
          // The owner's callback goes first, while the instance has not been released yet.
          if (before) before();
          if (engine::GameObject* o = object.Get()) engine::Engine::Current().assets().ReleaseInstance(o);
        };
      }
      std::weak_ptr<int> life = life_;
      screen.OnUIHide = [this, life, type = kind.type, popup, caching = request.caching, onClose = request.onClose] {
        if (life.expired()) {
          if (onClose) onClose();
          return;
        }
        PopupClosed(type, popup, caching, onClose);
      };
      break;
    }
  }
}

// Called from OnUIHide, which for most popups is the start of the hide, while the "Hide" state may
// still have to play. A toast that hid itself calls it after its hide, when the popup may already
// be released, so popup can be null.
void UISystem::PopupClosed(std::type_index type, const engine::Ref<UIBase>& popup, bool caching,
                           const std::function<void()>& onClose) {
  // Forgotten now and not at the end of the hide, so an Open during the hide animation loads a new
  // instance instead of reusing the one that is going away.
  if (!cacheMode || !caching) cachedUIs.erase(type);
  if (UIBase* p = popup.Get()) {
    if (engine::Canvas* canvas = p->canvas()) canvas->sortingOrder = 0;
  }
  // If the popup is already gone, Get returns null on both sides and this removes the dead
  // entries.
  std::erase_if(openPopupList, [&](const engine::Ref<UIBase>& p) { return p.Get() == popup.Get(); });
  RecomputePopupOrders();
  if (openPopupList.empty()) {
    ScreenAction(true, UIBase::HUDType::All);
    ScreenTopOn(false, UIBase::HUDType::All);
  }
  // Last, so an onClose that opens another popup finds the list and the orders already updated.
  if (onClose) onClose();
}

// Live popups get START_POPUP_SORTING_NUMBER, then one POPUP_SORTING_STEP more for each place.
// With A open, B hidden without its close handling and C open, C gets start + 2 steps in this
// pass, B is then dropped, and the next pass gives C start + 1 step. A destroyed popup takes no
// number.
void UISystem::RecomputePopupOrders() {
  int place = 0;
  for (const auto& ref : openPopupList) {
    UIBase* popup = ref.Get();
    if (popup == nullptr) continue;
    if (engine::Canvas* canvas = popup->canvas()) {
      canvas->sortingOrder = START_POPUP_SORTING_NUMBER + POPUP_SORTING_STEP * place;
    }
    ++place;  // a popup without a canvas still takes its number
  }
  // Numbered first, then dropped: a popup hidden without its close handling still took a number above.
  for (size_t i = openPopupList.size(); i-- > 0;) {
    // Going from the back means an erase shifts only entries that were already visited.
    UIBase* popup = openPopupList[i].Get();
    if (popup == nullptr || !popup->gameObject()->activeSelf()) {
      openPopupList.erase(openPopupList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  const bool noPopup = openPopupList.empty();
  // Reaches every listed page whatever its HudType. The loop runs over a copy, and each screen is
  // checked again because an earlier action may have destroyed it.
  for (const ScreenActor& actor : ScreenActionsFor(std::nullopt)) {
    if (actor.screen) actor.action->ScreenAction(noPopup);
  }
}

// Does not start a load. A found screen, active or not, is returned and the waiter is discarded,
// so the caller has to use the result; otherwise the waiter is kept until the type is next shown
// and runs in ShowCached.
UIBase* UISystem::GetUIByType(std::type_index type, std::function<void(UIBase*)> waiter) {
  auto it = cachedUIs.find(type);
  UIBase* screen = it != cachedUIs.end() ? it->second.screen.Get() : nullptr;
  if (screen == nullptr && waiter) {
    OnLoadWait[type].push_back(std::move(waiter));
  }
  return screen;
}

// An inactive parent keeps a freshly loaded screen from waking before OnLoaded has switched it
// off. The holder is made again if it was destroyed.
engine::GameObject* UISystem::LoadHolder() {
  if (engine::GameObject* holder = loadHolder_.Get()) return holder;
  engine::GameObject* holder = engine::GameObject::Create("ScreenLoads", ObjectOf(UIRootT));
  holder->SetActive(false);
  loadHolder_ = holder;
  return holder;
}

// ---- releasing ----

void UISystem::ClearDeActiveUI() {
  // Types are collected first and erased after the loop, because erasing inside it would
  // invalidate the iterator. Loading entries stay, since OnLoaded still needs them; entries whose
  // object was destroyed go too.
  std::vector<std::type_index> released;
  for (auto& [type, entry] : cachedUIs) {
    if (entry.loading) continue;
    engine::GameObject* object = entry.object.Get();
    if (object != nullptr && object->activeSelf()) continue;
    if (object != nullptr) engine::Engine::Current().assets().ReleaseInstance(object);
    released.push_back(type);
  }
  for (std::type_index type : released) cachedUIs.erase(type);
}

void UISystem::UnLoadUIAll(bool keepWorldMap) {
  // Matches part of the object's name, so a name with something added before or after still
  // counts.
  auto kept = [keepWorldMap](const engine::GameObject* object) {
    return keepWorldMap && object != nullptr && object->name().find("PageStageWorldMap") != std::string::npos;
  };
  // The kept screen stays in the cache: forgetting a screen that is still on screen would leave it there
  // for good and load a second one at its next open.
  std::erase_if(cachedUIs, [&](auto& item) {
    // A screen that is still loading has no object yet, so it is erased along with its queued
    // requests, and OnLoaded destroys the instance when it arrives.
    engine::GameObject* object = item.second.object.Get();
    if (kept(object)) return false;
    if (object != nullptr) engine::Engine::Current().assets().ReleaseInstance(object);
    return true;
  });
  for (auto& [type, slot] : cachedIngameUITrans) {
    engine::GameObject* container = slot.container.Get();
    if (container == nullptr) continue;
    // The widgets came from the asset system and go back to it one by one; the container was made
    // here with GameObject::Create and is simply destroyed.
    for (engine::GameObject* widget : container->children()) engine::Engine::Current().assets().ReleaseInstance(widget);
    engine::Object::Destroy(container);
  }
  cachedIngameUITrans.clear();
  std::erase_if(openPopupList, [&](const engine::Ref<UIBase>& p) { return !p || !kept(p->gameObject()); });
  std::erase_if(screenActionList, [&](const ScreenActor& a) { return !a.screen || !kept(a.screen->gameObject()); });
  // A screen released before its show started would otherwise leave the touch blocker up.
  QvUtility::SetActiveCheck(LockScreen, false);
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->SetBGMVolume(-1);
}

// ---- screen actions ----

std::vector<UISystem::ScreenActor> UISystem::ScreenActionsFor(std::optional<UIBase::HUDType> type) const {
  // A copy, so the actions called by the users of this list may open or close screens without
  // disturbing their loop.
  std::vector<ScreenActor> out;
  for (const ScreenActor& actor : screenActionList) {
    if (!actor.screen) continue;
    const std::vector<UIBase::HUDType>& types = actor.action->HudType();
    // An exact match: All is a value like the others, not a wildcard. A page that lists only
    // OnlyTop is not reached by a call for All.
    if (!type || std::find(types.begin(), types.end(), *type) != types.end()) out.push_back(actor);
  }
  return out;
}

void UISystem::RemoveScreenAction(const UIBase* screen) {
  std::erase_if(screenActionList, [&](const ScreenActor& a) { return !a.screen || a.screen.Get() == screen; });
}

void UISystem::ScreenAction(bool value, UIBase::HUDType type) {
  for (const ScreenActor& actor : ScreenActionsFor(type)) {
    if (actor.screen) actor.action->ScreenAction(value);
  }
}

void UISystem::ScreenTopOn(bool value, UIBase::HUDType type) {
  for (const ScreenActor& actor : ScreenActionsFor(type)) {
    if (actor.screen) actor.action->ScreenTopOn(value);
  }
}

// The page listed first answers for all that match; with no match the answer is false.
bool UISystem::IsScreenAction(UIBase::HUDType type) const {
  const std::vector<ScreenActor> actors = ScreenActionsFor(type);
  return !actors.empty() && actors.front().action->IsScreenAction();
}

bool UISystem::IsScreenTopOn(UIBase::HUDType type) const {
  const std::vector<ScreenActor> actors = ScreenActionsFor(type);
  return !actors.empty() && actors.front().action->IsScreenTopOn();
}

// ---- floating widgets ----

void UISystem::LoadFloating(const FloatingKind& kind, std::function<void(engine::GameObject*)> onSuccess, bool caching,
                            float scale) {
  // A cached widget is handed out again without a load, so onSuccess runs before this method
  // returns, and scale has no effect.
  if (caching) {
    auto it = cachedIngameUITrans.find(kind.type);
    engine::GameObject* container = it != cachedIngameUITrans.end() ? it->second.container.Get() : nullptr;
    if (container != nullptr && container->childCount() > 0) {
      container->SetAsLastSibling();
      onSuccess(container->GetChild(0));
      return;
    }
  }
  // Without a template path the call ends here and onSuccess does not run.
  if (!kind.path) return;
  const std::string address(kind.path->path);
  std::weak_ptr<int> life = life_;
  engine::Engine::Current().assets().InstantiateAsync(
      address, nullptr, std::nullopt,
      [this, life, kind, address, scale, onSuccess = std::move(onSuccess)](engine::GameObject* widget) {
        if (life.expired()) {
          if (widget != nullptr) engine::Object::Destroy(widget);
          return;
        }
        if (widget == nullptr) {
          engine::Log::Error("UISystem: floating widget {} could not be loaded from its template \"{}\"", kind.name,
                             address);
          return;
        }
        // Widgets of one type share a container. Loads are not joined as in Open: two calls made
        // before the first widget arrives put two widgets in it, and later cached calls return the
        // first child.
        Container& slot = cachedIngameUITrans[kind.type];
        if (!slot.container) {
          engine::GameObject* parent =
              kind.path->world ? (WorldCanvas ? WorldCanvas->gameObject() : nullptr) : ObjectOf(UIRootT);
          engine::GameObject* container = engine::GameObject::Create(engine::QualifiedTypeName(kind.type));
          container->SetParent(parent, true);
          container->transform()->SetPosition({0, 0, 0});
          // Applied only when the container is made, so the scale of the first load holds for
          // later widgets of the type.
          container->transform()->SetLocalScale({scale, scale, scale});
          slot.container = container;
          slot.depth = kind.depth;
          SortContainersByDepth();
        }
        widget->SetParent(slot.container.Get(), false);
        onSuccess(widget);
      });
}

// Moving containers to the end in ascending depth leaves the greatest last: with depths 3, 0 and 1
// under one parent, 0 stays, 1 goes to the end, then 3 goes behind it, giving 0, 1, 3.
void UISystem::SortContainersByDepth() {
  std::vector<const Container*> deep;
  for (const auto& [type, slot] : cachedIngameUITrans) {
    if (slot.depth > 0 && slot.container) deep.push_back(&slot);
  }
  std::stable_sort(deep.begin(), deep.end(),
                   [](const Container* a, const Container* b) { return a->depth < b->depth; });
  for (const Container* slot : deep) slot->container->SetAsLastSibling();
}

// Switches the containers, so each widget keeps its own active flag. A container made later is not
// affected.
void UISystem::SetFloatingUIActiveAll(bool value) {
  for (auto& [type, slot] : cachedIngameUITrans) QvUtility::SetActiveCheck(slot.container, value);
}

// ---- language refresh ----

void UISystem::AddLocalizeRefresh(ILocalizeRefresh* item) {
  if (item == nullptr) return;
  // The interface pointer cannot tell whether its object still exists; the component Ref stored
  // beside it can.
  auto* component = dynamic_cast<engine::Component*>(item);
  if (component == nullptr) {
    engine::Log::Error("UISystem: only components can be listed for the language refresh");
    return;
  }
  // A dead entry does not count as listed, because a new text may have been given the address of a
  // destroyed one.
  const bool listed = std::any_of(RefreshComponentList.begin(), RefreshComponentList.end(),
                                  [&](const Refresher& r) { return r.item == item && r.component; });
  if (!listed) RefreshComponentList.push_back({component, item});
}

void UISystem::RemoveLocalizeRefresh(ILocalizeRefresh* item) {
  std::erase_if(RefreshComponentList, [&](const Refresher& r) { return r.item == item || !r.component; });
}

void UISystem::RefreshLocalize() {
  std::erase_if(RefreshComponentList, [](const Refresher& r) { return !r.component; });
  const std::vector<Refresher> list = RefreshComponentList;  // a refresh may add or remove texts
  for (const Refresher& r : list) {
    // Checked again because an earlier RefreshText may have destroyed this component.
    if (r.component) r.item->RefreshText();
  }
}

}  // namespace Quorvane
