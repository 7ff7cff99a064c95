#include "data/save/FileSaveReader.h"

#include "data/ISaveReader.h"
#include "data/UserDataSystem.h"
#include "data/save/SaveDataMapper.h"
#include "engine/log/Log.h"

namespace Quorvane {

ISaveReader::Result FileSaveReader::Read(UserDataSystem& store) {
  // The load runs once at start-up, before anything has touched the containers, so a cloud copy is filled
  // into containers that are still new ones; a candidate the mapping refuses leaves them new.
  lastLoad_ = storage_->LoadAtStartup(
      [&store](const Data::UserData& root, SaveFileStorage::Source) { return SaveDataMapper::Fill(store, root); });
  if (lastLoad_.gateClosed) return Result::Unreadable;
  if (lastLoad_.source == SaveFileStorage::Source::None) return Result::NoSave;
  if (lastLoad_.mustRewriteAtOnce) {
    engine::Log::Info("FileSaveReader: a copy of the save was adopted; writing it as the save now");
    store.Save(true);
  }
  return Result::Loaded;
}

}  // namespace Quorvane
