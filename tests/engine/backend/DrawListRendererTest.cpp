/*
 * Renders short draw lists to an offscreen surface with Screenshot::Render and checks single
 * pixels or the bounding box of what was drawn. Draw turns commands into a SurfaceProbe, which
 * reads in the same y-up coordinates that the commands use. The tests cover position, textures,
 * order, rotation, partial fills, tint, blending and lines, and end with commands that must leave
 * the frame untouched. No window or Engine is set up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/backend/SurfaceProbe.h"

namespace engine {
namespace {

const Color kBackground{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Sets just kind, rect and colour; tests then change single fields, such as rotation or fill, on
// the returned command.
DrawCommand RectAt(Rect r, Color c) {
  DrawCommand d;
  d.kind = DrawKind::Rect;
  d.rect = r;
  d.color = c;
  return d;
}

test::SurfaceProbe Draw(const std::vector<DrawCommand>& commands, const std::vector<FontFace>& fonts = {}) {
  DrawList list;
  for (const auto& c : commands) list.Add(c);
  // The surface is released when Draw returns; the probe stays usable because it converts the
  // pixels into a copy of its own.
  SurfacePtr surface = Screenshot::Render(list, fonts, kBackground);
  return test::SurfaceProbe(surface.get());
}

TEST(DrawListRendererTest, ReferenceSpaceIsYUpFromTheBottomLeft) {
  auto frame = Draw({RectAt({0, 0, 100, 50}, kRed)});
  ASSERT_TRUE(frame.valid());
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(50, 25), kRed));
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(50, 1300), kBackground));
  const Rect ink = frame.Ink(kBackground);
  EXPECT_NEAR(ink.x, 0, 1);
  EXPECT_NEAR(ink.y, 0, 1);
  EXPECT_NEAR(ink.width, 100, 1);
  EXPECT_NEAR(ink.height, 50, 1);
}

TEST(DrawListRendererTest, ASpriteWithATextureShowsItsPixelsStretchedTintedAndFlipped) {
  // Two by two: red and blue on the top row, green and white below.
  Texture picture(2, 2);
  // RGBA bytes, top row first. Drawn at 200 x 200, each texel covers 100 x 100 reference units.
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255};
  std::copy(std::begin(pixels), std::end(pixels), picture.pixels().begin());
  Sprite sprite;
  sprite.texture = &picture;
  sprite.label = "not drawn";
  DrawCommand d;
  d.kind = DrawKind::Sprite;
  d.sprite = &sprite;
  d.rect = {100, 100, 200, 200};

  const Color kGreen{0, 1, 0, 1};
  struct Case {
    const char* name;
    bool flipX;
    Color tint;
    Color topLeft, bottomRight;
  };
  // Flipping mirrors x alone: blue moves to the top left and green to the bottom right. The tint
  // multiplies, so half grey turns red 1 into 0.5 and white into half grey.
  for (const Case& c :
       {Case{"plain", false, Color::White(), kRed, Color::White()},
        Case{"flipped", true, Color::White(), kBlue, kGreen},
        Case{"tinted", false, Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}}}) {
    d.flipX = c.flipX;
    d.color = c.tint;
    auto frame = Draw({d});
    // (150, 250) and (250, 150) are the middles of two texels, away from the seams where
    // stretching could mix colours.
    EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(150, 250), c.topLeft, 4)) << c.name;
    EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(250, 150), c.bottomRight, 4)) << c.name;
    const Rect ink = frame.Ink(kBackground);
    EXPECT_NEAR(ink.x, 100, 1) << c.name;
    EXPECT_NEAR(ink.width, 200, 1) << c.name;
  }
}

TEST(DrawListRendererTest, LaterCommandsCoverEarlierOnes) {
  auto frame = Draw({RectAt({100, 100, 200, 200}, kRed), RectAt({150, 150, 100, 100}, kBlue)});
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(200, 200), kBlue));
  // (120, 120) lies in the red square but outside the blue one, which starts at 150.
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(120, 120), kRed));
}

TEST(DrawListRendererTest, RotationTurnsCounterClockwiseAboutTheCentre) {
  DrawCommand bar = RectAt({300, 600, 200, 20}, kRed);  // centre (400, 610)
  // A quarter turn swaps the sides of the 200 x 20 bar and leaves its centre in place, so a turn
  // about a corner would fail the centre checks.
  bar.rotation = 90;
  const Rect ink = Draw({bar}).Ink(kBackground);
  EXPECT_NEAR(ink.width, 20, 2);
  EXPECT_NEAR(ink.height, 200, 2);
  EXPECT_NEAR(ink.center().x, 400, 2);
  EXPECT_NEAR(ink.center().y, 610, 2);

  Sprite arrow;
  // Unturned, the tip is at (350, 700); a quarter turn about (350, 650) takes it to (300, 650) and
  // puts the base on the right edge. (305, 605) is inside the unturned triangle, so finding it
  // empty shows that the turn took place.
  arrow.shape = SpriteShape::Triangle;
  DrawCommand up;
  up.kind = DrawKind::Sprite;
  up.sprite = &arrow;
  up.rect = {300, 600, 100, 100};
  up.rotation = 90;  // the tip turns from up to the left
  auto frame = Draw({up});
  EXPECT_FALSE(test::SurfaceProbe::Near(frame.At(305, 650), kBackground)) << "tip on the left";
  EXPECT_FALSE(test::SurfaceProbe::Near(frame.At(395, 605), kBackground)) << "base on the right";
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(305, 605), kBackground)) << "beside the tip stays empty";
}

TEST(DrawListRendererTest, FillAmountShowsThatShareOfTheImage) {
  struct Case {
    FillMethod method;
    float amount;
    Vec2 shown, hidden;
  };
  // Each pair of points lies on either side of the cut in a box from 100 to 200: a horizontal half
  // ends at x 150, a vertical quarter at y 125.
  const Case cases[] = {
      {FillMethod::Horizontal, 0.5f, {110, 150}, {190, 150}},
      {FillMethod::Vertical, 0.25f, {150, 110}, {150, 140}},
      {FillMethod::Radial360, 0.25f, {120, 120}, {180, 120}},  // clockwise from the bottom: the lower left
  };
  for (const Case& c : cases) {
    DrawCommand d = RectAt({100, 100, 100, 100}, kRed);
    d.fillMethod = c.method;
    d.fillAmount = c.amount;
    auto frame = Draw({d});
    EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kRed))
        << static_cast<int>(c.method);
    EXPECT_TRUE(
        test::SurfaceProbe::Near(frame.At(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)), kBackground))
        << static_cast<int>(c.method);
  }
}

TEST(DrawListRendererTest, SpriteIsItsShapeInItsColourTimesTheTintWithALighterEdge) {
  Sprite disc;
  disc.shape = SpriteShape::Circle;
  disc.color = {1, 1, 0, 1};
  DrawCommand d;
  d.kind = DrawKind::Sprite;
  d.sprite = &disc;
  d.rect = {100, 100, 100, 100};
  // Colour and tint multiply by channel: (1, 1, 0) times (1, 0.5, 1) gives (1, 0.5, 0).
  d.color = {1, 0.5f, 1, 1};
  auto frame = Draw({d});
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(150, 150), {1, 0.5f, 0, 1}));
  EXPECT_TRUE(test::SurfaceProbe::Near(frame.At(102, 102), kBackground)) << "a circle leaves the corners";
  // Two units below the top of the disc. Fill and background both have no blue, so blue here can
  // come only from the lighter edge.
  const SDL_Color edge = frame.At(150, 198);
  EXPECT_GT(edge.b, 40) << "the rim is lighter than the fill";
}

TEST(DrawListRendererTest, TransparentCommandsBlend) {
  auto frame = Draw({RectAt({100, 100, 100, 100}, kRed), RectAt({100, 100, 100, 100}, {0, 0, 1, 0.5f})});
  // Half of blue over red leaves about 255 * 0.5 = 128 in both channels.
  const SDL_Color c = frame.At(150, 150);
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.b, 128, 3);
}

TEST(DrawListRendererTest, LinesAreDrawnAtTheirWidthAndClosedWhenLooped) {
  DrawCommand line;
  line.kind = DrawKind::Line;
  line.points = {{100, 100}, {300, 100}, {300, 300}};
  // Width 10 reaches 5 to each side of the path, so y 104 is covered and y 108 is not.
  line.width = 10;
  line.color = kRed;
  auto open = Draw({line});
  EXPECT_TRUE(test::SurfaceProbe::Near(open.At(200, 100), kRed));
  EXPECT_TRUE(test::SurfaceProbe::Near(open.At(200, 104), kRed));
  EXPECT_TRUE(test::SurfaceProbe::Near(open.At(200, 108), kBackground));
  EXPECT_TRUE(test::SurfaceProbe::Near(open.At(300, 200), kRed));
  EXPECT_TRUE(test::SurfaceProbe::Near(open.At(200, 200), kBackground)) << "open: no closing diagonal";
  line.loop = true;
  // Looping adds the segment from (300, 300) back to (100, 100), which passes through (200, 200).
  EXPECT_TRUE(test::SurfaceProbe::Near(Draw({line}).At(200, 200), kRed)) << "looped: the diagonal closes it";
}

TEST(DrawListRendererTest, BadCommandsAreSkipped) {
  // Comparisons such as NaN <= 0 are false, so a plain size check does not catch these values;
  // place, rotation, fill, line points and text each get a case.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  DrawCommand empty = RectAt({100, 100, 0, 50}, kRed);
  DrawCommand negative = RectAt({100, 100, -40, 50}, kRed);
  DrawCommand nanFill = RectAt({100, 100, 50, 50}, kRed);
  nanFill.fillMethod = FillMethod::Horizontal;
  nanFill.fillAmount = nan;
  DrawCommand nanPlace = RectAt({nan, 100, 50, 50}, kRed);
  DrawCommand nanTurn = RectAt({100, 100, 50, 50}, kRed);
  nanTurn.rotation = nan;
  DrawCommand onePoint;
  onePoint.kind = DrawKind::Line;
  onePoint.points = {{5, 5}};
  DrawCommand nanLine = onePoint;
  // The NaN point in the middle belongs to both segments, so neither can be drawn although the two
  // ends are valid.
  nanLine.points = {{5, 5}, {nan, 40}, {60, 60}};
  nanLine.width = 5;
  DrawCommand nanText;
  nanText.kind = DrawKind::Text;
  nanText.text = "lost";
  nanText.rect = {nan, 10, 100, 100};
  // With a font supplied, it is the NaN rect and not an empty font list that the text case puts to
  // the test.
  const std::vector<FontFace> fonts{{"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
  auto frame = Draw({empty, negative, nanFill, nanPlace, nanTurn, onePoint, nanLine, nanText}, fonts);
  // Ink returns an empty rect when no pixel differs from the background, hence width 0.
  EXPECT_EQ(frame.Ink(kBackground).width, 0) << "nothing drawn, nothing crashed";

  DrawCommand text;
  text.kind = DrawKind::Text;
  text.text = "no fonts given";
  EXPECT_EQ(Draw({text}).Ink(kBackground).width, 0);
}

}  // namespace
}  // namespace engine
