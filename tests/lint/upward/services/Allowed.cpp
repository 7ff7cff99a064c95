// Every include here goes down the stack or to a third-party header, so the check accepts this file.
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "data/UserDataMain.h"
#include "platform/Ads.h"
