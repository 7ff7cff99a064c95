/*
 * Links the bag to the player stats and the stats to the foods of the same container, by address.
 */
#include "data/UserDataMain.h"

namespace Quorvane {

UserDataMain::UserDataMain(UserDataSystem* owner) : stageData_(owner), inGameData_(owner) {
  bagData_.stats = &inGamePlayerData_;
  inGamePlayerData_.foods = &foodDataGroup_;
}

}  // namespace Quorvane
