#pragma once
// One local reminder: 1 the offline reward, 2 the free gems; other ids are not scheduled.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct LocalPushData {
  int32_t idx = 0;    // which reminder: 1 offline reward, 2 free gems
  std::string title;  // text key of the title
  std::string desc;   // text key of the text (the offline one takes the reward as {0})

  void Bind(TableColumns& c) { c("idx", idx, AtLeast(1))("title", title)("desc", desc); }
};

}  // namespace Quorvane
