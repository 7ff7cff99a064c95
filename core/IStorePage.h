#pragma once
// The app's listing in the store, opened by the forced-update popup.
//
// Neutral default: the page is not reachable from this build; that is logged and nothing opens.

namespace Quorvane {

class IStorePage {
 public:
  virtual ~IStorePage() = default;
  virtual void OpenStorePage() = 0;
};

}  // namespace Quorvane
