#pragma once
// Base of the UI controls the player operates (Button, Toggle, Slider, Dropdown): the interactable switch,
// which the canvas groups above can also turn off, and the look of a control that cannot be used: its
// target graphic is drawn tinted by disabledColor while IsInteractable() is false. The target is the
// authored targetGraphic, else the control's own Image (a Slider has no default target, so a bar that only
// shows progress keeps its colours). The tint is applied when the graphic is drawn, so a flag flipped by
// code or by a canvas group shows in the same frame without any per-frame work.

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component {
 public:
  bool interactable = true;
  // Multiplies the target graphic's colour while the control cannot be used: darker, a little faded.
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.85f};

  // Interactable itself, active and enabled, and every canvas group above lets it interact.
  bool IsInteractable() const;
  RectTransform* rectTransform() const;

  // The graphic that shows the control's state (see above); null when there is none.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Bind(Fields& f) override;

 protected:
  // Whether the control's own Image is its target when none is authored.
  virtual bool UsesOwnGraphic() const { return true; }

 private:
  void AttachTarget();

  Ref<Graphic> targetGraphic_;  // authored
  Ref<Graphic> attached_;       // the graphic that draws with this control's state
};

}  // namespace engine
