#pragma once
// Hands the rest of the game what this library builds: the root's WeaponSystem and the bag's component
// types (the board, its tiles, the pieces, the tray, the bag screen and its widgets, the wave shop, the
// stat sheet, the money shortfall popup and the run's popups, whose screens the catalog does not mark plain)
// and the bag screens the battle, the run and the run snapshot reach (IBagScreens, IRunBagScreen,
// IBagSnapshotSource). The app keeps one for its whole run, made before the first frame after the core's
// registrations; its end withdraws the bag screens it registered.

#include <memory>

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

class BagScreens;

class BagRegistration final {
 public:
  BagRegistration();
  ~BagRegistration();
  BagRegistration(const BagRegistration&) = delete;
  BagRegistration& operator=(const BagRegistration&) = delete;

 private:
  std::unique_ptr<BagScreens> screens_;
};

void RegisterBagComponents(engine::ComponentRegistry& registry);

}  // namespace Quorvane
