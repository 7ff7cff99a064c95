/*
 * Drives a vertical scroll view with simulated drags and taps and checks where its content comes
 * to rest. Gestures play out as frames are stepped, so each one is followed by enough frames to
 * finish. The content's top edge is at y 400 when scrolled to the top and at 1000 when scrolled to
 * the bottom, which correspond to normalised positions 1 and 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// A 300 x 300 view at (100, 100) over a 300 x 900 list anchored at its top; 600 px can scroll.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image* view = test::MakeImage(canvas, "Scroll View", {100, 100, 300, 300});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObject = GameObject::Create("Content", view->gameObject());
    content = contentObject->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    // Pivot and anchors both sit on the view's top edge, so the content starts at y 400 and hangs
    // down to -500.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    scroll->content = content;
    // Rows are placed from the content's lower-left corner, so y 800 to 900 is the top row, at 300
    // to 400 on screen.
    item = test::MakeButton(contentObject, "Item", {0, 800, 300, 100}, &clicks);  // the top row
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.016);
  }
  float ContentTop() const { return content->GetWorldRect().yMax(); }

  Engine engine;
  GameObject* canvas = test::MakeCanvas("Canvas");
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* item = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentAndIsClamped) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "content starts at its top";
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->GetWorldRect().yMin(), 100) << "0 shows the content's bottom edge";
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the 600 px range is scrolled: 400 + 300 = 700.
  EXPECT_FLOAT_EQ(ContentTop(), 700);
  scroll->SetVerticalNormalizedPosition(3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(ContentTop(), 400);
  scroll->SetVerticalNormalizedPosition(-1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DraggingScrollsAlongTheEnabledAxisAndStopsAtTheEdges) {
  scroll->inertia = false;
  // The drag also moves 50 px sideways, which the switched-off axis must ignore. Inertia is off,
  // so the content stops where the finger does.
  EventSystem::Instance().DragAt({250, 150}, {200, 350}, 4);
  Frames(6);
  EXPECT_FLOAT_EQ(ContentTop(), 600) << "content follows the finger up by 200";
  EXPECT_FLOAT_EQ(content->GetWorldRect().xMin(), 100) << "the horizontal axis is off";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 600.0f, 1e-5);

  // The finger travels 1150 px, but only 400 px are left to scroll.
  EventSystem::Instance().DragAt({250, 150}, {250, 1300}, 4);
  Frames(6);
  EXPECT_FLOAT_EQ(content->GetWorldRect().yMin(), 100) << "clamped: no gap under the last row";
  EventSystem::Instance().DragAt({250, 390}, {250, -2000}, 4);
  Frames(6);
  EXPECT_FLOAT_EQ(ContentTop(), 400) << "clamped: no gap above the first row";
}

TEST_F(ScrollRectTest, AFlingGlidesOnUnscaledTimeSlowsDownAndStopsAtTheEdge) {
  Time::SetTimeScale(0);                                      // a paused game still scrolls its popups
  EventSystem::Instance().DragAt({250, 120}, {250, 360}, 4);  // 60 px per frame
  // The fifth frame goes past the four steps of the drag, so the velocity checked next is what
  // remains after it. The drag used 240 of the 600 px, leaving 360 for the glide.
  Frames(5);
  const float released = ContentTop();
  EXPECT_GT(scroll->velocity.y, 0);
  Frames(1);
  const float step1 = ContentTop() - released;
  Frames(1);
  const float step2 = ContentTop() - released - step1;
  EXPECT_GT(step1, 0) << "content keeps moving after release";
  EXPECT_LT(step2, step1) << "and slows down";
  Frames(300);
  EXPECT_FLOAT_EQ(content->GetWorldRect().yMin(), 100) << "the glide ends at the bottom edge";
  EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollRectTest, ATapClicksARowButADragStartedOnItDoesNot) {
  EventSystem::Instance().ClickAt({250, 350});
  Frames(2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));

  clicks.clear();
  scroll->inertia = false;
  // The content follows the finger, so the pointer ends at y 380 with the row now at 330 to 430,
  // still under it. The missing click is therefore due to the drag and not to leaving the row.
  EventSystem::Instance().DragAt({250, 350}, {250, 380}, 3);
  Frames(5);
  EXPECT_TRUE(clicks.empty()) << "the scroll view took the gesture";
  EXPECT_FLOAT_EQ(ContentTop(), 430);
}

}  // namespace
}  // namespace engine
