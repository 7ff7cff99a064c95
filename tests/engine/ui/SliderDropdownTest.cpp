/*
 * Checks how the slider and the dropdown hold, announce and show their values, both when set from
 * code and when worked by the pointer. Each fixture builds one control and records its change
 * events in a list, so a test can compare what was announced with what is held. Pointer gestures
 * take effect as frames are stepped. The dropdown tests click the box to open its list and then an
 * item at a known height below it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 200 px track at x 100..300 with a fill stretched over it.
    auto* track = test::MakeImage(canvas, "Slider", {100, 100, 200, 40});
    slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = test::MakeRect(track->gameObject(), "Fill", {0, 0, 0, 0});
    // The fill has no size of its own, so once its anchors span the track its width is the
    // anchored share of the track's 200 px.
    fill->SetAnchorMax({1, 1});
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.016);
  }
  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndAnnouncedOnlyWhenTheyChange) {
  slider->SetMaxValue(10);
  struct Case {
    bool whole;
    float set, expected;
  };
  // The cases build on each other, so their order matters. The second repeats 2.5 and is silent,
  // 12 is cut to 10, -3 to 0, and 3.6 rounds to 4. The last, 4.4, also rounds to 4 and so is no
  // change.
  const Case cases[] = {{false, 2.5f, 2.5f}, {false, 2.5f, 2.5f}, {false, 12, 10},
                        {false, -3, 0},      {true, 3.6f, 4},     {true, 4.4f, 4}};
  for (const Case& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected) << "set " << c.set << (c.whole ? " with whole numbers" : "");
  }
  EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 0, 4})) << "repeats and clamped no-ops are silent";
}

TEST_F(SliderTest, TheFillFollowsTheValueAndAShrunkRangeClampsIt) {
  slider->SetValue(0.25f);
  EXPECT_EQ(slider->fillRect->anchorMax().x, 0.25f);
  EXPECT_EQ(slider->fillRect->GetWorldRect().width, 50.0f);
  // The held 0.25 is now above the maximum and drops to 0.2. That is the top of the new range, so
  // the fill spans the whole track.
  slider->SetMaxValue(0.2f);
  EXPECT_EQ(slider->value(), 0.2f);
  EXPECT_EQ(slider->fillRect->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
  // The track runs from x 100 to 300, so 150 gives (150 - 100) / 200 = 0.25 and 250 gives 0.75.
  EventSystem::Instance().DragAt({150, 120}, {250, 120}, 2);
  // One frame plays only the press, which separates its effect from that of the drag.
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "the press alone sets the value";
  Frames(3);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The press must land on the track; only the end of the drag lies outside it.
  EventSystem::Instance().DragAt({250, 120}, {900, 120}, 1);
  Frames(3);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "dragging past the end holds the maximum";
}

class DropdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* box = test::MakeImage(canvas, "Language", {100, 600, 300, 60});
    dropdown = box->gameObject()->AddComponent<Dropdown>();
    caption = test::MakeRect(box->gameObject(), "Caption", {0, 0, 300, 60})->gameObject()->AddComponent<Text>();
    // The caption covers the whole box. Keeping it out of raycasts lets clicks land on the box's
    // own image.
    caption->SetRaycastTarget(false);
    dropdown->captionText = caption;
    dropdown->options = {"English", "Korean", "Japanese"};
    // The options are a plain field, so the caption is brought up to date by this call and not by
    // the assignment.
    dropdown->RefreshShownValue();
    // Added last, so nothing from the setup ends up in the recorded values.
    dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
  }
  void Click(Vec2 at) {
    EventSystem::Instance().ClickAt(at);
    // Two frames let the whole click play out before the test looks at the result.
    engine.StepFrame(0.016);
    engine.StepFrame(0.016);
  }
  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> values;
};

TEST_F(DropdownTest, ValueIsClampedToTheOptionsAndShownInTheCaption) {
  EXPECT_EQ(caption->text, "English");
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "Japanese");
  // The value is already 2, so nothing is announced; the -1 that follows is raised to 0 and is the
  // second event.
  dropdown->SetValue(2);
  dropdown->SetValue(-1);
  EXPECT_EQ(values, (std::vector<int>{2, 0}));
  dropdown->options = {"Only"};
  dropdown->RefreshShownValue();
  EXPECT_EQ(caption->text, "Only");
}

TEST_F(DropdownTest, ClickingOpensTheListAndChoosingAnItemSetsTheValueAndCloses) {
  // The middle of the box, which spans y 600 to 660.
  Click({250, 630});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items hang below the box, 60 px each: "Japanese" spans y 420..480.
  Click({250, 450});
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "Japanese");
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, AQuietSetTellsNoOneAndEveryPickIsReportedAsChosen) {
  std::vector<int> chosen;
  // onItemChosen reports picks from the list, even of the current option, while onValueChanged
  // reports only changes.
  dropdown->onItemChosen.AddListener([&chosen](int v) { chosen.push_back(v); });
  dropdown->SetValueWithoutNotify(2);
  // The quiet set still updates the caption; only the event is left out.
  EXPECT_EQ(caption->text, "Japanese");
  EXPECT_TRUE(values.empty()) << "a quiet set is not a change of the player's";
  dropdown->SetValueWithoutNotify(9);
  EXPECT_EQ(dropdown->value(), 2) << "quiet sets are clamped too";

  Click({250, 630});
  Click({250, 450});  // "Japanese" again
  EXPECT_TRUE(values.empty()) << "picking the chosen option is no change";
  EXPECT_EQ(chosen, (std::vector<int>{2})) << "but it is a pick";
  EXPECT_FALSE(dropdown->IsExpanded());

  Click({250, 630});
  // The first item hangs directly under the box, at y 540 to 600.
  Click({250, 570});  // "English"
  EXPECT_EQ(values, (std::vector<int>{0}));
  EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
}

TEST_F(DropdownTest, TheListsItemsAreDrawnLikeTheControlSoTheirLabelsRead) {
  // A dark rounded control with a white caption, as the settings popup authors it.
  Sprite face;
  face.name = "Btn_Dark";
  face.size = {300, 60};
  face.color = {0.35f, 0.34f, 0.43f, 1};
  auto* box = dropdown->GetComponent<Image>();
  box->sprite = &face;
  // White leaves the sprite's colour as it is, so the dark face is what lies behind the text.
  box->color = Color::White();
  caption->color = Color::White();
  caption->fontSize = 30;
  // The look is complete before the list opens, so the items can take it over.
  Click({250, 630});
  ASSERT_TRUE(dropdown->IsExpanded());

  GameObject* list = dropdown->list();
  // One item for each of the three options. It is an ASSERT because an empty list would let the
  // loop below pass without checking anything.
  ASSERT_EQ(list->children().size(), 3u);
  for (GameObject* item : list->children()) {
    const auto* background = item->GetComponent<Image>();
    ASSERT_NE(background, nullptr) << item->name();
    EXPECT_EQ(background->sprite, &face) << item->name() << ": an item wears the control's sprite";
    EXPECT_EQ(background->color, box->color) << item->name();
    const Text* label = item->Find("Label")->GetComponent<Text>();
    // The colour behind the label is the sprite's colour times the image's, here 0.35, 0.34, 0.43,
    // against a white label.
    const Color under{face.color.r * background->color.r, face.color.g * background->color.g,
                      face.color.b * background->color.b, 1};
    EXPECT_EQ(label->color, caption->color) << item->name();
    EXPECT_NE(label->color, under) << item->name() << ": the label must not vanish into its background";
    EXPECT_EQ(label->fontSize, 30) << item->name();
  }
}

}  // namespace
}  // namespace engine
