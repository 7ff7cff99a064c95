#pragma once
// The screen manager. A screen is opened by its class: the class's kUIPath (UIAttributes.h) names its
// template, which is instantiated once, parented under one of the root's UI roots and kept; later opens show
// the same instance again. It sorts what is open: pages on layer "Page" at 100, popups on layer "Popup" at
// 10000 plus 100 for each popup opened before them (in opening order), top screens on layer "Top" at 20000;
// a screen's CustomSortingOrder may then set its own order. It also keeps one container per floating-widget
// class (health bars, damage numbers) and the list of texts to redraw when the language changes.
//
// Loading is asynchronous. While a class's template is loading, further opens of it wait and run, in order,
// once it has loaded (a reopen of an open screen runs its new load callback and replaces its close
// callback). A template that fails to load is logged with its address and forgotten, so the next open
// tries again. Screens live until ClearDeActiveUI releases the hidden ones or UnLoadUIAll releases them
// all; only a popup opened without caching is destroyed when its hide ends.
//
// Open pages that implement IScreenAction are told when popups come and go: each time the popup orders
// are recomputed, whether no popup is open; when the last popup closes, ScreenAction(true, All) and
// ScreenTopOn(false, All). A page is registered from its open until its hide starts.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/RootSystem.h"
#include "core/UIAttributes.h"
#include "core/UIBase.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/TypeName.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace Quorvane {

class ILocalizeRefresh;
class IScreenAction;

class UISystem final : public RootSystem {
 public:
  static constexpr std::string_view STR_SORTINGLAYER_PAGE = "Page";
  static constexpr std::string_view STR_SORTINGLAYER_POPUP = "Popup";
  static constexpr std::string_view STR_SORTINGLAYER_TOP = "Top";
  static constexpr int START_PAGE_SORTING_NUMBER = 100;
  static constexpr int START_POPUP_SORTING_NUMBER = 10000;
  static constexpr int START_TOP_SORTING_NUMBER = 20000;
  static constexpr int POPUP_SORTING_STEP = 100;

  UISystem();
  ~UISystem() override;

  // The UI roots, handed over by the root during its boot.
  void SetMainUI(engine::Transform* root);
  void SetHudUI(engine::Transform* root);
  void SetWorldCanvas(engine::Canvas* canvas);
  // The full-screen touch blocker shown while a screen is about to show.
  engine::Ref<engine::GameObject> LockScreen;
  // Off: every popup is forgotten when it closes. Nothing in the game turns it off.
  bool cacheMode = true;

  // Opens screen T: onLoad runs with the shown screen, onClose once when it closes.
  template <class T>
  void OpenUI(std::function<void(T*)> onLoad = {}, std::function<void()> onClose = {}, bool caching = true);
  // The loaded T, or null when T was never opened or is still loading. With a waiter and a null answer, the
  // waiter waits for T: it runs once, with the screen, when T next opens, whatever else is asked for or
  // opened meanwhile.
  template <class T>
  T* GetUI(std::function<void(UIBase*)> waiter = {});
  // T's template address, "" when T has no kUIPath.
  template <class T>
  static std::string GetUIPath();
  template <class T>
  bool IsLoading() const {
    auto it = cachedUIs.find(std::type_index(typeid(T)));
    return it != cachedUIs.end() && it->second.loading;
  }
  int GetOpenPopupCount() const { return static_cast<int>(openPopupList.size()); }
  // The open popups in the order they were opened.
  std::vector<UIBase*> OpenPopups() const;

  // Gives onSuccess a floating widget T: with caching, the first one already in T's container; otherwise a
  // new one from T's kFloatUIPath, in T's container (made on first use, at scale on every axis).
  template <class T>
  void LoadFloatingUI(std::function<void(T*)> onSuccess, bool caching, float scale);
  // Shows or hides every floating-widget container.
  void SetFloatingUIActiveAll(bool value);
  template <class T>
  engine::GameObject* FloatingContainer() const {
    auto it = cachedIngameUITrans.find(std::type_index(typeid(T)));
    return it != cachedIngameUITrans.end() ? it->second.container.Get() : nullptr;
  }

  // Releases every cached screen that is hidden; the next open loads it again. Loads in progress stay.
  void ClearDeActiveUI();
  // Releases every screen (with keepWorldMap, except one whose object name contains "PageStageWorldMap",
  // which stays cached and open), forgets loads in progress, releases every floating widget with its
  // container, and restores the music volume.
  void UnLoadUIAll(bool keepWorldMap);

  // The registered screen actions whose HudType lists type are told value.
  void ScreenAction(bool value, UIBase::HUDType type);
  void ScreenTopOn(bool value, UIBase::HUDType type);
  // The answer of the first registered screen action whose HudType lists type; false when there is none.
  bool IsScreenAction(UIBase::HUDType type) const;
  bool IsScreenTopOn(UIBase::HUDType type) const;

  // Texts redrawn on a language change; a component is listed once.
  void AddLocalizeRefresh(ILocalizeRefresh* item);
  void RemoveLocalizeRefresh(ILocalizeRefresh* item);
  void RefreshLocalize();
  size_t LocalizeRefreshCount() const { return RefreshComponentList.size(); }

 private:
  struct ScreenKind {
    std::type_index type;
    std::string name;                      // the class's simple name, for messages
    std::optional<UIPathAttribute> path;   // none: the class has no kUIPath
    UIBase* (*find)(engine::GameObject*);  // T's component on a loaded object
  };
  struct PendingOpen {
    std::function<void(UIBase*)> onLoad;
    std::function<void()> onClose;
    bool caching = true;
  };
  struct Entry {
    bool loading = false;
    engine::Ref<engine::GameObject> object;
    engine::Ref<UIBase> screen;
    std::vector<PendingOpen> waiting;  // opens made while loading, in order
  };
  struct FloatingKind {
    std::type_index type;
    std::string name;
    std::optional<FloatUIPathAttribute> path;
    int depth = 0;
  };
  struct Container {
    engine::Ref<engine::GameObject> container;
    int depth = 0;
  };
  struct Refresher {
    engine::Ref<engine::Component> component;
    ILocalizeRefresh* item = nullptr;
  };
  struct ScreenActor {
    engine::Ref<UIBase> screen;
    IScreenAction* action = nullptr;
  };

  template <class T>
  static ScreenKind KindOf();
  void Open(const ScreenKind& kind, PendingOpen request);
  void OnLoaded(const ScreenKind& kind, const std::string& address, engine::GameObject* object);
  void ShowCached(const ScreenKind& kind, const PendingOpen& request);
  void ApplyLayer(const ScreenKind& kind, UIBase& screen, const PendingOpen& request);
  void PopupClosed(std::type_index type, const engine::Ref<UIBase>& popup, bool caching,
                   const std::function<void()>& onClose);
  void RecomputePopupOrders();
  void RemoveScreenAction(const UIBase* screen);
  // The live screen actions whose HudType lists type, in registration order (a copy: telling one may
  // open or close screens).
  std::vector<ScreenActor> ScreenActionsFor(std::optional<UIBase::HUDType> type) const;
  UIBase* GetUIByType(std::type_index type, std::function<void(UIBase*)> waiter);
  // Screens are built under this inactive object, so the build does not wake them: a screen's first
  // activation is its first show, after the manager has placed it.
  engine::GameObject* LoadHolder();

  void LoadFloating(const FloatingKind& kind, std::function<void(engine::GameObject*)> onSuccess, bool caching,
                    float scale);
  void SortContainersByDepth();

  engine::Ref<engine::Transform> UIRootT;
  engine::Ref<engine::Transform> HUDUIRootT;
  engine::Ref<engine::Canvas> WorldCanvas;
  std::unordered_map<std::type_index, Entry> cachedUIs;
  std::unordered_map<std::type_index, Container> cachedIngameUITrans;
  std::vector<engine::Ref<UIBase>> openPopupList;
  std::vector<ScreenActor> screenActionList;
  // One-shot waiters by the screen class they asked for, in the order they asked.
  std::unordered_map<std::type_index, std::vector<std::function<void(UIBase*)>>> OnLoadWait;
  std::vector<Refresher> RefreshComponentList;
  // Load completions check it, so a completion after the root has gone does nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  engine::Ref<engine::GameObject> loadHolder_;
};

template <class T>
UISystem::ScreenKind UISystem::KindOf() {
  static_assert(std::is_base_of_v<UIBase, T>, "screens derive from UIBase");
  ScreenKind kind{std::type_index(typeid(T)), engine::SimpleTypeName<T>(), std::nullopt,
                  [](engine::GameObject* o) -> UIBase* { return o->GetComponent<T>(); }};
  if constexpr (HasUIPath<T>) kind.path = UIPathAttribute(T::kUIPath);
  return kind;
}

template <class T>
void UISystem::OpenUI(std::function<void(T*)> onLoad, std::function<void()> onClose, bool caching) {
  PendingOpen request;
  if (onLoad) request.onLoad = [onLoad = std::move(onLoad)](UIBase* screen) { onLoad(static_cast<T*>(screen)); };
  request.onClose = std::move(onClose);
  request.caching = caching;
  Open(KindOf<T>(), std::move(request));
}

template <class T>
T* UISystem::GetUI(std::function<void(UIBase*)> waiter) {
  return static_cast<T*>(GetUIByType(std::type_index(typeid(T)), std::move(waiter)));
}

template <class T>
std::string UISystem::GetUIPath() {
  if constexpr (HasUIPath<T>) {
    return std::string(UIPathAttribute(T::kUIPath).path);
  } else {
    return {};
  }
}

template <class T>
void UISystem::LoadFloatingUI(std::function<void(T*)> onSuccess, bool caching, float scale) {
  FloatingKind kind{std::type_index(typeid(T)), engine::SimpleTypeName<T>(), std::nullopt, FloatingDepthOf<T>()};
  if constexpr (HasFloatUIPath<T>) kind.path = FloatUIPathAttribute(T::kFloatUIPath);
  LoadFloating(
      kind,
      [onSuccess = std::move(onSuccess)](engine::GameObject* widget) {
        if (onSuccess) onSuccess(widget->GetComponent<T>());
      },
      caching, scale);
}

}  // namespace Quorvane
