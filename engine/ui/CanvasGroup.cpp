/*
 * Combines the enabled groups from an object up to its root, and reports a group's enabling and
 * disabling so that the root canvas holding it collects its lists again.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

CanvasGroup::State CanvasGroup::Resolve(const GameObject* object) {
  State s;
  for (const GameObject* o = object; o != nullptr; o = o->parent()) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Clamping each alpha before the product keeps a group at 2 from brightening a faded one: 2
      // and 0.5 give 0.5.
      s.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
      s.interactable = s.interactable && g->interactable;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
  }
  return s;
}

void CanvasGroup::OnEnable() { CanvasRegistry::ReportContent(gameObject()); }
void CanvasGroup::OnDisable() { CanvasRegistry::ReportContent(gameObject()); }

void CanvasGroup::Bind(Fields& f) { f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts); }

}  // namespace engine
