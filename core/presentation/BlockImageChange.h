#pragma once
// Marks an image that the art tools leave alone; it does nothing in play. Registered so the templates that
// carry it load.

#include "engine/objects/Component.h"

namespace Quorvane {

class BlockImageChange final : public engine::Component {};

}  // namespace Quorvane
