#pragma once
// A marker of the stat sheet's food area; it does nothing.

#include "engine/objects/Component.h"

namespace Quorvane {

class StateFoodComponent final : public engine::Component {};

}  // namespace Quorvane
