#pragma once
// Registration of the presentation components that templates carry (tweens, sprite frames, layouts,
// switches, relays, sound triggers, localised texts), so templates can name them.

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace Quorvane
