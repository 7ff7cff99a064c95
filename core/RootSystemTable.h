#pragma once
// The game root's service objects, one entry each in creation order, with the parts of the root's boot and
// frame each takes part in. The whole game's table is written once, where every library is seen, and handed
// to the root through RootServices before the root is made; without one the root makes the core's own
// systems. Each entry's object comes from the factory its library registered under the entry's name; an
// entry without a factory stops the boot, naming it.

#include <string>
#include <type_traits>
#include <vector>

#include "core/RootSystem.h"

namespace Quorvane {

struct RootSystemEntry {
  static constexpr int kNone = -1;

  std::string name;
  int initialize = kNone;     // its place among the boot's Initialize calls (InitSystem)
  int oneSecond = kNone;      // its place in the one-second tick
  bool everyFrame = false;    // Update each frame before the tick, in table order
  bool afterTheTick = false;  // Update each frame after the tick and the time count

  // The entry of service class T under its name.
  template <class T>
  static RootSystemEntry Of(std::string name) {
    static_assert(std::is_base_of_v<RootSystem, T> && std::is_final_v<T>, "a root system is a final RootSystem");
    return Named(std::move(name));
  }
  // An entry by name only: for tests that stand in for a class.
  static RootSystemEntry Named(std::string name) {
    RootSystemEntry entry;
    entry.name = std::move(name);
    return entry;
  }
  RootSystemEntry& Initialize(int place) {
    initialize = place;
    return *this;
  }
  RootSystemEntry& OneSecond(int place) {
    oneSecond = place;
    return *this;
  }
  RootSystemEntry& EveryFrame() {
    everyFrame = true;
    return *this;
  }
  RootSystemEntry& AfterTheTick() {
    afterTheTick = true;
    return *this;
  }
};

using RootSystemTable = std::vector<RootSystemEntry>;

// The core's own systems, in the order the whole game's table has them: what a root made without a
// handed table holds.
const RootSystemTable& CoreRootSystems();

}  // namespace Quorvane
