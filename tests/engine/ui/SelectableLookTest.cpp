/*
 * Checks that a control which cannot be used draws its picture multiplied by its disabled colour
 * while the image's own colour field stays the same. The tests place controls at distinct
 * rectangles, change whether they are usable, and look up the draw command at a given rectangle to
 * read its colour. Further tests cover a target picture chosen by hand, a slider track that is
 * left untinted, and the same settings loaded from a JSON template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/objects/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// The red, green and blue values differ from each other and from 1, so a swapped channel or a lost
// factor would change the result.
const Color kAccent{0.88f, 0.63f, 0.25f, 1};

// The colour of the first picture drawn at rect this frame.
Color DrawnColourAt(Rect rect) {
  for (const DrawCommand& d : test::CollectDraws()) {
    // The match is exact, so a control needs a rectangle of its own. Text is skipped because a
    // label may cover the same rectangle as the picture behind it.
    if (d.kind != DrawKind::Text && d.rect == rect) return d.color;
  }
  // ADD_FAILURE marks the test as failed but lets it run on, so a colour still has to be returned.
  ADD_FAILURE() << "nothing drawn at " << rect.x << "," << rect.y;
  return Color::Clear();
}

// Multiplies channel by channel, alpha included: 0.88 tinted by 0.5 gives 0.44.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class SelectableLookTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
};

TEST_F(SelectableLookTest, AControlThatCannotBeUsedDrawsItsImageInTheDisabledColour) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*makeUnusable)(Selectable&);
  };
  const Case cases[] = {
      {"not interactable", [](Selectable& s) { s.interactable = false; }},
      {"a canvas group above forbids it",
       [](Selectable& s) { s.gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false; }},
      {"the control's component is disabled", [](Selectable& s) { s.SetEnabled(false); }},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Each case gets its own parent. The second case puts a CanvasGroup on that parent, and on a
    // shared one it would switch off the other buttons too.
    RectTransform* holder = test::MakeRect(canvas, std::string("Holder ") + c.what, {x, 0, 100, 100});
    const Rect at{x, 0, 100, 100};
    x += 100;
    Image* image = test::MakeImage(holder->gameObject(), "Button", {0, 0, 100, 100});
    image->color = kAccent;
    // No target graphic is set, so the tint is expected on the image that sits on the button's own
    // object.
    auto* button = image->gameObject()->AddComponent<Button>();
    engine.StepFrame(0.016);
    EXPECT_EQ(DrawnColourAt(at), kAccent) << c.what << ": a usable button keeps its colour";

    c.makeUnusable(*button);
    // No frame is stepped after the change: the very next collected draw must already show it.
    EXPECT_EQ(DrawnColourAt(at), Times(kAccent, button->disabledColor)) << c.what;
    // The check above would also pass with a white disabled colour, which tints nothing; this one
    // demands a visible difference.
    EXPECT_NE(DrawnColourAt(at), kAccent) << c.what << ": it must not look pressable";
    EXPECT_EQ(image->color, kAccent) << c.what << ": the authored colour itself is untouched";
  }
}

TEST_F(SelectableLookTest, TheLookFollowsTheFlagBothWaysForEveryKindOfControl) {
  Image* buttonImage = test::MakeImage(canvas, "Button", {0, 0, 100, 100});
  auto* button = buttonImage->gameObject()->AddComponent<Button>();
  Image* toggleImage = test::MakeImage(canvas, "Toggle", {100, 0, 100, 100});
  auto* toggle = toggleImage->gameObject()->AddComponent<Toggle>();
  Image* dropdownImage = test::MakeImage(canvas, "Dropdown", {200, 0, 100, 100});
  auto* dropdown = dropdownImage->gameObject()->AddComponent<Dropdown>();
  for (Image* i : {buttonImage, toggleImage, dropdownImage}) i->color = kAccent;
  engine.StepFrame(0.016);

  // Controls and rectangles are paired by index, so both arrays must keep the same order.
  Selectable* controls[] = {button, toggle, dropdown};
  const Rect rects[] = {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}};
  for (Selectable* s : controls) s->interactable = false;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DrawnColourAt(rects[i]), Times(kAccent, controls[i]->disabledColor)) << i;
  // Switching back must restore the exact colour, which would fail if the tint had been multiplied
  // into the image's stored colour.
  for (Selectable* s : controls) s->interactable = true;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DrawnColourAt(rects[i]), kAccent) << i << ": usable again, plain again";
}

TEST_F(SelectableLookTest, AnAuthoredTargetIsTintedAndASliderTrackIsNot) {
  // A control whose picture is a child (a hit area with an icon inside).
  RectTransform* area = test::MakeRect(canvas, "Area", {0, 0, 100, 100});
  auto* button = area->gameObject()->AddComponent<Button>();
  Image* icon = test::MakeImage(area->gameObject(), "Icon", {10, 10, 80, 80});
  icon->color = kAccent;
  // The button's own object has no image, so the tint can only show on the icon named here.
  button->SetTargetGraphic(icon);
  button->disabledColor = {0.5f, 0.5f, 0.5f, 1};
  // A bar that only shows progress: a slider that cannot be dragged keeps its colours.
  Image* track = test::MakeImage(canvas, "Bar", {200, 0, 200, 20});
  track->color = kAccent;
  auto* bar = track->gameObject()->AddComponent<Slider>();
  // Like the controls in the test above, the slider shares an object with its image and has no
  // target set, yet its image must not be tinted.
  bar->interactable = false;
  button->interactable = false;
  engine.StepFrame(0.016);

  EXPECT_EQ(DrawnColourAt({10, 10, 80, 80}), Times(kAccent, button->disabledColor));
  EXPECT_EQ(DrawnColourAt({200, 0, 200, 20}), kAccent);
}

TEST(SelectableLookTemplateTest, TheDisabledColourAndTheTargetAreAuthoredFields) {
  // The template is written before the engine starts, and the directory is declared first so that
  // it is removed only after the engine is gone.
  test::TempDir dir;
  // The button refers to its child "Face" by path, although the child comes later in the file. The
  // face is white and stretched over the button, so the colour drawn at the button's rectangle is
  // the disabled colour itself.
  dir.Write("templates/UI/Locked.json", R"({
    "name": "Locked", "transform": { "type": "RectTransform" },
    "components": [ { "type": "Canvas" } ],
    "children": [ { "name": "Btn",
      "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                     "sizeDelta": [100, 100] },
      "components": [ { "type": "Button", "interactable": false, "targetGraphic": "#Btn/Face",
                        "disabledColor": "#80808080" } ],
      "children": [ { "name": "Face",
        "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "Image", "color": "#FFFFFF" } ] } ] } ]
  })");
  Engine engine{EngineOptions{dir.str(), 0}};
  // The template is named by its path below "templates", without the extension.
  ASSERT_NE(engine.assets().Instantiate("UI/Locked"), nullptr);
  engine.StepFrame(0.016);
  const Color c = DrawnColourAt({0, 0, 100, 100});
  // Hex 80 is 128, so the channels come out as 128 / 255, about 0.502.
  EXPECT_NEAR(c.r, 128 / 255.0f, 1e-4) << "the face is tinted by the authored colour";
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-4);
}

}  // namespace
}  // namespace engine
