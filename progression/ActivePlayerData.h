#pragma once
// How the root's service objects reach the player's records: through the game root's player-data
// store, looked up at every call, so a container switch or a load is seen at once and no service object
// keeps another. Without a root or a store (a system used outside the boot) it answers null and says so
// once per owner; the owner then gives its neutral answer.

#include <string>
#include <string_view>

namespace Quorvane {

class IUserDataMode;
class UserDataSystem;

class ActivePlayerData final {
 public:
  explicit ActivePlayerData(std::string_view owner) : owner_(owner) {}

  UserDataSystem* Store() const;
  // The store's active container; null without a store.
  IUserDataMode* Mode() const;

 private:
  std::string owner_;
  mutable bool reported_ = false;
};

}  // namespace Quorvane
