/*
 * Checks how a camera maps points between world, screen and viewport, and which camera counts as
 * the main one. The expected numbers rest on a screen of 750 by 1334 pixels with its origin at the
 * lower left, and on orthographicSize being half the height of the view in world units. The
 * fixture holds the engine, and gtest builds a new fixture for each test, so cameras made in one
 * test are not there in the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Neighbouring floats near 1334 are about 0.0001 apart, so this leaves room for a few rounding
// steps in screen coordinates.
constexpr float kEps = 1e-3f;

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const char* name, Vec3 position, float size, const char* tag = nullptr) {
    GameObject* o = GameObject::Create(name);
    if (tag) o->SetTag(tag);
    o->transform()->SetPosition(position);
    Camera* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
  Engine engine;
};

TEST_F(CameraTest, ScreenEdgesMatchTheViewOfTheCamera) {
  Camera* cam = MakeCamera("Cam", {2, 3, -10}, 5);
  // Half the view's width follows from its half height of 5 and the screen's shape: 5 * 750 / 1334
  // is about 2.81 units. The lower edge is at 3 - 5 = -2 and the upper at 3 + 5 = 8.
  const float halfWidth = 5 * 750.0f / 1334.0f;
  ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {375, 667, 10}, "the camera's position is the screen centre");
  ExpectNear(cam->WorldToScreenPoint({2 - halfWidth, -2, 0}), {0, 0, 10}, "lower-left corner");
  ExpectNear(cam->WorldToScreenPoint({2 + halfWidth, 8, -10}), {750, 1334, 0}, "upper-right corner");
  ExpectNear(cam->WorldToViewportPoint({2 + halfWidth, 8, 0}), {1, 1, 10}, "viewport upper-right");
  EXPECT_NEAR(cam->pixelsPerUnit(), 1334.0f / 10, kEps);
  EXPECT_NEAR(cam->aspect(), 750.0f / 1334.0f, 1e-6f);
}

TEST_F(CameraTest, WorldScreenAndViewportRoundTrip) {
  struct Case {
    Vec3 cameraAt;
    float size;
    Vec3 world;
  };
  const Case cases[] = {
      {{0, 0, -10}, 5, {1.5f, -2.25f, 0}},
      {{-3, 12, -10}, 6.67f, {-7, 20, 4}},
      {{100, -50, 0}, 0.5f, {100.1f, -50.2f, 1}},
      {{0, 0, -10}, 20, {-30, 25, -10}},  // outside the view still maps back
  };
  for (const Case& c : cases) {
    Camera* cam = MakeCamera("Cam", c.cameraAt, c.size);
    // In the second case size 6.67 gives 100 pixels a unit, so an offset of (-4, 8) from the
    // camera lands on (-25, 1467). Points off the screen must not be clamped, or the way back
    // would miss.
    const Vec3 screen = cam->WorldToScreenPoint(c.world);
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world, "screen round trip");
    const Vec3 viewport = cam->WorldToViewportPoint(c.world);
    ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, "viewport round trip");
    ExpectNear({viewport.x * 750, viewport.y * 1334, viewport.z}, screen, "viewport and screen agree");
    Object::Destroy(cam->gameObject());
    engine.StepFrame(0.016);
  }
}

TEST_F(CameraTest, ScreenPointZIsTheDistanceInFrontOfTheCamera) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10}, 5);
  ExpectNear(cam->ScreenToWorldPoint({375, 667, 10}), {0, 0, 0}, "z 10 in front of a camera at -10");
}

TEST_F(CameraTest, FollowsItsTransformAndParent) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10}, 5);
  GameObject* rig = GameObject::Create("Rig");
  cam->gameObject()->SetParent(rig, false);
  // The camera keeps its local place under the rig, so its world position becomes (0, 4, -10).
  rig->transform()->SetPosition({0, 4, 0});
  ExpectNear(cam->WorldToScreenPoint({0, 4, 0}), {375, 667, 10}, "the rig moved the camera up");
}

TEST_F(CameraTest, ZeroSizeGivesFiniteNumbers) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10}, 0);
  // The scale divides by the size, so zero needs its own handling. The test asks for finite x and
  // y and fixes no particular values.
  const Vec3 s = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  const Vec3 w = cam->ScreenToWorldPoint({0, 0, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCameraElseTheFirstLive) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("UiCam", {}, 5);
  EXPECT_EQ(Camera::main(), ui) << "with no tagged camera the first one is main";
  Camera* other = MakeCamera("Other", {}, 5);
  // Made last, yet it wins: the tag counts before the order of creation.
  Camera* tagged = MakeCamera("Battle", {}, 5, "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);

  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), ui) << "a disabled camera is not main";
  ui->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), other) << "nor one on an inactive object";
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(), tagged);

  Object::Destroy(tagged->gameObject());
  engine.StepFrame(0.016);
  // The first camera is still on an inactive object, so the untagged second one is what remains.
  EXPECT_EQ(Camera::main(), other);
}

}  // namespace
}  // namespace engine
