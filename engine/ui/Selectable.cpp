/*
 * Decides whether a control can be used and links it to the graphic that shows this. AttachTarget
 * makes the control the state source of its current target and releases the previous one; it runs
 * from Awake, Start and SetTargetGraphic, and OnDestroy undoes the link.
 */
#include "engine/ui/Selectable.h"

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* authored = targetGraphic_.Get()) return authored;
  if (!UsesOwnGraphic() || gameObject() == nullptr) return nullptr;
  return gameObject()->GetComponent<Image>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Passing null clears the authored target, so AttachTarget falls back to the control's own Image
  // where UsesOwnGraphic allows it.
  targetGraphic_ = graphic;
  AttachTarget();
}

void Selectable::AttachTarget() {
  Graphic* target = targetGraphic();
  Graphic* previous = attached_.Get();
  // Makes repeated calls harmless, as when Start follows Awake with the same target.
  if (previous == target) return;
  // Another control may have claimed the graphic since, and its link must stay.
  if (previous != nullptr && previous->stateSource() == this) previous->SetStateSource(nullptr);
  attached_ = target;
  if (target != nullptr) target->SetStateSource(this);
}

// Awake covers a control added after its graphic in code; Start, one built from a template, whose
// references are filled only after every component of the tree was created.
void Selectable::Awake() {
  RectTransform::Require(gameObject());
  AttachTarget();
}

void Selectable::Start() { AttachTarget(); }

void Selectable::OnDestroy() {
  Graphic* previous = attached_.Get();
  if (previous != nullptr && previous->stateSource() == this) previous->SetStateSource(nullptr);
  attached_.Reset();
}

void Selectable::Bind(Fields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic_)("disabledColor", disabledColor);
}

}  // namespace engine
