#pragma once
// Planted faults for the layering check's own test: progression reaching up into battle and bag, beside
// includes of data and core that it may make.

#include "bag/MergeTileGroup.h"
#include "battle/InGameSystem.h"
#include "core/RootSystemOf.h"
#include "data/UserDataSystem.h"
#include "progression/CardSystem.h"
