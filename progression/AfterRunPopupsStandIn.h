#pragma once
// The store-review and package-offer popups while their library is not built: each opens its plain
// template, and its close runs the caller's onClose.

#include "progression/IAfterRunPopups.h"

namespace Quorvane {

class AfterRunPopupsStandIn final : public IAfterRunPopups {
 public:
  void OpenReview(std::function<void()> onClose) override;
  void OpenPackage(PackagePopup popup, std::function<void()> onClose) override;
};

}  // namespace Quorvane
