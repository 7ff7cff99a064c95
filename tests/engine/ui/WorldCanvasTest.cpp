#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

// A floating widget on a world-space canvas (canvas units x 0.01 = world units) must follow the camera:
// drawn where the camera sees its world position, and clicked there.
class WorldCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.67f;
    GameObject* canvas = test::MakeCanvas("World", "Default", 0, RenderMode::WorldSpace);
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    // A 100 x 100 canvas-pixel badge centred 2 world units right and 1 up.
    RectTransform* rt = test::MakeRect(canvas, "Badge", {0, 0, 100, 100});
    rt->SetPivot({0.5f, 0.5f});
    badge = rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { clicks.push_back("badge"); });
    rt->transform()->SetPosition({2, 1, 0});
  }
  Rect BadgeRect() {
    for (const DrawCommand& c : test::CollectDraws()) {
      if (c.kind != DrawKind::Text) return c.rect;
    }
    return {};
  }
  Engine engine;
  Camera* camera = nullptr;
  Image* badge = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(WorldCanvasTest, DrawsAtTheCameraProjectionOfItsWorldPosition) {
  const float ppu = camera->pixelsPerUnit();
  Rect r = BadgeRect();
  EXPECT_NEAR(r.center().x, 375 + 2 * ppu, 0.5f);
  EXPECT_NEAR(r.center().y, 667 + 1 * ppu, 0.5f);
  EXPECT_NEAR(r.width, 1 * ppu, 0.5f);
  camera->transform()->SetPosition({1, 0, -10});
  EXPECT_NEAR(BadgeRect().center().x, 375 + 1 * ppu, 0.5f) << "the widget moves with the camera";
}

TEST_F(WorldCanvasTest, IsClickedWhereItIsDrawn) {
  Rect r = BadgeRect();
  EventSystem::Instance().ClickAt(r.center());
  for (int i = 0; i < 3; ++i) engine.StepFrame(0.016);
  EXPECT_EQ(clicks, (std::vector<std::string>{"badge"}));
  clicks.clear();
  EventSystem::Instance().ClickAt({375, 667});  // the canvas origin on screen, but not the badge
  for (int i = 0; i < 3; ++i) engine.StepFrame(0.016);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace engine
