/*
 * Registers one PlainEffect<index> class for each catalog entry marked plain, expanding the
 * constexpr table into a run of Register calls in table order.
 */
#include "core/EffectCatalog.h"

#include <string>
#include <utility>

#include "core/PlainEffect.h"
#include "engine/objects/ComponentRegistry.h"

namespace Quorvane {

namespace {

// Index 6, "HealEffect", registers PlainEffect<6>; index 0 is not plain and registers nothing.
template <std::size_t... I>
void RegisterEffects(engine::ComponentRegistry& registry, std::index_sequence<I...>) {
  ((EffectCatalog::Effects[I].plain
        ? static_cast<void>(registry.Register<PlainEffect<I>>(std::string(EffectCatalog::Effects[I].name)))
        : void()),
   ...);
}

}  // namespace

void EffectCatalog::RegisterPlainClasses(engine::ComponentRegistry& registry) {
  RegisterEffects(registry, std::make_index_sequence<Effects.size()>());
}

}  // namespace Quorvane
