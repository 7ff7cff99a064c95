// The renderer's global shader state belongs to its engine and gives back what was set.

#include <gtest/gtest.h>

#include "engine/objects/Engine.h"
#include "engine/render/ShaderGlobals.h"

namespace engine {
namespace {

TEST(ShaderGlobalsTest, KeywordsAndFloatsReadBackAndANewEngineStartsClean) {
  // The id is taken before an engine exists and is used with both engines below, so ids do not
  // belong to an engine.
  const int amount = ShaderGlobals::PropertyToID("_Amount");
  EXPECT_EQ(ShaderGlobals::PropertyToID("_Amount"), amount) << "one name, one id";
  EXPECT_NE(ShaderGlobals::PropertyToID("_Other"), amount);
  {
    // The inner scope destroys this engine before the second one is made.
    Engine engine;
    ShaderGlobals& globals = ShaderGlobals::Instance();
    // An unset float reads as 0, so HasGlobalFloat is the way to tell it from one set to 0.
    EXPECT_FALSE(globals.HasGlobalFloat(amount));
    EXPECT_EQ(globals.GetGlobalFloat(amount), 0.0f);
    globals.EnableKeyword("KEY_A");
    globals.EnableKeyword("KEY_A");
    globals.SetGlobalFloat(amount, 0.25f);
    EXPECT_TRUE(globals.IsKeywordEnabled("KEY_A"));
    EXPECT_FALSE(globals.IsKeywordEnabled("KEY_B"));
    EXPECT_EQ(globals.GetGlobalFloat(amount), 0.25f);
    globals.DisableKeyword("KEY_A");
    EXPECT_FALSE(globals.IsKeywordEnabled("KEY_A")) << "enabled twice, one disable turns it off";
    // Left on, together with the float at 0.25, so that the next engine has something it must not
    // inherit.
    globals.EnableKeyword("KEY_A");
  }
  Engine engine;
  EXPECT_FALSE(ShaderGlobals::Instance().IsKeywordEnabled("KEY_A"));
  EXPECT_FALSE(ShaderGlobals::Instance().HasGlobalFloat(amount));
}

}  // namespace
}  // namespace engine
