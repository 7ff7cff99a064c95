/*
 * Checks the readable names made from C++ types, both with and without namespaces, and the
 * registry's use of them for components without a registered name.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/TypeName.h"

namespace outer::inner {
struct Item {};
// As an argument of itself by way of Item, it puts "::" inside the angle brackets. Cutting at the
// last "::" of the whole name would leave just "Item>".
template <class T>
struct Holder {};
}  // namespace outer::inner

struct GlobalItem {};

namespace engine {
namespace {

// Kept out of the registry, so NameOf has to fall back to the class name.
class UnregisteredPart final : public Component {};

TEST(TypeName, NamesDropTheNamespacesButKeepThoseOfTemplateArguments) {
  struct Case {
    std::type_index type;
    const char* qualified;
    const char* simple;
  };
  const Case cases[] = {
      {typeid(outer::inner::Item), "outer::inner::Item", "Item"},
      {typeid(GlobalItem), "GlobalItem", "GlobalItem"},
      {typeid(outer::inner::Holder<outer::inner::Item>), "outer::inner::Holder<outer::inner::Item>",
       "Holder<outer::inner::Item>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QualifiedTypeName(c.type), c.qualified);
    EXPECT_EQ(SimpleTypeName(c.type), c.simple);
  }
  EXPECT_EQ(SimpleTypeName<outer::inner::Item>(), "Item");
  EXPECT_EQ(ComponentRegistry::Instance().NameOf(typeid(UnregisteredPart)), "UnregisteredPart")
      << "an unregistered component reads as its class name in messages";
}

}  // namespace
}  // namespace engine
