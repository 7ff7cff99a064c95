#pragma once
// Registers the battle view's components: the floating widgets, the boss bar, the scrolling texture, the
// battle camera and the bending switch.

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

void RegisterBattleViewComponents(engine::ComponentRegistry& registry);

}  // namespace Quorvane
