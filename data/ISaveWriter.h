#pragma once
// Writes the player-data store to the save file. The store decides when (deferred or immediate saves and
// the save gate); the writer only turns the store into bytes on disk. A writer may take the bytes now and
// put them on disk later, on a thread of its own, as long as saves land in the order they were asked for.

namespace Quorvane {

class UserDataSystem;

class ISaveWriter {
 public:
  virtual ~ISaveWriter() = default;
  // False when the save could not be taken; the writer logs why. A writer that writes later logs its own
  // failures then, and the next save writes the whole state again.
  virtual bool Write(const UserDataSystem& store) = 0;
  // Blocks until every save taken so far is on disk or has failed.
  virtual void WaitForWrites() {}
};

}  // namespace Quorvane
