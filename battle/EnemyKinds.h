#pragma once
// The three enemy kinds beside the plain melee enemy, for code that tells them apart.

#include "battle/ArangeHealEnemy.h"
#include "battle/DustUnitEnemy.h"
#include "battle/LongDistanceEnemy.h"
