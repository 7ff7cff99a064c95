/*
 * Checks how anchors, pivot, size delta and anchored position become a world rectangle, and that
 * the result stays right when a parent is resized, moved, scaled or replaced. The tests hang
 * rectangles from one fixed panel and compare them with values worked out by hand. Rectangles are
 * read straight after the setters with no frame stepped in between, so changes have to reach
 * descendants at once.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding in the chain of transforms, and the text tells which of
// several checks in a test failed.
void ExpectRectNear(Rect actual, Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = test::MakeCanvas("Canvas");
    // A 400 x 200 panel whose lower-left corner is at (100, 300) on screen.
    panel = test::MakeRect(canvas, "Panel", {100, 300, 400, 200});
  }
  // A child stretched over the panel, and in it a 20 x 20 badge anchored on the top-right corner.
  std::pair<RectTransform*, RectTransform*> FillWithCornerBadge() {
    GameObject* fillObject = GameObject::Create("Fill", panel->gameObject());
    auto* fill = fillObject->AddComponent<RectTransform>();
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    auto* badge = GameObject::Create("Badge", fillObject)->AddComponent<RectTransform>();
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    // The badge keeps its starting pivot in the centre, so it straddles the corner. With the
    // panel's top-right at (500, 500), its lower-left is at (490, 490).
    badge->SetSizeDelta({20, 20});
    return {fill, badge};
  }
  Engine engine;
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, RootCanvasCoversTheReferenceResolution) {
  // The cast relies on the canvas object's transform being a RectTransform.
  auto* rt = static_cast<RectTransform*>(canvas->transform());
  ExpectRectNear(rt->GetWorldRect(), {0, 0, 750, 1334}, "root canvas");
}

// One row of the placement table: the five inputs given to a new child of the panel, and the world
// rectangle they must produce.
struct Placement {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedWorld;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  // In the first row the anchor point is the panel's centre, (300, 400). Adding (10, 20) puts the
  // pivot at (310, 420), and taking off half the size gives (260, 395). In the last row the
  // anchors span x 300 to 500, the pivot on the right edge moves to 490, and the 200 px width puts
  // the left edge at 290.
  const Placement cases[] = {
      {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {260, 395, 100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 320, 380, 160}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {105, 445, 100, 50}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {100, 300, 400, 30}},
      {"right half, pivot right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-10, 0}, {290, 300, 200, 200}},
  };
  for (const Placement& c : cases) {
    GameObject* o = GameObject::Create(c.name, panel->gameObject());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRectNear(rt->GetWorldRect(), c.expectedWorld, c.name);
    // The local rectangle is measured from the pivot: a pivot of 0.5 with a width of 100 gives x =
    // -50, and a pivot of 1 with a width of 200 gives -200.
    EXPECT_NEAR(rt->rect().x, -c.pivot.x * c.expectedWorld.width, 1e-3) << c.name << ": local rect is pivot-relative";
  }
}

TEST_F(RectTransformTest, ParentResizeUpdatesStretchedDescendantsAtOnce) {
  auto [fill, badge] = FillWithCornerBadge();

  // The panel's pivot is its lower-left corner, so that corner stays at (100, 300) and the
  // top-right becomes (700, 400). The badge's lower-left is then (690, 390).
  panel->SetSizeDelta({600, 100});

  ExpectRectNear(fill->GetWorldRect(), {100, 300, 600, 100}, "the stretched child follows the new size");
  ExpectRectNear(badge->GetWorldRect(), {690, 390, 20, 20}, "the grandchild stays on the top-right corner");
}

TEST_F(RectTransformTest, AMovedParentCarriesItsDescendantsAndAResizeAfterwardStillReachesThem) {
  auto [fill, badge] = FillWithCornerBadge();
  // Reading the rectangle before the moves means that a result remembered from here would show up
  // as a wrong value below.
  ExpectRectNear(badge->GetWorldRect(), {490, 490, 20, 20}, "before the moves");

  panel->SetAnchoredPosition(panel->anchoredPosition() + Vec2{50, -100});
  ExpectRectNear(fill->GetWorldRect(), {150, 200, 400, 200}, "the child moves with the anchored position");
  ExpectRectNear(badge->GetWorldRect(), {540, 390, 20, 20}, "and the grandchild");
  // This sets the world position, while the step before changed the anchored one; both ways of
  // moving must reach the descendants.
  panel->SetPosition({panel->position().x - 150, panel->position().y, 0});
  ExpectRectNear(badge->GetWorldRect(), {390, 390, 20, 20}, "a move in the world carries them too");
  EXPECT_EQ(badge->anchoredPosition(), (Vec2{0, 0})) << "no descendant's own placement changes";

  // The two moves have brought the panel's lower-left corner to (0, 200). The new size puts its
  // top-right at (600, 300), hence the badge at (590, 290).
  panel->SetSizeDelta({600, 100});
  ExpectRectNear(fill->GetWorldRect(), {0, 200, 600, 100}, "a resize after the moves still stretches the child");
  ExpectRectNear(badge->GetWorldRect(), {590, 290, 20, 20}, "and places the grandchild on the new corner");
}

TEST_F(RectTransformTest, OffsetsInsetTheRectangleFromItsAnchors) {
  GameObject* o = GameObject::Create("Inset", panel->gameObject());
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 20});
  // Negative values pull the upper corner inward: the right edge is 500 - 30 = 470 and the top is
  // 500 - 40 = 460, which leaves 360 x 140 from (110, 320).
  rt->SetOffsetMax({-30, -40});
  ExpectRectNear(rt->GetWorldRect(), {110, 320, 360, 140}, "inset rectangle");
  EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedRectangles) {
  panel->SetLocalScale({2, 2, 1});
  GameObject* o = GameObject::Create("Bar", panel->gameObject());
  auto* bar = o->AddComponent<RectTransform>();
  bar->SetSizeDelta({100, 10});  // centred in the panel
  bar->SetLocalEulerAngles({0, 0, 45});
  // The bar sits at the panel's centre, (200, 100) from its lower-left pivot, which the scale puts here.
  Vec2 centre{500, 500};
  // The offset (40, 40) is about 56.57 px long and lies along the rotated bar. The panel's scale
  // of 2 halves it to 28.28, within the bar's half-length of 50.
  Vec2 alongBar = bar->ScreenPointToLocalPoint(centre + Vec2{40, 40});
  EXPECT_NEAR(alongBar.x, 28.284f, 1e-2) << "the diagonal is the bar's +x, at half the screen distance";
  EXPECT_NEAR(alongBar.y, 0, 1e-3);
  EXPECT_TRUE(bar->ContainsScreenPoint(centre + Vec2{40, 40}));
  // This offset is perpendicular to the bar, so it maps to about 28.28 across it, far beyond the
  // half-height of 5.
  EXPECT_FALSE(bar->ContainsScreenPoint(centre + Vec2{40, -40})) << "inside the bounding box, outside the bar";
}

TEST_F(RectTransformTest, MovingInTheWorldOrReparentingKeepsAnchoredPositionInStep) {
  RectTransform* item = test::MakeRect(panel->gameObject(), "Item", {10, 10, 50, 50});
  item->SetPosition({400, 700, 0});
  ExpectRectNear(item->GetWorldRect(), {400, 700, 50, 50}, "after SetPosition");
  // The panel's corner is at (100, 300), so the anchored position is (400 - 100, 700 - 300).
  EXPECT_EQ(item->anchoredPosition(), (Vec2{300, 400})) << "measured from the panel's lower-left anchor";

  RectTransform* other = test::MakeRect(canvas, "Other", {0, 0, 200, 200});
  // Passing true keeps the world position, so the anchored position has to be worked out again for
  // the new parent.
  item->gameObject()->SetParent(other->gameObject(), true);
  ExpectRectNear(item->GetWorldRect(), {400, 700, 50, 50}, "world position kept through SetParent");
  // The item is anchored to the lower-left corner, which this resize leaves in place. An anchor on
  // another edge would have moved it.
  other->SetSizeDelta({300, 300});
  ExpectRectNear(item->GetWorldRect(), {400, 700, 50, 50}, "anchored at the new parent's fixed corner");
}

TEST_F(RectTransformTest, ANewRectTransformStartsCentredAndKeepsScaleAndRotation) {
  GameObject* o = GameObject::Create("Late", panel->gameObject());
  // Scale and rotation are set on the plain transform, before the RectTransform exists, so the new
  // component has to take them over.
  o->transform()->SetLocalScale({2, 2, 1});
  o->transform()->SetLocalEulerAngles({0, 0, 30});
  auto* rt = o->AddComponent<RectTransform>();
  // The added component becomes the object's transform, so a transform pointer fetched before this
  // point should not be relied on.
  EXPECT_EQ(o->transform(), rt);
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(rt->position().xy(), (Vec2{300, 400})) << "on the panel's centre";
  EXPECT_EQ(rt->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(rt->localEulerAngles().z, 30);
}

}  // namespace
}  // namespace engine
