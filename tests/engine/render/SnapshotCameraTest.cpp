/*
 * Checks the camera that renders one object and its children into a texture instead of onto the
 * screen. The tests build subjects from plain coloured squares, render them, and then read single
 * pixels or the box of visible pixels. Expected positions come from the picture's height divided
 * by twice the orthographicSize, which gives pixels per world unit. Pixel rows count from the top,
 * so a higher world y means a smaller pixel y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SnapshotCamera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

bool Near(Color a, Color b) {
  // 0.02 is about 5 steps of an 8-bit channel, enough for rounding in drawing and blending.
  auto off = [](float x, float y) { return std::abs(x - y) > 0.02f; };
  return !(off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b) || off(a.a, b.a));
}

// The box (x, y from the top left) of the pixels that are not fully transparent.
Rect Ink(const Texture& t) {
  // The box starts inside out, so the first visible pixel sets all four sides. If there is none,
  // x1 stays -1 and the result is an empty rect.
  int x0 = t.width(), y0 = t.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      if (t.GetPixel(x, y).a == 0) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  // Both ends are inclusive, hence the + 1: columns 205 to 306 make a width of 102.
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

class SnapshotCameraTest : public ::testing::Test {
 protected:
  // A square of one world unit (100 pixels at 100 per unit) in colour.
  const Sprite* Square(Color colour) {
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid.
    Sprite& s = sprites.emplace_back();
    s.name = "square" + std::to_string(sprites.size());
    s.size = {100, 100};
    s.color = colour;
    return &s;
  }
  GameObject* Shape(const std::string& name, Vec3 at, Color colour, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetPosition(at);
    o->AddComponent<SpriteRenderer>()->sprite = Square(colour);
    return o;
  }

  Engine engine;
  std::deque<Sprite> sprites;
  // Members are built in the order they are declared, so the engine exists by the time this object
  // is created. It must stay below the engine.
  SnapshotCamera* camera = GameObject::Create("Snapshot")->AddComponent<SnapshotCamera>();
};

TEST_F(SnapshotCameraTest, AKnownSpriteFillsTheExpectedPixelsCentredOnItsObject) {
  GameObject* subject = Shape("Subject", {3, 4, 0}, kRed);
  subject->transform()->SetLocalScale({1, 2, 1});
  camera->orthographicSize = 2.5f;  // 5 units over 512 pixels: 102.4 pixels a unit
  auto picture = camera->Render(*subject, 512, 512);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width(), 512);
  ASSERT_EQ(picture->height(), 512);
  EXPECT_TRUE(Near(picture->GetPixel(256, 256), kRed));
  EXPECT_TRUE(Near(picture->GetPixel(10, 10), Color::Clear())) << "the background is transparent";
  // The square is 1 unit wide and 2 high after scaling, so 102.4 by 204.8 pixels, with its left
  // edge at 204.8 and its top at 153.6. The tolerance covers edge pixels that are partly covered.
  const Rect ink = Ink(*picture);
  EXPECT_NEAR(ink.x, 256 - 51.2f, 1.5f);
  EXPECT_NEAR(ink.width, 102.4f, 2);
  EXPECT_NEAR(ink.y, 256 - 102.4f, 1.5f) << "drawn at the object's world scale";
  EXPECT_NEAR(ink.height, 204.8f, 2);
  // No other camera exists in this test, so a snapshot camera that counted would be returned here.
  EXPECT_EQ(Camera::main(), nullptr) << "a snapshot camera never becomes the screen's camera";
}

TEST_F(SnapshotCameraTest, OnlyTheSubjectAndItsLiveChildrenAreDrawnAcrossTheWholePicture) {
  GameObject* subject = Shape("Subject", {0, 0, 0}, kRed);
  // Near the right edge of a wide picture, farther out than a portrait screen's view would reach.
  Shape("Wing", {1.7f, 0, 0}, kBlue, subject);
  Shape("Hidden", {0, 0.7f, 0}, kBlue, subject)->SetActive(false);
  Shape("Stranger", {0, -0.7f, 0}, kBlue);  // same place, not of the subject
  camera->orthographicSize = 1;             // 2 units high, 4 wide at 512 x 256: 128 pixels a unit
  auto picture = camera->Render(*subject, 512, 256);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(Near(picture->GetPixel(256, 128), kRed));
  // 256 + 217 = 473. A view with the screen's proportions would reach 0.56 units to the side at
  // this size, far short of the child at 1.7.
  EXPECT_TRUE(Near(picture->GetPixel(256 + static_cast<int>(1.7f * 128), 128), kBlue)) << "the child is drawn";
  // 128 - 89 = 39. The red subject covers rows 64 to 192, so this row and row 217 below lie clear
  // of it and would show blue if the other squares were drawn.
  EXPECT_TRUE(Near(picture->GetPixel(256, 128 - static_cast<int>(0.7f * 128)), Color::Clear()))
      << "an inactive child is not";
  EXPECT_TRUE(Near(picture->GetPixel(256, 128 + static_cast<int>(0.7f * 128)), Color::Clear()))
      << "an object outside the subject is not";
}

TEST_F(SnapshotCameraTest, AGreyCopyKeepsTheShapeAndLosesTheColour) {
  GameObject* subject = Shape("Subject", {0, 0, 0}, kRed);
  auto picture = camera->Render(*subject, 128, 128);
  ASSERT_NE(picture, nullptr);
  auto grey = picture->Greyscale();
  const Color c = grey->GetPixel(64, 64);
  // Pure red turns into its luma weight, 0.299, in all three channels.
  EXPECT_NEAR(c.r, 0.299f, 0.01f);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
  const Rect a = Ink(*grey), b = Ink(*picture);
  EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height);
  // The grey picture is a texture of its own with a new id, so the coloured one can still be used
  // beside it.
  EXPECT_NE(grey->id(), picture->id());
}

TEST_F(SnapshotCameraTest, ImpossibleSizesAreRefusedWithAMessage) {
  GameObject* subject = Shape("Subject", {0, 0, 0}, kRed);
  struct Case {
    float size;
    int width, height;
  };
  // The cases are a size of zero, a negative size, no width, a negative height and a width too
  // large to render. The subject is valid throughout, so the refusal comes from the numbers.
  for (const Case& c :
       {Case{0, 512, 512}, Case{-1, 512, 512}, Case{2.5f, 0, 512}, Case{2.5f, 512, -3}, Case{2.5f, 100000, 512}}) {
    LogCapture capture;
    camera->orthographicSize = c.size;
    EXPECT_EQ(camera->Render(*subject, c.width, c.height), nullptr) << c.size << " " << c.width << "x" << c.height;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot render"));
  }
}

}  // namespace
}  // namespace engine
