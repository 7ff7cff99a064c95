#pragma once
// Store purchasing on the root object (InAppPurchaseManager), started by the boot.
//
// Neutral default: nothing is initialised for purchases.

namespace engine {
class GameObject;
}

namespace Quorvane {

class IPurchaseManager {
 public:
  virtual ~IPurchaseManager() = default;
  virtual void Init(engine::GameObject* root) = 0;
};

}  // namespace Quorvane
