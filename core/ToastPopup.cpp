#include "core/ToastPopup.h"

#include "engine/ui/Canvas.h"

namespace Quorvane {

void ToastPopup::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("RewardType", RewardType)("RewardIdx", RewardIdx)("RewardCount", RewardCount);
}

void ToastPopup::CustomSortingOrder() {
  if (engine::Canvas* own = canvas()) own->sortingOrder = kToastSortingOrder;
}

void ToastPopup::OnHideAfter() {
  UIBase::OnHideAfter();
  // The animator hid the toast, not UIBase::Hide, so the manager's close handling has not run yet.
  RunOnce(OnUIHide);
}

}  // namespace Quorvane
