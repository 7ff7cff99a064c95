/*
 * Sends the event without parameters, before the base class hides the popup.
 */
#include "bag/PopupTutorialInGameMerge.h"

#include "core/RootAnalytics.h"

namespace Quorvane {

void PopupTutorialInGameMerge::Hide() {
  SendRootEvent("m_start", {});
  UIBase::Hide();
}

}  // namespace Quorvane
