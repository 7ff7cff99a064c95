#pragma once
// The store's save writer over the save file. The buffer is built from the store on the caller's (main)
// thread; verifying it, keeping the previous good save as the fallback, writing, syncing and renaming run
// on the save writer's own thread, so the frame never waits for the disk. Saves land in the order they
// were asked for; a save asked for while an earlier one still waits to start replaces that one, so under
// a slow disk the newest state lands next instead of a queue of stale ones. Going away waits for the last
// save. Failures are logged by the storage ("Failed Save File  = ..."); the next save writes the whole
// state again.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "data/ISaveWriter.h"
#include "data/save/SaveFileStorage.h"
#include "engine/thread/BackgroundWriter.h"

namespace Quorvane {

class FileSaveWriter final : public ISaveWriter {
 public:
  explicit FileSaveWriter(std::shared_ptr<SaveFileStorage> storage) : storage_(std::move(storage)) {}

  bool Write(const UserDataSystem& store) override;
  void WaitForWrites() override { writer_.Flush(); }

 private:
  void WriteNewest();

  std::shared_ptr<SaveFileStorage> storage_;
  std::mutex mutex_;
  std::optional<std::vector<uint8_t>> newest_;         // built and not yet taken by the writer thread
  engine::BackgroundWriter writer_{"FileSaveWriter"};  // last: it finishes its writes before the rest goes
};

}  // namespace Quorvane
