#pragma once
// The base of every screen: pages, popups, the tab bar, loading overlays and toasts. It owns the screen's
// show and hide sequence, its close button and the one-shot callbacks its owners attach.
//
// Showing starts each time the screen object becomes active. With an animator the sequence follows its
// states (UIBaseStateMachine: leaving "Init" is the show's start, entering "Idle" its end, entering "Hide"
// the hide's start, leaving "Hide" its end); without one, show and hide complete at once, in the same
// frame. Screen animators always run on unscaled time, so a screen opened or closed while the game clock is
// stopped (speed 0) still finishes. The close button is locked from the pre-show until the show has run
// (touchLockTime real seconds after an animated show starts) and again from the start of the hide; the lock
// counts real time so it cannot stay locked while the game is paused.
//
// The one-shot callbacks (OnUIShowBefore, OnUIShowAfter, OnUIHide, OnUIHideAfter) run once at their step
// and are emptied; setting one replaces the earlier value.
//
// Subclasses bind their own fields after UIBase::Bind, and put their creation work in OnCreated and their
// activation work in OnActivated (Awake and OnEnable belong to the base).
//
// SaveOringSortingData and RecoverySortingData keep a copy of the canvas's layer and order, for a screen
// that changes its sorting for a while and wants it back.

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Button;
class Canvas;
}  // namespace engine

namespace Quorvane {

// The screen's layer: how the screen manager sorts it.
enum class UIBaseType : int { Ingame = 0, Page = 1, Popup = 2, Top = 3 };

class UIBase : public engine::Component {
 public:
  // The parts of the HUD a screen action answers for (IScreenAction::HudType).
  enum class HUDType : int { None = 0, All = 1, OnlyBottom = 2, OnlyTop = 3, OnlyQuest = 4, OnlyLeft = 5 };

  // A sub-canvas or particle system kept `order` above the screen's canvas.
  struct SortingOrder {
    engine::Ref<engine::GameObject> target;
    int order = 0;
  };
  // The canvas sorting saved by SaveOringSortingData.
  struct OriginSortingData {
    std::string sortingLayerName;
    int sortingOrder = 0;
  };

  // Particle systems inside a screen with batchParticleOrder sort at the screen's order plus this.
  static constexpr int kBatchParticleOffset = 88;

  // Authored.
  UIBaseType uiType = UIBaseType::Page;
  std::string uiShowStateName;
  engine::Ref<engine::Animator> activeAnimator;
  engine::Ref<engine::Button> closeBtn;
  std::vector<SortingOrder> sortingObjects;
  bool batchParticleOrder = false;
  float touchLockTime = 0.5f;
  bool manualAnimator = false;  // the screen plays its own show animation; activation plays nothing

  // One-shot callbacks.
  std::function<void()> OnUIHide;        // the hide starts
  std::function<void()> OnUIHideAfter;   // the hide has finished
  std::function<void()> OnUIShowBefore;  // the show starts
  std::function<void()> OnUIShowAfter;   // the show has finished

  OriginSortingData originSortingData;

  void Bind(engine::Fields& f) override;
  void Awake() final;
  void OnEnable() final;

  virtual UIBaseType UIType() const { return uiType; }
  // Once, when the screen object is created: the close button's click hides the screen.
  virtual void OnCreated();
  // Each time the screen object becomes active: the show sequence.
  virtual void OnActivated();
  // Copy the canvas's sorting layer and order into originSortingData, and write them back. Nothing
  // without a canvas.
  virtual void SaveOringSortingData();
  virtual void RecoverySortingData();
  // Pre-show, before the screen manager activates the screen: while inactive, locks the close button and
  // deactivates every direct child (OnShowBefore brings them back). Nothing when already active.
  virtual void Show();
  virtual void OnShowBefore();
  virtual void OnShowAfter();
  // Runs after the screen manager has applied the layer; screens that sort themselves override it.
  virtual void CustomSortingOrder() {}
  virtual void OnHideBefore() {}
  // Deactivates the screen, then runs OnUIHideAfter.
  virtual void OnHideAfter();
  // The hide sequence: OnUIHide, then the "Hide" state (or at once without an animator).
  virtual void Hide();

  // The screen's own canvas (on its object), or null.
  engine::Canvas* canvas() const;
  // Puts sortingObjects (and, with batchParticleOrder, every particle system inside) above the canvas.
  void ReOderParticleInUIBase();

  // Waits seconds of scaled time, then runs callback (when given); start it on the screen.
  static engine::Routine WaitCallback(float time, std::function<void()> callback);

  // Runs a one-shot callback and empties it first, so it may set itself again.
  static void RunOnce(std::function<void()>& action);

 private:
  void ShowAtOnce();
  void SetCloseInteractable(bool value);
  engine::Routine UnlockCloseAfter(float seconds);
  bool AnimatorCanPlay(std::string_view state, int layer) const;
};

}  // namespace Quorvane

namespace engine {

// {"target": "#Path/To/Object", "order": 5}
template <>
struct FieldCodec<Quorvane::UIBase::SortingOrder> {
  static bool Read(const nlohmann::json& j, Quorvane::UIBase::SortingOrder& v, LoadContext& c, std::string& e);
};

}  // namespace engine
