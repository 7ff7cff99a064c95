#pragma once
// Planted faults for the layering check's own test: core reaching up into battle and into test code.

#include <vector>

#include "battle/Battle.h"
#include "core/Config.h"
#include "engine/log/Log.h"
#include "tests/support/Fake.h"
