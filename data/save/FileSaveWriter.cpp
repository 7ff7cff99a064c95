#include "data/save/FileSaveWriter.h"

#include "data/save/SaveDataMapper.h"

namespace Quorvane {

bool FileSaveWriter::Write(const UserDataSystem& store) { return storage_->Write(SaveDataMapper::Build(store)); }

}  // namespace Quorvane
