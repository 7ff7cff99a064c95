/*
 * Walks one name through the component registry: registered, refused to a second class, replaced,
 * withdrawn and free again. After each step it checks both directions, from name to class through
 * Create and from class to name through NameOf. The steps build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

class FirstDial final : public Component {};
class SecondDial final : public Component {};
class ThirdDial final : public Component {};

TEST(ComponentRegistryTest, ANameHoldsOneClassUntilItIsReplacedExplicitly) {
  Engine engine;
  ComponentRegistry& registry = ComponentRegistry::Instance();
  LogCapture log;
  EXPECT_TRUE(registry.Register<FirstDial>("RegistryTestDial"));
  EXPECT_TRUE(registry.Register<FirstDial>("RegistryTestDial")) << "the same class again changes nothing";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  EXPECT_FALSE(registry.Register<SecondDial>("RegistryTestDial"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'RegistryTestDial' is FirstDial already"));
  GameObject* object = GameObject::Create("Dial");
  EXPECT_NE(dynamic_cast<FirstDial*>(registry.Create("RegistryTestDial", object)), nullptr)
      << "the refused class does not win";
  // A class that holds no name is reported by its own class name, which shows that the refusal
  // left no trace in this direction either.
  EXPECT_EQ(registry.NameOf(typeid(SecondDial)), "SecondDial") << "and takes no name";

  log.Clear();
  registry.Replace<ThirdDial>("RegistryTestDial");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_NE(dynamic_cast<ThirdDial*>(registry.Create("RegistryTestDial", object)), nullptr);
  EXPECT_EQ(registry.NameOf(typeid(ThirdDial)), "RegistryTestDial");
  EXPECT_EQ(registry.NameOf(typeid(FirstDial)), "FirstDial") << "the replaced class gives up the name";

  registry.Withdraw("RegistryTestDial");
  EXPECT_FALSE(registry.Has("RegistryTestDial"));
  EXPECT_EQ(registry.NameOf(typeid(ThirdDial)), "ThirdDial");
  EXPECT_TRUE(registry.Register<SecondDial>("RegistryTestDial")) << "a withdrawn name is free again";
  // The registry is one instance shared by the process, so the name is given back for whatever
  // test runs next.
  registry.Withdraw("RegistryTestDial");
}

}  // namespace
}  // namespace engine
