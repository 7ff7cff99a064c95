#pragma once
// The popups a tap on a piece opens: the weapon information and, for an ad piece, the popup that unlocks
// it by an ad; and the first run's merge tutorial.

#include "bag/PopupAddItem.h"
#include "bag/PopupTutorialInGameMerge.h"
#include "bag/PopupWeaponInfo.h"
