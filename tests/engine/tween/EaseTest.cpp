/*
 * Checks the easing functions, their names, and the codecs that read an ease or a curve from JSON.
 * A parameterised suite runs the endpoint and name checks over the values from AllEases, and plain
 * tests pin the symmetry of the families and some typical shapes. The codec tests check both what
 * is read and that a refused value leaves its target unchanged. No engine is started, because
 * evaluating and reading work on plain values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Casting 0 to kEaseCount - 1 relies on the enum being contiguous from zero with kEaseCount as its
// size. A new ease inside that range is then tested without touching this list.
std::vector<Ease> AllEases() {
  std::vector<Ease> all;
  for (int i = 0; i < kEaseCount; ++i) all.push_back(static_cast<Ease>(i));
  return all;
}

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroAndEndsExactlyAtOne) {
  const Ease ease = GetParam();
  EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << EaseName(ease);
  EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << EaseName(ease);
  // Out-of-range progress holds at the ends instead of running off the curve.
  EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << EaseName(ease);
  EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << EaseName(ease);
}

TEST_P(EveryEase, NameRoundTrips) {
  const Ease ease = GetParam();
  ASSERT_TRUE(EaseFromName(EaseName(ease)).has_value());
  EXPECT_EQ(*EaseFromName(EaseName(ease)), ease);
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(AllEases()),
                         [](const auto& caseInfo) { return std::string(EaseName(caseInfo.param)); });

// Each family's In, Out and InOut in that order, so a swapped mapping shows as a broken mirror.
TEST(EaseFamilies, InIsOutMirroredAndInOutPassesTheMiddle) {
  // Values 1 to 30 form ten groups of three and 0 belongs to none. Family 1, for example, is 4, 5,
  // 6, and 5 is OutQuad.
  for (int family = 0; family < 10; ++family) {
    const auto in = static_cast<Ease>(1 + family * 3);
    const auto out = static_cast<Ease>(2 + family * 3);
    const auto inOut = static_cast<Ease>(3 + family * 3);
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
      EXPECT_NEAR(EvaluateEase(in, t), 1 - EvaluateEase(out, 1 - t), 1e-4) << EaseName(in) << " at " << t;
    }
    EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, 1e-4) << EaseName(inOut);
  }
}

TEST(EaseFamilies, CharacteristicShapes) {
  EXPECT_NEAR(EvaluateEase(Ease::Linear, 0.3f), 0.3f, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::InQuad, 0.5f), 0.25f, 1e-6);
  EXPECT_NEAR(EvaluateEase(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f) << "back eases pull back before going";
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f) << "back eases overshoot the end";
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.2f), 1.0f) << "elastic eases swing past the end";
  // Adding 0.05f rounds a little each step, hence the small allowance on the upper bound.
  for (float t = 0; t <= 1; t += 0.05f) {
    EXPECT_GE(EvaluateEase(Ease::OutBounce, t), 0.0f);
    EXPECT_LE(EvaluateEase(Ease::OutBounce, t), 1.0f + 1e-6f);
  }
}

TEST(EaseCodec, ReadsNamesAndNumbersAndRefusesOthers) {
  LoadContext context;
  std::string error;
  Ease ease = Ease::Linear;
  EXPECT_TRUE(FieldCodec<Ease>::Read("OutExpo", ease, context, error));
  EXPECT_EQ(ease, Ease::OutExpo);
  EXPECT_TRUE(FieldCodec<Ease>::Read(5, ease, context, error));
  EXPECT_EQ(ease, Ease::OutQuad);
  EXPECT_FALSE(FieldCodec<Ease>::Read("OutWobble", ease, context, error));
  EXPECT_NE(error.find("OutWobble"), std::string::npos);
  // kEaseCount is the first number past the last ease, so this pins the upper limit of the range
  // check.
  EXPECT_FALSE(FieldCodec<Ease>::Read(kEaseCount, ease, context, error));
  EXPECT_FALSE(FieldCodec<Ease>::Read(1.5, ease, context, error));
  EXPECT_EQ(ease, Ease::OutQuad) << "a refused value leaves the field as it was";
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsPastTheEnds) {
  // Each key is a time and a value. At 0.25 the curve is half-way from 0 to 1, giving 0.5, and at
  // 0.75 half-way from 1 to 0.5, giving 0.75.
  AnimationCurve curve({{0, 0}, {0.5f, 1}, {1, 0.5f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, CodecReadsKeyPairsAndRefusesBadOnes) {
  LoadContext context;
  std::string error;
  AnimationCurve curve;
  ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse("[[0,0],[1,2]]"), curve, context, error));
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);

  // In order: an object instead of a list, a key with one number, a time that is text, and times
  // that run backwards.
  for (const char* bad : {"{\"a\":1}", "[[0,0],[1]]", "[[0,0],[\"x\",1]]", "[[1,0],[0,1]]"}) {
    // The single key holds 7, which no bad input contains, so a partly applied read would show.
    AnimationCurve untouched({{0, 7}});
    EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse(bad), untouched, context, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_FLOAT_EQ(untouched.Evaluate(0), 7.0f) << bad;
  }
}

}  // namespace
}  // namespace engine
