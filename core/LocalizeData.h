#pragma once
// One row of the Localize table: a text key and the text in every language, one column per language
// named like its Config::Language member ("ko", "en", "ja" ...).

#include <array>
#include <string>

#include "core/Config.h"
#include "core/TableColumns.h"

namespace Quorvane {

struct LocalizeData {
  std::string idx;
  std::array<std::string, Config::kLanguageCount> texts;  // by Config::Language value

  // The cell of language; en for a value outside the enumeration. An empty cell is an empty text.
  const std::string& Text(Config::Language language) const;

  void Bind(TableColumns& c);
};

}  // namespace Quorvane
