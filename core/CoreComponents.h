#pragma once
// Registration of the core library's component types, so templates can name them.

namespace engine {
class ComponentRegistry;
}

namespace Quorvane {

void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace Quorvane
