#pragma once
// The table of player-visible texts: text key to one text per language. Read through LocalizeExtention.

#include <string>

#include "core/LocalizeData.h"
#include "core/Table.h"

namespace Quorvane {

class Localize final : public Table<LocalizeData, std::string> {
 public:
  Localize() : Table("idx") {}
};

}  // namespace Quorvane
