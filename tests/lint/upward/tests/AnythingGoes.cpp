// Tests may include any library.
#include "app/GameApp.h"
#include "services/ShopSystem.h"
