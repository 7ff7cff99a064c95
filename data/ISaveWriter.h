#pragma once
// Writes the player-data store to the save file. The store decides when (deferred or immediate saves and
// the save gate); the writer only turns the store into bytes on disk and reports whether that worked.

namespace Quorvane {

class UserDataSystem;

class ISaveWriter {
 public:
  virtual ~ISaveWriter() = default;
  // False when the file could not be written; the writer logs why.
  virtual bool Write(const UserDataSystem& store) = 0;
};

}  // namespace Quorvane
