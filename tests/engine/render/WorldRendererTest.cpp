/*
 * Checks what the world's renderers put into the draw list: which sprites, lines and texts appear,
 * in what order, and where on the screen. Each test places components in the scene, collects one
 * frame of draw commands and compares the fields of the commands, so nothing is drawn. The
 * fixture's camera puts the world origin at (375, 667), the middle of the screen, and y grows
 * upwards. The last test does without the fixture and loads the same components from a template.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

constexpr float kEps = 1e-3f;

// A camera at the origin that shows 100 reference pixels per world unit.
class WorldRendererTest : public ::testing::Test {
 protected:
  WorldRendererTest() {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    // The screen's 1334 pixels over a view 2 * 6.67 = 13.34 units high give 100 pixels a unit.
    camera->orthographicSize = 6.67f;
  }

  const Sprite* MakeSprite(Vec2 size, float pixelsPerUnit = 100) {
    Sprite& s = sprites.emplace_back();
    s.name = "s" + std::to_string(sprites.size());
    s.size = size;
    s.pixelsPerUnit = pixelsPerUnit;
    return &s;
  }

  SpriteRenderer* MakeRenderer(const std::string& name, Vec3 at, const Sprite* sprite) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }

  // Collects from the registered draw sources into a fresh list and returns a copy of the commands
  // in drawing order. The copy stays valid after the list is gone and does not change when the
  // scene does, so tests call this again after a change.
  std::vector<DrawCommand> Frame() {
    DrawList list;
    engine.Service<DrawSources>().Collect(list);
    return list.commands();
  }

  Engine engine;
  Camera* camera = nullptr;
  std::deque<Sprite> sprites;  // stable addresses
};

TEST_F(WorldRendererTest, SortsByLayerThenOrderThenFartherFirstThenEnableOrder) {
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // DefaultFive and DefaultFiveFar differ in z alone, and the one at z 3 goes first although it
  // was made later. The unknown layer counts as Default, which ties UnknownFive with DefaultFive,
  // and then the one enabled first is drawn first.
  const Case cases[] = {
      {"TopZero", "Top", 0, 0},           {"DefaultFive", "Default", 5, 0}, {"DefaultFiveFar", "Default", 5, 3},
      {"DefaultMinus", "Default", -1, 0}, {"PageZero", "Page", 0, 0},       {"UnknownFive", "NoSuchLayer", 5, 0},
  };
  // A draw command carries the sprite and not the object's name, so each renderer needs a sprite
  // of its own to be recognised.
  std::map<const Sprite*, std::string> names;
  for (const Case& c : cases) {
    const Sprite* sprite = MakeSprite({10, 10});
    names[sprite] = c.name;
    SpriteRenderer* r = MakeRenderer(c.name, {0, 0, c.z}, sprite);
    r->sortingLayerName = c.layer;
    r->sortingOrder = c.order;
  }
  // Something drawn by the UI in the overlay pass goes over the whole world.
  engine.Service<DrawSources>().Add([](DrawList& out) {
    DrawCommand ui;
    ui.pass = 1;
    out.Add(ui);
  });
  std::vector<std::string> order;
  // The overlay command has no sprite, so its pass is tested before the lookup.
  for (const DrawCommand& c : Frame()) order.push_back(c.pass == 1 ? "overlay" : names[c.sprite]);
  EXPECT_EQ(order, (std::vector<std::string>{"DefaultMinus", "DefaultFiveFar", "DefaultFive", "UnknownFive", "PageZero",
                                             "TopZero", "overlay"}));
}

TEST_F(WorldRendererTest, AReEnabledRendererDrawsAsTheLatestEnabledAndADisabledOneNotAtAll) {
  // Enough renderers that hiding most of them closes up the list on the way.
  std::vector<SpriteRenderer*> renderers;
  std::map<const Sprite*, int> index;
  for (int i = 0; i < 12; ++i) {
    const Sprite* sprite = MakeSprite({10, 10});
    index[sprite] = i;
    // Layer, order and z are the same for the whole row, which leaves the order of enabling to
    // decide.
    renderers.push_back(MakeRenderer("R" + std::to_string(i), {0, 0, 0}, sprite));
  }
  auto drawn = [&] {
    std::vector<int> order;
    for (const DrawCommand& c : Frame()) order.push_back(index[c.sprite]);
    return order;
  };
  for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) renderers[static_cast<size_t>(i)]->gameObject()->SetActive(false);
  // The eight hidden ones drop out and the four left keep their order.
  EXPECT_EQ(drawn(), (std::vector<int>{0, 2, 10, 11}));
  renderers[4]->gameObject()->SetActive(true);
  renderers[0]->gameObject()->SetActive(false);
  renderers[0]->gameObject()->SetActive(true);
  renderers[1]->gameObject()->SetActive(true);
  // 4 comes back first. 0 goes off and on again and so loses its place at the front, and 1 follows
  // it. The three that were never touched stay ahead of them.
  EXPECT_EQ(drawn(), (std::vector<int>{2, 10, 11, 4, 0, 1}));
  // Switches off the component while its object stays active. The next line destroys an object, so
  // the last check covers both ways of leaving the list.
  renderers[10]->SetEnabled(false);
  Object::Destroy(renderers[11]->gameObject());
  engine.StepFrame(0.1);
  EXPECT_EQ(drawn(), (std::vector<int>{2, 4, 0, 1}));
}

TEST_F(WorldRendererTest, FartherSpriteIsDrawnFirstWithinOneOrder) {
  const Sprite* nearSprite = MakeSprite({10, 10});
  const Sprite* farSprite = MakeSprite({10, 10});
  // Made first, so the order of enabling alone would put it first. The camera looks from z -10,
  // which makes the other sprite the farther one, 15 units away against 10.
  MakeRenderer("Near", {0, 0, 0}, nearSprite);
  MakeRenderer("Far", {0, 0, 5}, farSprite);
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].sprite, farSprite);
  EXPECT_EQ(frame[1].sprite, nearSprite);
}

TEST_F(WorldRendererTest, SpriteIsPlacedSizedAndTurnedThroughTheCamera) {
  const Sprite* sprite = MakeSprite({64, 32});
  SpriteRenderer* r = MakeRenderer("Enemy", {1, 2, 0}, sprite);
  r->transform()->SetLocalScale({2, 1, 1});
  r->transform()->SetLocalEulerAngles({0, 0, 30});
  r->color = Color(1, 0, 0, 0.5f);
  r->sortingLayerName = "Page";
  r->sortingOrder = 7;
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  const DrawCommand& c = frame[0];
  EXPECT_EQ(c.kind, DrawKind::Sprite);
  EXPECT_EQ(c.sprite, sprite);
  EXPECT_EQ(c.pass, 0);
  EXPECT_EQ(c.sortingLayer, SortingLayerIndex("Page"));
  EXPECT_EQ(c.sortingOrder, 7);
  // One unit right and two up from the middle: 375 + 100 = 475 and 667 + 200 = 867.
  EXPECT_NEAR(c.rect.center().x, 475, kEps);
  EXPECT_NEAR(c.rect.center().y, 867, kEps);
  // 64 pixels at 100 per unit are 0.64 units, doubled by the scale and shown at 100 pixels a unit:
  // 128. The rect is the size before turning, and the angle travels separately in rotation.
  EXPECT_NEAR(c.rect.width, 128, kEps);
  EXPECT_NEAR(c.rect.height, 32, kEps);
  EXPECT_FLOAT_EQ(c.rotation, 30);
  EXPECT_EQ(c.color, Color(1, 0, 0, 0.5f));

  camera->orthographicSize = 6.67f / 2;  // zoomed in twice
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  // The screen now shows 200 pixels a unit, which doubles the width to 256 and the distance from
  // the middle: 375 + 200 = 575.
  EXPECT_NEAR(frame[0].rect.width, 256, kEps);
  EXPECT_NEAR(frame[0].rect.center().x, 575, kEps);
}

TEST_F(WorldRendererTest, PixelsPerUnitOfTheSpriteScalesIt) {
  MakeRenderer("Big", {0, 0, 0}, MakeSprite({64, 64}, 50));
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  // 64 pixels at 50 per unit are 1.28 units, or 128 pixels on the screen.
  EXPECT_NEAR(frame[0].rect.width, 128, kEps);
}

TEST_F(WorldRendererTest, NegativeScaleFlipsAndCancelsAnExplicitFlip) {
  struct Case {
    float scaleX;
    bool flipX;
    bool expectFlip;
  };
  // A negative scale and flipX each mirror the sprite, so the command is flipped when exactly one
  // of them applies.
  const Case cases[] = {{1, false, false}, {-1, false, true}, {1, true, true}, {-1, true, false}};
  const Sprite* sprite = MakeSprite({40, 20});
  for (const Case& k : cases) {
    SpriteRenderer* r = MakeRenderer("Flip", {0, 0, 0}, sprite);
    r->transform()->SetLocalScale({k.scaleX, 1, 1});
    r->flipX = k.flipX;
    auto frame = Frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].flipX, k.expectFlip) << "scale " << k.scaleX << " flipX " << k.flipX;
    EXPECT_NEAR(frame[0].rect.width, 40, kEps) << "the rect stays positive";
    // The renderer has to be gone before the next case, which expects a single command in its
    // frame.
    Object::Destroy(r->gameObject());
    engine.StepFrame(0.016);
  }
}

TEST_F(WorldRendererTest, OnlyLiveRenderersWithASpriteOnScreenAreDrawn) {
  const Sprite* sprite = MakeSprite({100, 100});
  MakeRenderer("Visible", {0, 0, 0}, sprite);
  // The sprite is 100 pixels wide around x = 375 + 420 = 795, so it spans 745 to 845 and a strip
  // of 5 pixels still overlaps the screen. Culling has to go by the rect and not by the centre.
  MakeRenderer("AtTheEdge", {4.2f, 0, 0}, sprite);  // centre 45 px past the right edge, half inside
  MakeRenderer("OffScreen", {10, 0, 0}, sprite);    // 1375 px
  MakeRenderer("NoSprite", {0, 0, 0}, nullptr);
  MakeRenderer("Disabled", {0, 0, 0}, sprite)->SetEnabled(false);
  MakeRenderer("Inactive", {0, 0, 0}, sprite)->gameObject()->SetActive(false);
  EXPECT_EQ(Frame().size(), 2u);

  camera->SetEnabled(false);
  EXPECT_TRUE(Frame().empty()) << "no live camera, no world";
}

TEST_F(WorldRendererTest, LineInLocalSpaceFollowsItsObject) {
  GameObject* o = GameObject::Create("Laser");
  o->transform()->SetPosition({1, 0, 0});
  o->transform()->SetLocalScale({2, 2, 1});
  auto* line = o->AddComponent<LineRenderer>();
  line->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  line->width = 0.1f;
  line->loop = true;
  line->useWorldSpace = false;
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  const DrawCommand& c = frame[0];
  EXPECT_EQ(c.kind, DrawKind::Line);
  ASSERT_EQ(c.points.size(), 3u);
  // Local points go through scale and position: (0, 0) becomes world (1, 0) at x 475, (1, 0)
  // becomes (3, 0) at 675, and (1, 1) becomes (3, 2), whose y is 667 + 200 = 867.
  EXPECT_NEAR(c.points[0].x, 475, kEps);
  EXPECT_NEAR(c.points[1].x, 675, kEps);
  EXPECT_NEAR(c.points[2].y, 867, kEps);
  EXPECT_TRUE(c.loop);
  // 0.1 units at 100 pixels a unit. The object's scale of 2 moves the points but does not thicken
  // the line.
  EXPECT_NEAR(c.width, 10, kEps);

  line->useWorldSpace = true;
  frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_NEAR(frame[0].points[1].x, 475, kEps) << "world points ignore the transform";
}

TEST_F(WorldRendererTest, WorldTextIsCentredOnItsObjectAndZooms) {
  GameObject* o = GameObject::Create("Label");
  o->transform()->SetPosition({-1, 1, 0});
  auto* text = o->AddComponent<WorldText>();
  text->text = "-12";
  text->fontSize = 30;
  auto frame = Frame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].kind, DrawKind::Text);
  EXPECT_EQ(frame[0].text, "-12");
  EXPECT_EQ(frame[0].fontSize, 30);
  EXPECT_EQ(frame[0].align, TextAlign::MiddleCenter);
  // 375 - 100 = 275 across and 667 + 100 = 767 up.
  EXPECT_NEAR(frame[0].rect.center().x, 275, kEps);
  EXPECT_NEAR(frame[0].rect.center().y, 767, kEps);

  camera->orthographicSize = 6.67f * 2;
  // The view is twice as high, so there are 50 pixels a unit and the size of 30 shrinks with them.
  EXPECT_EQ(Frame()[0].fontSize, 15) << "zoomed out twice, half the size";
}

TEST(RenderTemplatesTest, ComponentsAndTheirFieldsLoadFromTemplates) {
  test::TempDir dir;
  // The files are written before the engine starts, and the atlas is never loaded by hand: the
  // sprite field of the template brings it in.
  dir.Write("atlases/Atlas_T.json", R"({ "sprites": [ { "name": "dot" } ] })");
  dir.Write("templates/World.json", R"({ "name": "World", "children": [
    { "name": "Cam", "tag": "MainCamera", "components": [ { "type": "Camera", "orthographicSize": 3 } ] },
    { "name": "Dot", "components": [ { "type": "SpriteRenderer", "sprite": "Atlas_T/dot", "color": "#FF0000",
        "flipX": true, "flipY": true, "sortingLayerName": "Popup", "sortingOrder": 4, "material": "Glow" } ] },
    { "name": "Path", "components": [ { "type": "LineRenderer", "points": [[0, 0, 0], [1, 1, 0]], "loop": true,
        "width": 0.2, "color": "#00FF00", "useWorldSpace": false } ] },
    { "name": "Tag", "components": [ { "type": "WorldText", "text": "Boss", "fontSize": 40, "color": "#0000FF" } ] }
  ] })");
  Engine engine(EngineOptions{dir.str(), 0});
  GameObject* world = engine.assets().Instantiate("World");
  ASSERT_NE(world, nullptr);
  EXPECT_FLOAT_EQ(world->Find("Cam")->GetComponent<Camera>()->orthographicSize, 3);
  // Shows that the tag from the template reached the object, and that the camera built by the
  // loader takes part in the search for the main one.
  EXPECT_EQ(Camera::main(), world->Find("Cam")->GetComponent<Camera>());
  auto* dot = world->Find("Dot")->GetComponent<SpriteRenderer>();
  ASSERT_NE(dot->sprite, nullptr);
  EXPECT_EQ(dot->sprite->name, "dot");
  EXPECT_EQ(dot->color, Color(1, 0, 0, 1));
  EXPECT_TRUE(dot->flipX && dot->flipY);
  // The template gives the layer by name, and the renderer turns it into the index that drawing
  // sorts by.
  EXPECT_EQ(dot->sortingLayer(), SortingLayerIndex("Popup"));
  EXPECT_EQ(dot->sortingOrder, 4);
  EXPECT_EQ(dot->material().name, "Glow");
  auto* path = world->Find("Path")->GetComponent<LineRenderer>();
  EXPECT_EQ(path->positionCount(), 2u);
  EXPECT_TRUE(path->loop);
  EXPECT_FALSE(path->useWorldSpace);
  EXPECT_FLOAT_EQ(path->width, 0.2f);
  auto* tag = world->Find("Tag")->GetComponent<WorldText>();
  EXPECT_EQ(tag->text, "Boss");
  EXPECT_EQ(tag->fontSize, 40);
}

}  // namespace
}  // namespace engine
