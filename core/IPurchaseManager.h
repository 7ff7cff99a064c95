#pragma once
// Store purchasing on the root object (InAppPurchaseManager), started by the boot, and the restore of the
// player's purchases, reported on the main thread.
//
// Neutral default: nothing is initialised for purchases; a restore asks the platform store directly, so
// it fails while that store is not initialised (or there is no platform).

#include <functional>

namespace engine {
class GameObject;
}

namespace Quorvane {

class IPurchaseManager {
 public:
  virtual ~IPurchaseManager() = default;
  enum class Result : int { Failed = 0, Success = 1 };

  virtual void Init(engine::GameObject* root) = 0;
  virtual void RestorePurchase(std::function<void(Result)> onDone) = 0;
};

}  // namespace Quorvane
