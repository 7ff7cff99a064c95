/*
 * Binds a row's key and language columns, and picks one language's text by using the enumeration
 * value as array index.
 */
#include "core/LocalizeData.h"

namespace Quorvane {

const std::string& LocalizeData::Text(Config::Language language) const {
  const auto index = static_cast<int32_t>(language);
  // Tested while still signed: as size_t a negative value would become a huge index.
  if (index < 0 || index >= Config::kLanguageCount) return texts[static_cast<size_t>(Config::Language::en)];
  return texts[static_cast<size_t>(index)];
}

void LocalizeData::Bind(TableColumns& c) {
  c("idx", idx);
  for (int i = 0; i < Config::kLanguageCount; ++i) {
    c(Config::NameOf(static_cast<Config::Language>(i)), texts[static_cast<size_t>(i)]);
  }
}

}  // namespace Quorvane
