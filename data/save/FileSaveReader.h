#pragma once
// The store's save reader over the save file: runs the start-up load of SaveFileStorage (cloud copy,
// "Master.dat", the fallback copy) with the store's mapping as the judge of each verified buffer; the
// mapping takes a buffer whole or not at all, so a refused candidate leaves nothing in the store. When a
// cloud or fallback copy was adopted it saves at once through the store, so the next write to disk puts
// the adopted state in "Master.dat" before any other. A save that exists but could not be taken is
// reported Unreadable, which keeps the store's save gate closed for the session.

#include <memory>

#include "data/ISaveReader.h"
#include "data/save/SaveFileStorage.h"

namespace Quorvane {

class FileSaveReader final : public ISaveReader {
 public:
  explicit FileSaveReader(std::shared_ptr<SaveFileStorage> storage) : storage_(std::move(storage)) {}

  Result Read(UserDataSystem& store) override;

  // The last load's outcome; its buffer is the save the store was filled from.
  const SaveFileStorage::LoadResult& lastLoad() const { return lastLoad_; }

 private:
  std::shared_ptr<SaveFileStorage> storage_;
  SaveFileStorage::LoadResult lastLoad_;
};

}  // namespace Quorvane
