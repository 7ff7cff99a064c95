#pragma once
// The store's save writer over the save file: builds the whole state into a new buffer and hands it to
// SaveFileStorage, which verifies it, keeps the previous good save as the fallback and replaces
// "Master.dat" atomically. Failures are logged by the storage; the next save writes the whole state again.

#include <memory>

#include "data/ISaveWriter.h"
#include "data/save/SaveFileStorage.h"

namespace Quorvane {

class FileSaveWriter final : public ISaveWriter {
 public:
  explicit FileSaveWriter(std::shared_ptr<SaveFileStorage> storage) : storage_(std::move(storage)) {}

  bool Write(const UserDataSystem& store) override;

 private:
  std::shared_ptr<SaveFileStorage> storage_;
};

}  // namespace Quorvane
