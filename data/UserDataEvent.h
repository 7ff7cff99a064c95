#pragma once
// The event container: the same progress as the main container for the event play mode, kept in memory
// only and never written to the save file.

#include "data/UserDataMain.h"

namespace Quorvane {

class UserDataEvent final : public UserDataMain {
 public:
  using UserDataMain::UserDataMain;
};

}  // namespace Quorvane
