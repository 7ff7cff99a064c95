/*
 * Writes one info line with the object's name at each enable and disable, and changes nothing
 * else.
 */
#include "core/presentation/ObjectActiveFollowComponent.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Quorvane {

void ObjectActiveFollowComponent::OnEnable() { engine::Log::Info("{} is active true", gameObject()->name()); }

void ObjectActiveFollowComponent::OnDisable() { engine::Log::Info("{} is active false", gameObject()->name()); }

}  // namespace Quorvane
