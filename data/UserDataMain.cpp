#include "data/UserDataMain.h"

namespace Quorvane {

UserDataMain::UserDataMain(UserDataSystem* owner) : stageData_(owner), inGameData_(owner) {}

}  // namespace Quorvane
