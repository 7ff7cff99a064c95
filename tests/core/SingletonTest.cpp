/*
 * Exercises the component singleton through one small subclass, TestRoot, whose instance lives on
 * a game object. Instance finds or creates it, GetInstance just looks, SetInstance registers one
 * by hand and Destroy forgets it. The registration is reached through static calls and so can
 * outlast an engine, which is why the tests build their engines locally and the last one runs two
 * in a row.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/assets/SceneManager.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

class TestRoot final : public Singleton<TestRoot> {
 public:
  int value = 0;
};

class SingletonInstance : public ::testing::Test {
 protected:
  void SetUp() override { dir.Write("scenes/Battle.json", R"({"objects": [{"name": "Stage"}]})"); }
  // Gives up after five frames, so a load that never ends fails the caller's next assertion
  // instead of hanging the run.
  void StepUntilLoaded(engine::Engine& e) {
    for (int i = 0; i < 5 && e.scenes().loading(); ++i) e.StepFrame(1.0 / 60.0);
  }

  engine::test::TempDir dir;
};

TEST_F(SingletonInstance, IsCreatedOnDemandUnderItsTypeNameAndSurvivesASceneLoad) {
  engine::Engine e(engine::EngineOptions{dir.str(), 1});
  EXPECT_EQ(TestRoot::GetInstance(), nullptr) << "GetInstance never creates";
  TestRoot* root = TestRoot::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->name(), "TestRoot");
  EXPECT_EQ(TestRoot::Instance(), root);
  EXPECT_EQ(TestRoot::GetInstance(), root);

  e.scenes().LoadSceneAsync("Battle", engine::LoadSceneMode::Single);
  StepUntilLoaded(e);
  ASSERT_NE(engine::GameObject::FindByName("Stage"), nullptr);
  EXPECT_EQ(TestRoot::GetInstance(), root) << "the root object is kept across scene loads";
  EXPECT_EQ(engine::GameObject::FindByName("TestRoot"), root->gameObject());
}

TEST_F(SingletonInstance, FindsAnExistingObjectOfItsNameBeforeCreatingOne) {
  engine::Engine e(engine::EngineOptions{dir.str(), 0});
  engine::GameObject* authored = engine::GameObject::Create("TestRoot");
  auto* component = authored->AddComponent<TestRoot>();
  // Marks the authored component: a second one made by Instance would show 0 here.
  component->value = 7;
  EXPECT_EQ(TestRoot::Instance(), component);
  EXPECT_EQ(TestRoot::Instance()->value, 7);
}

TEST_F(SingletonInstance, SetInstanceRegistersAndDestroyForgets) {
  engine::Engine e(engine::EngineOptions{dir.str(), 0});
  auto* made = engine::GameObject::Create("SomethingElse")->AddComponent<TestRoot>();
  TestRoot::SetInstance(made);
  EXPECT_EQ(TestRoot::Instance(), made) << "a registered instance is used whatever its object is called";

  // The component goes with its object, so made can't be used after the step; the Ref stays usable
  // and tests false once the object is gone.
  engine::Ref<engine::GameObject> object = made->gameObject();
  TestRoot::Destroy();
  EXPECT_EQ(TestRoot::GetInstance(), nullptr);
  e.StepFrame(1.0 / 60.0);
  EXPECT_FALSE(object) << "its object is destroyed";
}

TEST_F(SingletonInstance, AnInstanceFromAFinishedEngineIsNotHandedOut) {
  {
    engine::Engine first(engine::EngineOptions{dir.str(), 0});
    ASSERT_NE(TestRoot::Instance(), nullptr);
  }
  engine::Engine second(engine::EngineOptions{dir.str(), 0});
  EXPECT_EQ(TestRoot::GetInstance(), nullptr);
  TestRoot* fresh = TestRoot::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->scene(), second.scenes().dontDestroyOnLoadScene());
}

}  // namespace
}  // namespace Quorvane
