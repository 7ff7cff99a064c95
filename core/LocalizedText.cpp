#include "core/LocalizedText.h"

#include "core/Localize.h"
#include "core/LocalizeExtention.h"
#include "core/Tables.h"

namespace Quorvane {

std::string LocalizedText(std::string_view key) {
  const Tables* tables = Tables::Instance();
  return LocalizeExtention::GetString(tables != nullptr ? tables->GetTable<Localize>() : nullptr, key);
}

}  // namespace Quorvane
