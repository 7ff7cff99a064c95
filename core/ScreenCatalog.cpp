#include "core/ScreenCatalog.h"

#include <string>
#include <utility>

#include "core/PlainFloatingWidget.h"
#include "core/PlainScreen.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

namespace {

// The index picks the class, so it must be a template argument rather than a loop variable. Entry
// 0, HUDTotal, has `plain` false and is passed over.
template <std::size_t... I>
void RegisterScreens(engine::ComponentRegistry& registry, std::index_sequence<I...>) {
  ((ScreenCatalog::Screens[I].plain
        ? static_cast<void>(registry.Register<PlainScreen<I>>(std::string(ScreenCatalog::Screens[I].name)))
        : void()),
   ...);
}

template <std::size_t... I>
void RegisterWidgets(engine::ComponentRegistry& registry, std::index_sequence<I...>) {
  ((ScreenCatalog::FloatingWidgets[I].plain ? static_cast<void>(registry.Register<PlainFloatingWidget<I>>(
                                                  std::string(ScreenCatalog::FloatingWidgets[I].name)))
                                            : void()),
   ...);
}

}  // namespace

void ScreenCatalog::RegisterPlainClasses(engine::ComponentRegistry& registry) {
  RegisterScreens(registry, std::make_index_sequence<Screens.size()>());
  RegisterWidgets(registry, std::make_index_sequence<FloatingWidgets.size()>());
}

}  // namespace Quorvane
