/*
 * Drives the pointer event system with simulated presses, moves and releases and checks who
 * receives what. Calls such as ClickAt, DragAt and PointerDown only queue events; stepping the
 * engine delivers them, so each test queues, runs frames and then looks at the results. Test
 * buttons append their name to a list when clicked, and PointerRecorder logs raw events with their
 * positions. The remaining tests read the per-frame state that Input exposes from the same
 * pointers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// Logs every pointer event it gets as "<event> x,y".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // Not owned; the test supplies it after adding the component, and while it is null events are
  // ignored.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
  void OnPointerEnter(const PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(const PointerEventData& e) override { Add("exit", e); }
  void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
  void OnDrag(const PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Add("end", e); }

 private:
  void Add(const char* what, const PointerEventData& e) {
    if (log != nullptr) log->push_back(fmt::format("{} {},{}", what, e.position.x, e.position.y));
  }
};

class EventSystemTest : public ::testing::Test {
 protected:
  // Advances the engine by n frames of 16 ms, which is also the clock that double-click timing is
  // measured with here.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.016);
  }
  // Queues a click and runs two frames, so that both its press and its release have been delivered
  // when this returns.
  void Click(Vec2 at) {
    events().ClickAt(at);
    Frames(2);
  }
  EventSystem& events() { return EventSystem::Instance(); }
  Engine engine;
  // Names of clicked buttons in the order the clicks arrived. Tests that click in stages clear it
  // between them.
  std::vector<std::string> clicks;
};

// One pair of overlapping canvases with their sorting settings, and the name of the button that
// should get the click.
struct Overlap {
  const char* name;
  const char* layerA;
  int orderA;
  RenderMode modeA;
  const char* layerB;
  int orderB;
  RenderMode modeB;
  const char* expected;
};

TEST_F(EventSystemTest, AClickOnOverlappingButtonsReachesOnlyTheTopmost) {
  const RenderMode overlay = RenderMode::ScreenSpaceOverlay, camera = RenderMode::ScreenSpaceCamera;
  // Together the cases give the precedence: overlay before camera, then sorting layer, then order
  // within the layer, and last the canvas made later. So Popup at -10 beats Page at 500, and an
  // overlay on Default beats a camera canvas on Top at 999.
  const Overlap cases[] = {
      {"higher order on one layer", "Page", 101, overlay, "Page", 100, overlay, "A"},
      {"lower order on one layer", "Page", 5, overlay, "Page", 6, overlay, "B"},
      {"layer beats order", "Popup", -10, overlay, "Page", 500, overlay, "A"},
      {"Top above Popup", "Popup", 0, overlay, "Top", 0, overlay, "B"},
      {"overlay above camera", "Default", 0, overlay, "Top", 999, camera, "A"},
      {"equal sorting: the later canvas", "Page", 1, overlay, "Page", 1, overlay, "B"},
  };
  for (const Overlap& c : cases) {
    // Each case builds its canvases in an engine of its own, so those of earlier cases cannot
    // catch the click.
    Engine local;
    std::vector<std::string> hits;
    test::MakeButton(test::MakeCanvas("CanvasA", c.layerA, c.orderA, c.modeA), "A", {100, 100, 200, 100}, &hits);
    test::MakeButton(test::MakeCanvas("CanvasB", c.layerB, c.orderB, c.modeB), "B", {150, 120, 200, 100}, &hits);
    // This point lies in both buttons: A spans x 100 to 300 and y 100 to 200, B spans x 150 to 350
    // and y 120 to 220. Only sorting can decide between them.
    EventSystem::Instance().ClickAt({200, 150});
    local.StepFrame(0.016);
    local.StepFrame(0.016);
    EXPECT_EQ(hits, (std::vector<std::string>{c.expected})) << c.name;
  }
}

TEST_F(EventSystemTest, SiblingsAndNestedOverrideCanvasesSortLikeTheyDraw) {
  GameObject* canvas = test::MakeCanvas("Canvas", "Page", 0);
  test::MakeButton(canvas, "Under", {0, 0, 300, 300}, &clicks);
  test::MakeButton(canvas, "Over", {0, 0, 300, 300}, &clicks);
  // The hits come back topmost first, so index 0 is the object a click would go to.
  auto hits = events().RaycastAll({150, 150});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "Over") << "the later sibling draws on top";

  GameObject* nested = test::MakeCanvas("Nested", "Popup", 0, RenderMode::ScreenSpaceOverlay, canvas);
  // As first sibling the nested canvas would draw below both buttons by tree order, which leaves
  // its Popup layer as the only reason it can win.
  nested->SetAsFirstSibling();
  test::MakeButton(nested, "Raised", {0, 0, 300, 300}, &clicks);
  Click({150, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Raised"})) << "first in the tree, but its canvas sorts above";
}

TEST_F(EventSystemTest, ClicksPassThroughWhatDoesNotCatchThePointer) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  test::MakeButton(canvas, "Below", {0, 0, 300, 300}, &clicks);
  Button* fadedOverlay = test::MakeButton(canvas, "Overlay", {0, 0, 300, 300}, &clicks);
  auto* group = fadedOverlay->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Click({100, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below"})) << "blocksRaycasts off lets the click through";

  clicks.clear();
  group->blocksRaycasts = true;
  // The two flags differ in effect: a group that is not interactable still occupies the spot, so
  // neither the overlay nor the button below gets the click.
  group->interactable = false;
  Click({100, 100});
  EXPECT_TRUE(clicks.empty()) << "a group that only stops interaction still catches the click";

  clicks.clear();
  // The group is removed first so that only the image's raycast target flag can decide the next
  // click.
  Object::Destroy(group);
  Frames(1);
  fadedOverlay->GetComponent<Image>()->SetRaycastTarget(false);
  Click({100, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below"})) << "an image that is no raycast target is not hit";
}

TEST_F(EventSystemTest, ADragDeliversItsEventsInOrderWithPositions) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  auto* panel = test::MakeImage(canvas, "Panel", {0, 0, 400, 400})->gameObject()->AddComponent<PointerRecorder>();
  std::vector<std::string> log;
  panel->log = &log;
  // Four steps of (25, 10) each. The first already moves about 27 units, past the drag threshold,
  // so begin and the first drag share the position 125,110. Six frames are enough for the press,
  // four moves and the release.
  events().DragAt({100, 100}, {200, 140}, 4);
  Frames(6);
  // A drag does not cancel the click: press and release hit the same object, so it still gets one,
  // between up and end.
  EXPECT_EQ(log, (std::vector<std::string>{"enter 100,100", "down 100,100", "begin 125,110", "drag 125,110",
                                           "drag 150,120", "drag 175,130", "drag 200,140", "up 200,140",
                                           "click 200,140", "end 200,140", "exit 200,140"}));
}

TEST_F(EventSystemTest, MovesUnderTheDragThresholdStillClickAndDoNotDrag) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  auto* panel = test::MakeImage(canvas, "Panel", {0, 0, 400, 400})->gameObject()->AddComponent<PointerRecorder>();
  std::vector<std::string> log;
  panel->log = &log;
  // The whole move is about 8.5 units long, (6, 6), which stays under the threshold, so neither
  // begin, drag nor end appears.
  events().DragAt({100, 100}, {106, 106}, 2);
  Frames(4);
  EXPECT_EQ(log,
            (std::vector<std::string>{"enter 100,100", "down 100,100", "up 106,106", "click 106,106", "exit 106,106"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  Button* button = test::MakeButton(canvas, "Buy", {0, 0, 300, 100}, &clicks);
  test::MakeImage(button->gameObject(), "Icon", {10, 10, 50, 50});
  Button* inner = test::MakeButton(button->gameObject(), "Info", {200, 10, 50, 50}, &clicks);
  (void)inner;
  // This point is inside the icon, which handles no clicks, so the event climbs to Buy. The next
  // click lands on Info, which handles it itself, and Buy must not hear of it.
  Click({30, 30});
  Click({220, 30});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Buy", "Info"})) << "the icon passes up; the inner button keeps its own";
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  test::MakeButton(canvas, "Left", {0, 0, 100, 100}, &clicks);
  test::MakeButton(canvas, "Right", {300, 0, 100, 100}, &clicks);
  // Each finger has its own pointer id, and press state and click target are tracked per id. The
  // fingers lift in the opposite order, so the clicks follow the releases, not the presses.
  events().PointerDown(1, {50, 50});
  events().PointerDown(2, {350, 50});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(Input::Held(1) && Input::Held(2));
  events().PointerUp(2, {350, 50});
  Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
  EXPECT_TRUE(Input::Held(1)) << "the other finger is still down";
  events().PointerUp(1, {50, 50});
  Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
  // A lifted pointer is still counted in the frame of its release, so the count reaches zero one
  // frame later.
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventSystemTest, InputReportsThisFramesPointerState) {
  // No canvas exists in this test: Input reports pointers even when they hit nothing.
  events().PointerDown(0, {10, 20});
  Frames(1);
  EXPECT_TRUE(Input::PressedThisFrame());
  EXPECT_TRUE(Input::Held());
  EXPECT_FALSE(Input::ReleasedThisFrame());
  events().PointerMove(0, {40, 60});
  Frames(1);
  EXPECT_FALSE(Input::PressedThisFrame()) << "pressed only in the frame of the press";
  EXPECT_EQ(Input::Position(), (Vec2{40, 60}));
  // The delta is the movement since the previous frame: 40 - 10 = 30 and 60 - 20 = 40.
  EXPECT_EQ(Input::GetTouch(0).delta, (Vec2{30, 40}));
  events().PointerUp(0, {40, 60});
  Frames(1);
  EXPECT_TRUE(Input::ReleasedThisFrame());
  EXPECT_FALSE(Input::Held());
  EXPECT_EQ(Input::touchCount(), 1) << "a pointer lifted this frame still counts this frame";
  Frames(1);
  EXPECT_FALSE(Input::ReleasedThisFrame());
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventSystemTest, QuickSecondClicksCountUp) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  auto* button = test::MakeButton(canvas, "Twice", {0, 0, 100, 100}, nullptr);
  std::vector<int> counts;
  // Sits beside the Button on the same object, and both are click handlers. It writes through out
  // without a null check, so out is set before any frame runs.
  struct Counter : Component, IPointerClickHandler {
    std::vector<int>* out = nullptr;
    void OnPointerClick(const PointerEventData& e) override { out->push_back(e.clickCount); }
  };
  button->gameObject()->AddComponent<Counter>()->out = &counts;
  Click({50, 50});
  Click({50, 50});
  // 30 frames of 16 ms make 0.48 s, long enough for the next click to start again at 1, while the
  // first two clicks are only a few frames apart.
  for (int i = 0; i < 30; ++i) engine.StepFrame(0.016);  // about half a second
  Click({50, 50});
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, ClickOnANamedObjectAndRefusesHiddenOnes) {
  GameObject* canvas = test::MakeCanvas("Canvas");
  Button* close = test::MakeButton(canvas, "CloseBtn", {600, 1200, 100, 100}, &clicks);
  EXPECT_TRUE(events().ClickOn("CloseBtn"));
  Frames(2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"CloseBtn"}));

  close->gameObject()->SetActive(false);
  LogCapture capture;
  // An inactive object is refused whether named or passed directly, with an error logged and
  // nothing queued, so no stray click arrives in a later frame.
  EXPECT_FALSE(events().ClickOn("CloseBtn"));
  EXPECT_FALSE(events().ClickOn(close->gameObject()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "CloseBtn"));
  EXPECT_EQ(events().queuedEvents(), 0u);
}

TEST_F(EventSystemTest, PointerEventsAtPositionsThatAreNotNumbersAreDropped) {
  LogCapture capture;
  // One bad coordinate is enough. The event is dropped on entry rather than at delivery, so the
  // queue stays empty without a frame having run.
  events().PointerDown(0, {std::nanf(""), 10});
  EXPECT_EQ(events().queuedEvents(), 0u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a number"));
}

}  // namespace
}  // namespace engine
