/*
 * Checks the draw commands that canvases, images and texts produce. Each test builds a scene under
 * the fixture's engine with the shared builders, then calls CollectDraws, which gathers a fresh
 * list from the current engine's draw sources. No frame is stepped in between. Tests about order
 * or visibility reduce the list to labels, while the others read fields or the number of commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// Reduces each command to its text, so that the label strings in a scene double as the expected
// draw order; plain rectangles and sprites both become "rect".
std::vector<std::string> Labels(const std::vector<DrawCommand>& commands) {
  std::vector<std::string> out;
  for (const auto& c : commands) out.push_back(c.kind == DrawKind::Text ? c.text : "rect");
  return out;
}

class UiDrawTest : public ::testing::Test {
 protected:
  Text* MakeLabel(GameObject* parent, const std::string& text, Rect r) {
    auto* t = test::MakeRect(parent, text, r)->gameObject()->AddComponent<Text>();
    t->text = text;
    return t;
  }
  Engine engine;
};

TEST_F(UiDrawTest, ImagesAndTextsBecomeCommandsOfTheirKindWithTheirRectangles) {
  GameObject* canvas = test::MakeCanvas("Canvas", "Popup", 5);
  // The image keeps a pointer to this local sprite and the command carries the same pointer, so
  // the sprite has to outlive the checks.
  Sprite gem;
  gem.name = "icon_gem";
  gem.size = {64, 48};
  Image* plain = test::MakeImage(canvas, "Plain", {10, 20, 100, 50});
  plain->color = {1, 0, 0, 1};
  Image* icon = test::MakeImage(canvas, "Icon", {200, 200, 10, 10});
  icon->sprite = &gem;
  // Replaces the 10 x 10 size with 64 x 48. The corner stays at (200, 200) because MakeImage puts
  // the pivot at the lower left.
  icon->SetNativeSize();
  icon->fillMethod = FillMethod::Radial360;
  icon->fillAmount = 1.5f;
  Text* label = MakeLabel(canvas, "Hello", {0, 0, 300, 40});
  label->fontSize = 44;
  label->alignment = TextAlign::UpperLeft;

  auto draws = test::CollectDraws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, DrawKind::Rect);
  EXPECT_EQ(draws[0].rect, (Rect{10, 20, 100, 50}));
  EXPECT_EQ(draws[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(draws[1].kind, DrawKind::Sprite);
  EXPECT_EQ(draws[1].sprite, &gem);
  EXPECT_EQ(draws[1].rect, (Rect{200, 200, 64, 48})) << "native size is the sprite's pixel size";
  EXPECT_EQ(draws[1].fillMethod, FillMethod::Radial360);
  EXPECT_EQ(draws[1].fillAmount, 1.0f) << "fill amount is clamped to 0..1";
  EXPECT_EQ(draws[2].kind, DrawKind::Text);
  EXPECT_EQ(draws[2].text, "Hello");
  EXPECT_EQ(draws[2].fontSize, 44);
  EXPECT_EQ(draws[2].align, TextAlign::UpperLeft);
  for (const auto& d : draws) {
    EXPECT_EQ(d.pass, 1) << "screen-overlay canvases draw in the top pass";
    EXPECT_EQ(d.sortingLayer, SortingLayerIndex("Popup"));
    EXPECT_EQ(d.sortingOrder, 5);
  }
}

TEST_F(UiDrawTest, CanvasesSortByPassLayerAndOrderAndNestedOverridesSortOnTheirOwn) {
  GameObject* page = test::MakeCanvas("Page", "Page", 101);
  MakeLabel(page, "page", {0, 0, 10, 10});
  GameObject* inner = test::MakeCanvas("Inner", "Top", 0, RenderMode::ScreenSpaceOverlay, page);
  MakeLabel(inner, "inner override", {0, 0, 10, 10});
  GameObject* plainNested = test::MakeCanvas("Plain", "Default", 0, RenderMode::ScreenSpaceOverlay, page);
  // With the override off, the nested canvas's own "Default" layer is ignored and its label draws
  // with the page at order 101, right after "page".
  plainNested->GetComponent<Canvas>()->overrideSorting = false;
  MakeLabel(plainNested, "nested inherits", {0, 0, 10, 10});
  GameObject* popup = test::MakeCanvas("Popup", "Popup", -5);
  MakeLabel(popup, "popup", {0, 0, 10, 10});
  GameObject* world = test::MakeCanvas("World", "Top", 999, RenderMode::ScreenSpaceCamera);
  MakeLabel(world, "camera canvas", {0, 0, 10, 10});
  GameObject* lowPage = test::MakeCanvas("LowPage", "Page", 100);
  MakeLabel(lowPage, "low page", {0, 0, 10, 10});

  // The pass decides first, so the camera canvas leads in spite of layer "Top" and order 999. The
  // layer comes next: Page, Popup, Top, which puts the popup at -5 above the page at 101. The
  // order settles ties within a layer, 100 before 101.
  EXPECT_EQ(Labels(test::CollectDraws()), (std::vector<std::string>{"camera canvas", "low page", "page",
                                                                    "nested inherits", "popup", "inner override"}));
}

TEST_F(UiDrawTest, HiddenOrDisabledElementsAndGraphicsOutsideCanvasesDrawNothing) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  MakeLabel(canvas, "shown", {0, 0, 10, 10});
  MakeLabel(canvas, "hidden object", {0, 0, 10, 10})->gameObject()->SetActive(false);
  MakeLabel(canvas, "disabled text", {0, 0, 10, 10})->SetEnabled(false);
  GameObject* box = MakeLabel(canvas, "box", {0, 0, 10, 10})->gameObject();
  box->GetComponent<Text>()->SetEnabled(false);
  // This label is itself active and enabled; it is the parent's inactive state that must hide it.
  MakeLabel(box, "child of a hidden parent", {0, 0, 10, 10});
  box->SetActive(false);
  GameObject* off = test::MakeCanvas("Off");
  MakeLabel(off, "disabled canvas", {0, 0, 10, 10});
  off->GetComponent<Canvas>()->SetEnabled(false);
  GameObject* loose = GameObject::Create("NoCanvas");
  loose->AddComponent<RectTransform>();
  MakeLabel(loose, "outside any canvas", {0, 0, 10, 10});

  EXPECT_EQ(Labels(test::CollectDraws()), (std::vector<std::string>{"shown"}));
}

TEST_F(UiDrawTest, NestedCanvasGroupsMultiplyTheirAlphaIntoTheColour) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  RectTransform* outer = test::MakeRect(canvas, "Outer", {0, 0, 100, 100});
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = test::MakeRect(outer->gameObject(), "Inner", {0, 0, 100, 100});
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.4f;
  Image* faded = test::MakeImage(inner->gameObject(), "Faded", {0, 0, 10, 10});
  faded->color = {1, 1, 1, 0.5f};
  test::MakeImage(canvas, "Opaque", {0, 0, 10, 10});

  auto draws = test::CollectDraws();
  ASSERT_EQ(draws.size(), 2u);
  // Outer group 0.5, inner group 0.4 and the image's own 0.5 give 0.1.
  EXPECT_NEAR(draws[0].color.a, 0.5f * 0.4f * 0.5f, 1e-6);
  EXPECT_EQ(draws[0].color.r, 1.0f) << "groups fade, they do not darken";
  EXPECT_EQ(draws[1].color.a, 1.0f) << "a sibling outside the groups is untouched";
}

TEST_F(UiDrawTest, TheUiEmitterIsRegisteredOncePerEngine) {
  GameObject* first = test::MakeCanvas("First");
  // The second canvas holds nothing, so a second registration would show up as the one label drawn
  // twice.
  test::MakeCanvas("Second");
  MakeLabel(first, "once", {0, 0, 10, 10});
  EXPECT_EQ(test::CollectDraws().size(), 1u) << "two canvases must not register the emitter twice";
}

}  // namespace
}  // namespace engine
