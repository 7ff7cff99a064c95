/*
 * Draws text offscreen through SDL and judges the pixels. Most tests put one text command through
 * the Screenshot renderer with a chosen font chain, then compare two images or measure the ink,
 * the area that differs from the background. The tests of font choice and texture caching drive a
 * TextRenderer directly on a software renderer instead, calling Draw, EndFrame and SetChain in the
 * order a running game loop would. All of them start from the font chain that a fresh Engine's
 * Fonts service gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/backend/TextRenderer.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"
#include "tests/engine/backend/SurfaceProbe.h"

namespace engine {
namespace {

// Ink is measured against this colour, so it must differ from the white that DrawText draws with.
const Color kBackground{0, 0, 0, 1};

// Text drawn through the game's font list (DejaVu Sans, then Noto Sans CJK).
class TextRendererTest : public ::testing::Test {
 protected:
  TextRendererTest() : chain(engine.Service<Fonts>().chain()) {}

  // Renders a single text command and takes the fonts as an argument, so a test can draw the same
  // text with the full chain and with one face alone and compare the two.
  test::SurfaceProbe DrawText(const std::string& text, Rect box, TextAlign align, const std::vector<FontFace>& fonts,
                              int size = 40) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = text;
    c.rect = box;
    c.align = align;
    c.fontSize = size;
    c.color = Color::White();
    DrawList list;
    list.Add(c);
    SurfacePtr surface = Screenshot::Render(list, fonts, kBackground);
    return test::SurfaceProbe(surface.get());
  }
  // Shorthand for tests that do not care about fonts: it uses the fixture's chain, centred in a
  // wide box unless told otherwise.
  test::SurfaceProbe DrawText(const std::string& text, Rect box = {100, 600, 500, 100},
                              TextAlign align = TextAlign::MiddleCenter) {
    return DrawText(text, box, align, chain);
  }

  // Must stay declared before chain, because members are built in declaration order and chain is
  // filled from this engine's Fonts service.
  Engine engine;
  // A copy, so it keeps the start-up order even after a test calls SetFallbackOrder on the
  // service.
  std::vector<FontFace> chain;
};

TEST_F(TextRendererTest, EachCharacterTakesTheFirstFontThatHasIt) {
  ASSERT_EQ(chain.size(), 5u);
  // The software renderer draws into this surface, so no window is needed. The surface is declared
  // first and therefore destroyed last, after the renderer that points at it.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  TextRenderer text(renderer.get(), chain);
  // FaceFor returns an index into the chain: 0 is the main font and 1 the first CJK face, where
  // the search stops for both the Chinese character and the Hangul one.
  EXPECT_EQ(text.FaceFor(U'A', 30), 0);
  EXPECT_EQ(text.FaceFor(U'確', 30), 1);
  EXPECT_EQ(text.FaceFor(U'한', 30), 1);
  EXPECT_EQ(text.FaceFor(U'\U0010FFFD', 30), 0) << "a character no font has falls back to the main font";
}

TEST_F(TextRendererTest, MixedTextIsTheSameAsEachPartInItsOwnFont) {
  const std::vector<FontFace> cjkOnly{chain[1]};
  const std::vector<FontFace> latinOnly{chain[0]};
  const Rect box{100, 600, 500, 100};
  // Upper-left alignment puts each text at the same origin whatever its width.
  EXPECT_TRUE(DrawText("確認", box, TextAlign::UpperLeft, chain)
                  .SamePixels(DrawText("確認", box, TextAlign::UpperLeft, cjkOnly)))
      << "CJK comes from the fallback font";
  EXPECT_TRUE(
      DrawText("OK", box, TextAlign::UpperLeft, chain).SamePixels(DrawText("OK", box, TextAlign::UpperLeft, latinOnly)))
      << "Latin stays in the main font";
  EXPECT_FALSE(DrawText("確認", box, TextAlign::UpperLeft, chain)
                   .SamePixels(DrawText("確認", box, TextAlign::UpperLeft, latinOnly)))
      << "the main font alone cannot draw it";
}

// Japanese, Korean and Chinese faces draw some of the same characters differently: the renderer draws with
// whichever face the fallback order puts first.
TEST_F(TextRendererTest, TheFallbackOrderPicksWhichFaceDrawsASharedCharacter) {
  // The indexes below rely on this chain layout. The name checks then catch a reordering that
  // keeps the count at five.
  ASSERT_EQ(chain.size(), 5u);
  const FontFace chinese = chain[2];
  const FontFace japanese = chain[3];
  ASSERT_EQ(chinese.name, "Noto Sans CJK SC");
  ASSERT_EQ(japanese.name, "Noto Sans CJK JP");
  const Rect box{100, 600, 500, 100};
  const std::string text = "直骨";
  EXPECT_FALSE(DrawText(text, box, TextAlign::UpperLeft, {chinese})
                   .SamePixels(DrawText(text, box, TextAlign::UpperLeft, {japanese})))
      << "the faces should differ for this text, or the test shows nothing";

  Fonts& fonts = engine.Service<Fonts>();
  fonts.SetFallbackOrder({"DejaVu Sans", "Noto Sans CJK SC"});
  EXPECT_TRUE(DrawText(text, box, TextAlign::UpperLeft, fonts.chain())
                  .SamePixels(DrawText(text, box, TextAlign::UpperLeft, {chinese})));
  fonts.SetFallbackOrder({"DejaVu Sans", "Noto Sans CJK JP"});
  // A reference to the service's own list, unlike the fixture's chain, so it shows the order set
  // just above.
  const std::vector<FontFace>& ordered = fonts.chain();
  EXPECT_TRUE(DrawText(text, box, TextAlign::UpperLeft, ordered)
                  .SamePixels(DrawText(text, box, TextAlign::UpperLeft, {japanese})))
      << "with the Japanese face second, a Japanese player's kanji come from it";

  // A renderer that already drew with the old order takes the new one and lets its cached text go.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  TextRenderer drawer(renderer.get(), chain);
  // Drawing once with the old chain fills the cache, which gives the zero after SetChain something
  // to prove. The index from FaceFor must be looked up in the chain the renderer holds at that
  // moment: chain before the switch, ordered after it.
  drawer.Draw(text, 30, {255, 255, 255, 255}, {0, 0, 200, 100}, TextAlign::MiddleCenter, 0);
  EXPECT_EQ(chain[static_cast<size_t>(drawer.FaceFor(U'直', 30))].name, "Noto Sans CJK KR");
  drawer.SetChain(ordered);
  EXPECT_EQ(drawer.cachedTextures(), 0u);
  EXPECT_EQ(ordered[static_cast<size_t>(drawer.FaceFor(U'直', 30))].name, "Noto Sans CJK JP");
}

TEST_F(TextRendererTest, AlignmentPlacesTheTextInTheBox) {
  const Rect box{100, 600, 500, 300};
  struct Case {
    TextAlign align;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 top, 1 middle, 2 bottom
  };
  const Case cases[] = {{TextAlign::UpperLeft, 0, 0},  {TextAlign::MiddleCenter, 1, 1}, {TextAlign::LowerRight, 2, 2},
                        {TextAlign::UpperRight, 2, 0}, {TextAlign::LowerLeft, 0, 2},    {TextAlign::MiddleLeft, 0, 1}};
  for (const Case& c : cases) {
    const Rect ink = DrawText("Wave 3", box, c.align, chain).Ink(kBackground);
    // Stops here if nothing was drawn, since the centre of an empty rectangle would say nothing
    // about alignment.
    ASSERT_GT(ink.width, 0);
    // Splits the box into a 3 by 3 grid. Rows count down from yMax because y grows upward: ink
    // centred at y 750 in this box gives (900 - 750) / 100 = 1.5, so row 1, the middle.
    const float third = box.width / 3, rowThird = box.height / 3;
    EXPECT_EQ(static_cast<int>((ink.center().x - box.x) / third), c.column) << static_cast<int>(c.align);
    EXPECT_EQ(static_cast<int>((box.yMax() - ink.center().y) / rowThird), c.row) << static_cast<int>(c.align);
  }
}

TEST_F(TextRendererTest, WrapsToTheBoxWidthButNotWithoutOne) {
  const std::string text = "gold gems candy material";
  const Rect narrow = DrawText(text, {100, 400, 160, 500}, TextAlign::UpperLeft).Ink(kBackground);
  EXPECT_LE(narrow.width, 160) << "every line fits the box";
  EXPECT_GT(narrow.height, 40 * 2.5f) << "at least three lines";

  // With width and height 0 the rectangle is only a point, and centring puts the middle of the
  // line on x 375.
  const Rect free = DrawText(text, {375, 600, 0, 0}, TextAlign::MiddleCenter).Ink(kBackground);
  EXPECT_GT(free.width, 160) << "a box of width 0 keeps one line";
  EXPECT_LT(free.height, 40 * 1.5f);
  EXPECT_NEAR(free.center().x, 375, 3) << "centred on the anchor";

  // Eight characters with no space among them, so a break at spaces alone would leave one line
  // wider than the box.
  const Rect cjk = DrawText("確認確認確認確認", {100, 400, 100, 500}, TextAlign::UpperLeft).Ink(kBackground);
  EXPECT_LE(cjk.width, 100) << "CJK breaks between characters";
  EXPECT_GT(cjk.height, 40 * 2.5f);
}

TEST_F(TextRendererTest, NewlinesStartNewLines) {
  const Rect one = DrawText("Stage 1").Ink(kBackground);
  const Rect two = DrawText("Stage 1\nWave 2").Ink(kBackground);
  // The factor is below 2 because ink height is not line height: the g in the first line reaches
  // below the baseline, while the second line has no such letter.
  EXPECT_GT(two.height, one.height * 1.8f);
}

TEST_F(TextRendererTest, BrokenUtf8StillDraws) {
  // Covers three kinds of damage: bytes that never occur in UTF-8 (ff, fe), a lead byte followed
  // by a space (c3), and a sequence cut off by the end of the string (e2 82).
  const Rect ink = DrawText("ab\xff\xfe\xc3 cd\xe2\x82").Ink(kBackground);
  EXPECT_GT(ink.width, 0);
}

TEST_F(TextRendererTest, CachedTexturesAreFreedOnceUnused) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  TextRenderer text(renderer.get(), chain);
  for (int frame = 0; frame < 300; ++frame) {
    text.Draw("Score", 30, {255, 255, 255, 255}, {0, 0, 200, 100}, TextAlign::MiddleCenter, 0);
    text.EndFrame();
  }
  EXPECT_EQ(text.cachedTextures(), 1u) << "a text drawn every frame is rendered once";
  // Frames that end without a Draw age the entry. The test does not pin the exact limit, only that
  // 200 idle frames are enough.
  for (int frame = 0; frame < 200; ++frame) text.EndFrame();
  EXPECT_EQ(text.cachedTextures(), 0u);
}

}  // namespace
}  // namespace engine
