#pragma once
// Fills the player-data store from the save file at start-up. The reader refills the store's existing
// records and cells in place, so whatever watches them keeps watching the loaded values.

namespace Quorvane {

class UserDataSystem;

class ISaveReader {
 public:
  enum class Result {
    NoSave,      // nothing saved yet: a new player keeps the defaults
    Loaded,      // the store holds the saved state
    Unreadable,  // a save exists but could not be read: the store must not overwrite it
  };

  virtual ~ISaveReader() = default;
  virtual Result Read(UserDataSystem& store) = 0;
};

}  // namespace Quorvane
