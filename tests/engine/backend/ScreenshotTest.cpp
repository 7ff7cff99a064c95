/*
 * Writes a whole frame to a PNG through Screenshot::Write, loads it again with SDL_image and
 * checks its size and colours at known places. The fixture fills the engine with a camera, a
 * sprite and an extra draw source, and Write then collects the frame without being handed a draw
 * list. A second test asks for a path that cannot be written and expects false and a logged error.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/backend/Screenshot.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAtlases.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/backend/SurfaceProbe.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// A bad string fails the test through EXPECT, but the function still returns a colour and the test
// carries on.
Color Hex(const char* text) {
  Color c;
  EXPECT_TRUE(Color::FromHex(text, c)) << text;
  return c;
}

// A small screen built in code on the game's own assets: a battle sprite seen through the main camera and,
// in the overlay pass, a button with a caption that mixes CJK and Latin text.
class ScreenshotTest : public ::testing::Test {
 protected:
  ScreenshotTest() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    // Half the view height in world units: 1334 / (2 * 6.67) = 100. The coin at y 3 is thus 300
    // above the middle, 667 + 300 = 967.
    cam->AddComponent<Camera>()->orthographicSize = 6.67f;  // 100 px per unit

    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetPosition({0, 3, 0});  // screen (375, 967)
    auto* sprite = coin->AddComponent<SpriteRenderer>();
    sprite->sprite = engine.Service<SpriteAtlases>().Load("Atlas_UI_Common")->GetSprite("Common_Icon_Money");

    // The lambda runs when a frame is collected, after the constructor has returned; it captures
    // nothing, so no reference can dangle.
    engine.Service<DrawSources>().Add([](DrawList& out) {
      DrawCommand button;
      button.kind = DrawKind::Rect;
      button.pass = 1;
      button.rect = {225, 500, 300, 96};
      button.color = Hex("#E0A040");
      out.Add(button);
      DrawCommand caption;
      caption.kind = DrawKind::Text;
      caption.pass = 1;
      caption.rect = button.rect;
      caption.text = "確認 OK";
      caption.fontSize = 40;
      caption.color = Color::White();
      out.Add(caption);
    });
  }

  // Members are built before the constructor's body, so the engine exists when the body creates
  // objects and asks for services.
  Engine engine;
  test::TempDir dir;
  const Color background = Hex("#1E1E3C");
};

TEST_F(ScreenshotTest, WritesTheFrameAsAReferenceSizePng) {
  const std::string path = (dir.path() / "frame.png").string();
  ASSERT_TRUE(Screenshot::Write(path, background));

  SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  test::SurfaceProbe png(loaded.get());
  ASSERT_TRUE(png.valid());
  EXPECT_EQ(png.width(), 750);
  EXPECT_EQ(png.height(), 1334);

  std::set<uint32_t> colours;
  // Every seventh pixel both ways gives 108 * 191 = 20628 samples, enough to find the colours
  // without reading the whole image.
  for (int y = 0; y < png.height(); y += 7) {
    for (int x = 0; x < png.width(); x += 7) {
      const SDL_Color c = png.At(x, y);
      colours.insert((uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    }
  }
  EXPECT_GT(colours.size(), 3u) << "the frame is not one flat colour";

  EXPECT_TRUE(test::SurfaceProbe::Near(png.At(10, 10), background)) << "background in the corner";
  // The button covers x 225 to 525 and y 500 to 596, so this point is 10 in from its left edge at
  // mid height.
  EXPECT_TRUE(test::SurfaceProbe::Near(png.At(235, 548), Hex("#E0A040"))) << "button left of its caption";
  EXPECT_TRUE(test::SurfaceProbe::Near(png.At(395, 967), Hex("#FFD54F"))) << "coin beside its label";
  // Count accepts a wider colour difference than Near's default, so slightly blended glyph pixels
  // count too.
  EXPECT_GT(png.Count({225, 500, 300, 96}, Color::White()), 100) << "the caption is drawn on the button";
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithAMessage) {
  LogCapture log;
  const std::string path = (dir.path() / "no/such/folder/frame.png").string();
  EXPECT_FALSE(Screenshot::Write(path));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not write"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
