#include "data/save/FileSaveWriter.h"

#include "data/save/SaveDataMapper.h"

namespace Quorvane {

bool FileSaveWriter::Write(const UserDataSystem& store) {
  std::vector<uint8_t> buffer = SaveDataMapper::Build(store);
  {
    std::lock_guard lock(mutex_);
    const bool jobWaiting = newest_.has_value();
    newest_ = std::move(buffer);
    // The job already queued has not taken its buffer yet: it writes this newer one instead.
    if (jobWaiting) return true;
  }
  writer_.Post([this] { WriteNewest(); });
  return true;
}

void FileSaveWriter::WriteNewest() {
  std::vector<uint8_t> buffer;
  {
    std::lock_guard lock(mutex_);
    if (!newest_) return;
    buffer = std::move(*newest_);
    newest_.reset();
  }
  storage_->Write(buffer);
}

}  // namespace Quorvane
