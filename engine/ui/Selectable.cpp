#include "engine/ui/Selectable.h"

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Selectable::Awake() { RectTransform::Require(gameObject()); }

void Selectable::Bind(Fields& f) { f("interactable", interactable); }

}  // namespace engine
