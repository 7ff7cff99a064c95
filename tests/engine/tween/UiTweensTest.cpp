/*
 * Checks the fade, colour and anchored-move shortcuts for UI components and sprites in a running
 * engine. The fade table adds a different component in each case and hands back a tween with a
 * function that reads its alpha, so one test body serves them all. The fixture tests cover
 * whole-colour blends, moves along one axis, removal of the component during a fade, and null
 * targets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The components share no common type here, so each case hides its own behind a function that
// returns the alpha as a float.
struct FadeCase {
  const char* name;
  // Adds the faded component to the object and returns its tween and a reader of its alpha.
  std::function<std::pair<Tween, std::function<float()>>(GameObject*)> start;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeTargets : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeTargets, FadeOnlyTheAlpha) {
  Engine engine;
  GameObject* o = GameObject::Create("Thing");
  auto [tween, alpha] = GetParam().start(o);
  // Set through the returned handle before the first frame, so the whole fade is linear and the
  // half-way value can be worked out.
  tween.SetEase(Ease::Linear);
  for (int i = 0; i < 3; ++i) engine.StepFrame(0.1);
  // After 0.3 of 0.5 s the fade is 0.6 done. From 1 to 0.25 is a drop of 0.75, so alpha is 1 -
  // 0.45 = 0.55.
  EXPECT_NEAR(alpha(), 1 - 0.75f * 0.6f, 1e-4);
  for (int i = 0; i < 3; ++i) engine.StepFrame(0.1);
  EXPECT_FLOAT_EQ(alpha(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, FadeTargets,
    ::testing::Values(
        FadeCase{"Image",
                 [](GameObject* o) {
                   Image* i = o->AddComponent<Image>();
                   i->color = {0.2f, 0.4f, 0.6f, 1};
                   return std::pair{FadeTo(i, 0.25f, 0.5f), std::function<float()>([i] {
                                      // The check sits in the reader, so the red channel is
                                      // compared both during the fade and after it.
                                      EXPECT_EQ(i->color.r, 0.2f) << "the colour stays";
                                      return i->color.a;
                                    })};
                 }},
        FadeCase{
            "Text",
            [](GameObject* o) {
              // No colour is set here or in the two cases below, so the expected values rely on
              // these components starting with alpha 1.
              Text* text = o->AddComponent<Text>();
              return std::pair{FadeTo(text, 0.25f, 0.5f), std::function<float()>([text] { return text->color.a; })};
            }},
        FadeCase{"CanvasGroup",
                 [](GameObject* o) {
                   CanvasGroup* g = o->AddComponent<CanvasGroup>();
                   return std::pair{FadeTo(g, 0.25f, 0.5f), std::function<float()>([g] { return g->alpha; })};
                 }},
        FadeCase{"Sprite",
                 [](GameObject* o) {
                   SpriteRenderer* s = o->AddComponent<SpriteRenderer>();
                   return std::pair{FadeTo(s, 0.25f, 0.5f), std::function<float()>([s] { return s->color.a; })};
                 }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class UiTweenFixture : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.1);
  }
  Engine engine;
};

TEST_F(UiTweenFixture, ColoursBlendEveryChannel) {
  Image* image = GameObject::Create("Icon")->AddComponent<Image>();
  SpriteRenderer* ground = GameObject::Create("Ground")->AddComponent<SpriteRenderer>();
  ColorTo(image, {0, 0, 0, 0}, 0.5f).SetEase(Ease::Linear);
  ColorTo(ground, {1, 0, 0, 0.5f}, 0.5f).SetEase(Ease::Linear);
  ground->color = {0, 0, 1, 1};  // the start is read on the first frame, not at creation
  Frames(5);
  // Five frames are the full 0.5 s. The comparison is exact on all four channels because the end
  // value must be reached without rounding.
  EXPECT_EQ(image->color, (Color{0, 0, 0, 0}));
  EXPECT_EQ(ground->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(UiTweenFixture, AnchoredMovesLeaveTheOtherAxis) {
  GameObject* panel = GameObject::Create("Panel");
  RectTransform* rect = panel->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({10, -227});
  AnchoredMoveYTo(rect, 100, 0.5f);
  // Each move is run to its end before the next begins, so every check starts from settled values
  // and two moves never write the position together.
  Frames(5);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{10, 100}));
  AnchoredMoveXTo(rect, -40, 0.5f);
  Frames(5);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{-40, 100}));
  AnchoredMoveTo(rect, {1, 2}, 0.5f);
  Frames(5);
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{1, 2}));
}

TEST_F(UiTweenFixture, AFadeStopsWhenItsComponentIsRemovedAndNullTargetsAreRefused) {
  GameObject* o = GameObject::Create("Icon");
  Image* image = o->AddComponent<Image>();
  Tween fade = FadeTo(image, 0, 1);
  Frames(2);
  // Only the component is destroyed and its object lives on, so the tween must follow the
  // component itself.
  Object::Destroy(image);
  Frames(10);  // the setter would write into the destroyed image
  EXPECT_FALSE(fade.IsActive());

  // Created after the first half of the test, so the count below covers just the two refused
  // calls, one warning each.
  LogCapture capture;
  // The cast chooses the overload, since a bare nullptr would match several component types.
  EXPECT_FALSE(FadeTo(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
  EXPECT_FALSE(ColorTo(static_cast<SpriteRenderer*>(nullptr), Color::Black(), 1).IsActive());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace engine
