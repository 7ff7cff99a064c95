/*
 * Takes one figure through a skin choice, a timed animation and a reset, and checks that a refused
 * skin or a reset leaves the earlier choice in place.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonFigure.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

TEST(SkeletonFigureTest, KeepsItsSkinAndAnimationAndResetsToTheSetupPose) {
  Engine engine;
  LogCapture capture;
  SkeletonFigure* figure = GameObject::Create("Stage")->AddComponent<SkeletonFigure>();
  figure->skins = {"desert", "snow"};
  EXPECT_TRUE(figure->SetSkin("snow"));
  EXPECT_FALSE(figure->SetSkin("jungle"));
  EXPECT_EQ(figure->skin(), "snow") << "an unknown skin keeps the one shown";
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no skin 'jungle'"));

  EXPECT_TRUE(figure->SetAnimationName("idle"));
  figure->loop = true;
  // Four steps of 0.25 s add up to 1.0 s without rounding, because 0.25 has an exact binary form.
  for (int i = 0; i < 4; ++i) engine.StepFrame(0.25);
  EXPECT_FLOAT_EQ(figure->animationTime(), 1.0f);
  figure->SetToSetupPose();
  EXPECT_FLOAT_EQ(figure->animationTime(), 0.0f);
  EXPECT_EQ(figure->AnimationName(), "idle") << "the set-up pose keeps the animation";
}

}  // namespace
}  // namespace engine
