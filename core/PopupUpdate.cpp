/*
 * Connects the update popup's buttons to the store page service and to the action given to Init.
 */
#include "core/PopupUpdate.h"

#include "core/RootServices.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvane {

void PopupUpdate::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("hideBtn", hideBtn)("updateBtn", updateBtn)("gemText", gemText);
}

void PopupUpdate::OnCreated() {
  if (closeBtn) closeBtn->onClick.AddListener([this] { OnClickHide(); });
  if (hideBtn) hideBtn->onClick.AddListener([this] { OnClickHide(); });
  if (updateBtn) updateBtn->onClick.AddListener([this] { GoUpdate(); });
}

void PopupUpdate::GoUpdate() { RootServices::Get().Service<IStorePage>().OpenStorePage(); }

void PopupUpdate::OnClickHide() {
  // Hide comes first, so the action runs once the popup has been told to close.
  Hide();
  if (action) {
    // Runs a copy, so the action may call Init again.
    auto run = action;
    run(true);
  }
}

}  // namespace Quorvane
