/*
 * Loads UI templates written as JSON into a temporary asset folder and checks the objects that
 * come out. The fixture writes an atlas and a popup, and Instantiate turns an address such as
 * "UI/PopupTest" into the file templates/UI/PopupTest.json. The tests cover the registered
 * component names, a full popup from parsing to a button click, and bad fields that must give null
 * and an error in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// The button is anchored to the bottom centre and carries a label stretched over it with
// raycastTarget off. The list names its content by the path "#List/Content", starting from the
// popup's root, although that child is written after the component that refers to it.
constexpr const char* kPopup = R"({
  "name": "PopupTest",
  "transform": { "type": "RectTransform" },
  "components": [ { "type": "Canvas", "sortingLayerName": "Popup", "sortingOrder": 3 } ],
  "children": [
    { "name": "OkBtn",
      "transform": { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                     "sizeDelta": [300, 96], "anchoredPosition": [0, 24], "scale": [1, 1, 1] },
      "components": [ { "type": "Image", "sprite": "Atlas_Test/btn", "color": "#E0A040" },
                      { "type": "Button", "interactable": true } ],
      "children": [
        { "name": "Label",
          "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [ { "type": "Text", "text": "OK", "fontSize": 44, "raycastTarget": false } ] } ] },
    { "name": "List",
      "transform": { "type": "RectTransform", "sizeDelta": [400, 400] },
      "components": [ { "type": "ScrollRect", "content": "#List/Content", "horizontal": false } ],
      "children": [ { "name": "Content", "transform": { "type": "RectTransform" } } ] } ]
})";

class UiTemplateTest : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs, so the files are written after its
  // construction and before a test's first Instantiate.
  UiTemplateTest() {
    dir.Write("atlases/Atlas_Test.json", R"({ "sprites": [ { "name": "btn", "size": [300, 96] } ] })");
    dir.Write("templates/UI/PopupTest.json", kPopup);
  }
  // Declared before the engine, which takes the folder's path in its initializer and is destroyed
  // before the folder is.
  test::TempDir dir;
  Engine engine{EngineOptions{dir.str(), 0}};
};

TEST_F(UiTemplateTest, EveryUiComponentIsCreatableByItsClassName) {
  const char* names[] = {"RectTransform",
                         "Canvas",
                         "CanvasGroup",
                         "Image",
                         "Text",
                         "Button",
                         "Toggle",
                         "ToggleGroup",
                         "Slider",
                         "Dropdown",
                         "ScrollRect",
                         "HorizontalLayoutGroup",
                         "VerticalLayoutGroup",
                         "GridLayoutGroup"};
  for (const char* name : names) EXPECT_TRUE(ComponentRegistry::Instance().Has(name)) << name;
}

TEST_F(UiTemplateTest, APopupTemplateLoadsBindsItsFieldsAndItsButtonClicks) {
  GameObject* popup = engine.assets().Instantiate("UI/PopupTest");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetComponent<Canvas>()->sortingLayerName, "Popup");
  GameObject* ok = popup->Find("OkBtn");
  ASSERT_NE(ok, nullptr);
  auto* rt = dynamic_cast<RectTransform*>(ok->transform());
  ASSERT_NE(rt, nullptr) << "the template's RectTransform replaced the Transform";
  // The anchor is the middle of the canvas's bottom edge, x = 375. The pivot of 0.5 moves the left
  // edge back by half the width, 375 - 150 = 225, and the anchored y of 24 lifts the bottom edge.
  EXPECT_EQ(rt->GetWorldRect(), (Rect{225, 24, 300, 96})) << "bottom-centre of the full-screen canvas";
  auto* image = ok->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "btn");
  // Parsed with the engine's own hex reader, so the comparison needs no hand-converted floats.
  Color accent;
  ASSERT_TRUE(Color::FromHex("#E0A040", accent));
  EXPECT_EQ(image->color, accent);
  EXPECT_EQ(popup->Find("OkBtn/Label")->GetComponent<Text>()->fontSize, 44);
  auto* scroll = popup->Find("List")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content.Get(), popup->Find("List/Content")->transform()) << "the #path reference resolved";

  int clicks = 0;
  ok->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  ASSERT_TRUE(EventSystem::Instance().ClickOn("Label"));  // the label does not catch the pointer: the button does
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTemplateTest, ABadUiFieldFailsTheLoadWithWhereAndWhat) {
  struct Case {
    const char* component;
    const char* expected;
  };
  // Each row breaks one thing: a wrong value type, a sprite name the atlas lacks, an unknown
  // field, and an unknown key inside a nested object.
  const Case cases[] = {
      {R"({ "type": "Image", "fillAmount": "full" })", "field 'fillAmount': expected a number"},
      {R"({ "type": "Image", "sprite": "Atlas_Test/missing" })", "missing"},
      {R"({ "type": "Text", "size": 30 })", "field 'size': unknown field"},
      {R"({ "type": "VerticalLayoutGroup", "padding": { "middle": 3 } })", "unknown edge \"middle\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new file each time: parsed files are cached by path.
    const std::string address = "UI/Bad" + std::to_string(n++);
    dir.Write("templates/" + address + ".json",
              std::string(R"({ "name": "Bad", "transform": { "type": "RectTransform" }, "components": [ )") +
                  c.component + " ] }");
    // A new capture for each case, so an error logged by an earlier one can't satisfy the checks
    // below.
    LogCapture capture;
    EXPECT_EQ(engine.assets().Instantiate(address), nullptr) << c.component;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.expected)) << c.component;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, address + ".json")) << "the message names the file";
  }
}

}  // namespace
}  // namespace engine
