// The floating battle widgets, the boss bar and the scrolling texture, loaded from their templates and
// stepped on the manual clock.

#include <gtest/gtest.h>

#include <string>

#include "battle/BossHpProgress.h"
#include "battle/InGameEnemyHpProgress.h"
#include "battle/InGameHpProgress.h"
#include "battle/InGameHpProgressMiddle.h"
#include "battle/InGamePlayerBuffValue.h"
#include "battle/PlayerTextEffectComponent.h"
#include "battle/TileComponent.h"
#include "core/ScreenCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

// Loads widget templates through the engine's assets, gives them health, buff values or an anchor,
// and compares what their sliders, texts and transforms show after a counted number of frames. One
// fixture switches the root object off and supplies a typed loader, the two kinds of canvas and a
// frame stepper; a second one builds on it and hands out a boss bar that has already had its first
// frame. A typical case loads a widget, runs one frame, changes a value, steps and reads the
// slider. Trails and fill-ups are caught midway by stepping part of their duration, so those
// comparisons allow for about a frame of movement.
constexpr double kFrame = 1.0 / 60.0;

class BattleWidgetsTest : public test::BattleSystemsWorld {
 protected:
  // The base class goes first because it has to have built root before the object can be switched
  // off.
  void SetUp() override {
    BattleSystemsWorld::SetUp();
    // No boot: the frames these tests step are the widgets' own.
    root->gameObject()->SetActive(false);
  }
  // Returns the template's T component, or null after recording a failure. The expectations in
  // here do not end the test, so callers assert the result before they use it.
  template <class T>
  T* Load(const std::string& address, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine.assets().Instantiate(address, parent);
    EXPECT_NE(object, nullptr) << address << " should load";
    // An object that failed to load gives a null widget instead of a crash, and both expectations
    // get reported.
    T* widget = object != nullptr ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(widget, nullptr) << address << " should carry its class";
    return widget;
  }
  // A widget loaded under this canvas reports isWorld and stands at its anchor's own position.
  engine::GameObject* WorldCanvas() {
    auto* canvas = engine::GameObject::Create("WorldCanvas");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    return canvas;
  }
  // Leaves the render mode at its default. The anchor test relies on that default being a
  // screen-space one, since its widget must come out with isWorld false.
  engine::GameObject* ScreenCanvas() {
    auto* canvas = engine::GameObject::Create("ScreenCanvas");
    canvas->AddComponent<engine::Canvas>();
    return canvas;
  }
  // Runs whole frames until the asked time is covered. The 1e-9 swallows the rounding error of the
  // summed t, so Step(0.25) gives 15 frames and not a stray sixteenth.
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.StepFrame(kFrame);
  }
};

// Holds the catalogue's path and depth for a widget against the constants of its class T, so a
// change to one of the two places alone fails here. Should a name be listed twice, the last entry
// is the one compared.
template <class T>
void ExpectCatalogued(const char* name) {
  SCOPED_TRACE(name);
  const ScreenCatalog::FloatingWidget* entry = nullptr;
  for (const auto& w : ScreenCatalog::FloatingWidgets) {
    if (w.name == name) entry = &w;
  }
  // A failed assert leaves just this helper, and the calling test goes on to its next widget. The
  // trace above tells which name was missing.
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->plain) << "the battle brings the class";
  EXPECT_EQ(entry->path.path, T::kFloatUIPath.path);
  EXPECT_EQ(entry->depth, T::kFloatingDepth.depth);
}

TEST_F(BattleWidgetsTest, TheWidgetTemplatesLoadTheirClassesWithTheirParts) {
  ExpectCatalogued<InGameEnemyHpProgress>("InGameEnemyHpProgress");
  ExpectCatalogued<InGameHpProgressMiddle>("InGameHpProgressMiddle");
  ExpectCatalogued<InGameHpProgress>("InGameHpProgress");
  ExpectCatalogued<InGamePlayerBuffValue>("InGamePlayerBuffValue");
  // The capture opens before the first template is loaded, so the counts at the end cover the
  // loads in between.
  engine::LogCapture log;
  for (const char* address : {"UI/InGame/InGameEnemyHpProgress", "UI/InGame/InGameHpProgressMiddle"}) {
    auto* bar = Load<InGameHpProgressBase>(address);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->HpSlider && bar->DelayHealthBar) << address;
    // The references must lead to two different sliders. With one object behind both, the trailing
    // value could never lag behind the main one.
    EXPECT_NE(bar->HpSlider.Get(), bar->DelayHealthBar.Get()) << address;
  }
  auto* player = Load<InGameHpProgress>("UI/InGame/InGameHpProgress");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->HpText);
  auto* badges = Load<InGamePlayerBuffValue>("UI/InGame/InGamePlayerBuffValue");
  ASSERT_NE(badges, nullptr);
  for (const auto& badge : badges->TextEffectComponentList) {
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ValueText);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "a badge starts hidden";
  }
  auto* boss = Load<BossHpProgress>("UI/Component/BossHpProgress");
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->HpProgress && boss->DelayHealthBar && boss->HpText && boss->BossHeadImg);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(BattleWidgetsTest, TheTrailingSliderFollowsOnlyWhileTheBarIsShown) {
  struct Case {
    const char* name;
    bool hiddenAtHit;
    // The trailing slider's value right after the hit, 0.25 s later, and 0.55 s after the hit,
    // which is past the 0.5 s a trail takes.
    float trailAtOnce, trailAfterQuarter, trailAfterHalf;
  };
  // Both rows take the same hit from full to 50 of 100. Halfway through the trail the shown bar is
  // at 1.0 - 0.5 x 0.5 = 0.75.
  const Case cases[] = {
      // Shown: the trailing slider starts where it was and reaches the new fraction in 0.5 s.
      {"shown", false, 1.0f, 0.75f, 0.5f},
      // Hidden: only the main slider moves; the trailing one keeps its old value even once shown again.
      {"hidden", true, 1.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* bar = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", WorldCanvas());
    ASSERT_NE(bar, nullptr);
    // The first frame lets the bar run its start before a value is read or a hit is given.
    engine.StepFrame(kFrame);
    ASSERT_NE(bar->HpSlider.Get(), nullptr);
    ASSERT_NE(bar->DelayHealthBar.Get(), nullptr);
    EXPECT_FLOAT_EQ(bar->HpSlider->value(), 1.0f) << "a new bar starts full";
    // The bar is hidden only around the call itself and is visible again before the first check. A
    // trail that stays at 1.0 therefore shows that the state at the moment of the hit decides, not
    // the state in the frames after it.
    if (c.hiddenAtHit) bar->Hide();
    bar->SetHpText(50, 100);
    if (c.hiddenAtHit) bar->Show();
    EXPECT_FLOAT_EQ(bar->HpSlider->value(), 0.5f) << "the main slider jumps to the new fraction";
    EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), c.trailAtOnce);
    Step(0.25);
    // The tolerance is a little over one frame of trail: 0.5 of the bar in 0.5 s is 1/60, about
    // 0.017, a frame.
    EXPECT_NEAR(bar->DelayHealthBar->value(), c.trailAfterQuarter, 0.02f);
    Step(0.3);
    EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), c.trailAfterHalf) << "the step lands exactly on the target";
  }
}

// The first trail is at about 0.75 when the second hit comes. A new run of half a second from
// there to 0 stands at about 0.375 after 0.25 s, while one that started again from the full bar
// would stand at 0.5.
TEST_F(BattleWidgetsTest, AHitWhileTrailingRestartsFromWhereTheTrailingSliderIs) {
  auto* bar = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", WorldCanvas());
  ASSERT_NE(bar, nullptr);
  engine.StepFrame(kFrame);
  bar->SetHpText(50, 100);
  Step(0.25);
  const float from = bar->DelayHealthBar->value();
  bar->SetHpText(0, 100);
  Step(0.25);
  EXPECT_NEAR(bar->DelayHealthBar->value(), from / 2, 0.02f) << "halfway from its value at the hit to 0";
  Step(0.3);
  EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), 0.0f);
  // With a maximum of 0 the fraction would be 10 / 0, so the bar has to answer this case with 0
  // instead of dividing.
  bar->SetHpText(10, 0);
  EXPECT_FLOAT_EQ(bar->HpSlider->value(), 0.0f) << "a bar without a maximum shows empty";
}

TEST_F(BattleWidgetsTest, AHideStopsTheTrailingSliderWhereItIsUntilTheNextHitWhileShown) {
  auto* bar = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", WorldCanvas());
  ASSERT_NE(bar, nullptr);
  engine.StepFrame(kFrame);
  // The whole bar is lost in one hit, so the trail runs from 1.0 to 0 and is near 0.5 when the
  // hide comes after half its time.
  bar->SetHpText(0, 100);
  Step(0.25);
  bar->Hide();
  const float stopped = bar->DelayHealthBar->value();
  EXPECT_NEAR(stopped, 0.5f, 0.02f);
  bar->Show();
  // Half a second would be enough for the interrupted trail to reach 0. An unchanged value shows
  // that the hide ended the run and that the show did not take it up again.
  Step(0.5);
  EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), stopped) << "shown again, the trailing slider waits for a hit";
  // The health is the same 0 as before. The call starts a trail even though the main slider has
  // nowhere to go, because the trailing one is still behind.
  bar->SetHpText(0, 100);
  Step(0.55);
  EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), 0.0f) << "the next hit trails it on to the health";
}

TEST_F(BattleWidgetsTest, ThePlayersBarWritesItsHealthInShortestForm) {
  auto* bar = Load<InGameHpProgress>("UI/InGame/InGameHpProgress", WorldCanvas());
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->HpText.Get(), nullptr);
  // The telling case is 0.1, which a double cannot hold exactly: printed with 17 significant
  // digits it would read 0.10000000000000001. The maximum of 120 does not appear in this text,
  // unlike on the boss bar.
  const std::pair<double, const char*> cases[] = {{120, "120"}, {87.5, "87.5"}, {0.1, "0.1"}, {0, "0"}};
  for (const auto& [hp, text] : cases) {
    bar->SetHpText(hp, 120);
    EXPECT_EQ(bar->HpText->text, text);
  }
}

TEST_F(BattleWidgetsTest, AWidgetFollowsItsAnchorOnWorldAndScreenCanvases) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  auto* anchor = engine::GameObject::Create("Enemy");
  anchor->transform()->SetPosition({2, 3, 0});

  auto* world = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", WorldCanvas());
  auto* screen = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", ScreenCanvas());
  ASSERT_NE(world, nullptr);
  ASSERT_NE(screen, nullptr);
  // Both widgets get the same offset, so the canvas is the only thing that can make their
  // positions differ.
  world->TrackingOffset = {0, 40, 0};
  screen->TrackingOffset = {0, 40, 0};
  world->Init(anchor->transform());
  screen->Init(anchor->transform());
  EXPECT_TRUE(world->isWorld);
  EXPECT_FALSE(screen->isWorld);

  // Checks both widgets against one world point. The screen position is worked out through the
  // camera at the time of the call, so the expectation does not depend on the size of the screen.
  const auto expectAt = [&](engine::Vec3 at) {
    const engine::Vec3 w = world->transform()->position();
    EXPECT_NEAR(w.x, at.x, 1e-4f);
    EXPECT_NEAR(w.y, at.y, 1e-4f) << "a world-space widget ignores TrackingOffset";
    const engine::Vec3 point = camera->WorldToScreenPoint(at);
    const engine::Vec3 s = screen->transform()->position();
    EXPECT_NEAR(s.x, point.x, 1e-3f);
    EXPECT_NEAR(s.y, point.y + 40, 1e-3f) << "a screen-space widget sits at the camera's point plus the offset";
  };
  // No frame has run since Init, so Init itself must have placed both widgets. After the anchor's
  // move below, a single frame has to be enough for them to catch up.
  expectAt({2, 3, 0});
  anchor->transform()->SetPosition({-1, 0.5f, 0});
  engine.StepFrame(kFrame);
  expectAt({-1, 0.5f, 0});
}

TEST_F(BattleWidgetsTest, AHideWithoutAHideClipIsImmediateAndOnlyOnce) {
  auto* bar = Load<InGameEnemyHpProgress>("UI/InGame/InGameEnemyHpProgress", WorldCanvas());
  ASSERT_NE(bar, nullptr);
  // No frame is stepped between these calls and their checks: both the flag and the object's
  // active state must have changed by the time Hide or Show returns.
  bar->Hide();
  EXPECT_TRUE(bar->isHide);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  bar->Show();
  EXPECT_FALSE(bar->isHide);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
}

TEST_F(BattleWidgetsTest, ABadgeShowsOnlyValuesAboveZero) {
  auto* badges = Load<InGamePlayerBuffValue>("UI/InGame/InGamePlayerBuffValue", WorldCanvas());
  ASSERT_NE(badges, nullptr);
  ASSERT_EQ(badges->TextEffectComponentList.size(), 3u) << "shield, damage and critical";
  using Type = InGamePlayerBuffValue::Type;
  struct Case {
    Type type;
    int32_t value;
    bool shown;
  };
  // The order matters, because the badges are shared by the rows. The shield is shown with 35
  // first and has to be hidden again by the 0 in the fourth row, whereas the damage and critical
  // badges start hidden and must merely stay so until the 1 comes.
  const Case cases[] = {{Type::shiled, 35, true},
                        {Type::damage, 0, false},
                        {Type::critical, -4, false},
                        {Type::shiled, 0, false},
                        {Type::critical, 1, true}};
  for (const Case& c : cases) {
    badges->SetValueText(c.type, c.value);
    // The enum value is the index into the list, so the order of the badges in the template has to
    // match the order of Type.
    PlayerTextEffectComponent* badge = badges->TextEffectComponentList[static_cast<size_t>(c.type)].Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject()->activeSelf(), c.shown) << "value " << c.value;
    if (c.shown) {
      EXPECT_EQ(badge->ValueText->text, std::to_string(c.value));
    }
  }
  // The critical badge is still showing its 1 here, which gives StartInit something to hide.
  badges->StartInit();
  for (const auto& badge : badges->TextEffectComponentList) EXPECT_FALSE(badge->gameObject()->activeSelf());
}

// Loads one boss bar for each test. A failed assert in SetUp keeps the test body from running, so
// the tests and the two readers use bar and its parts without checking them again.
class BossBarTest : public BattleWidgetsTest {
 protected:
  void SetUp() override {
    BattleWidgetsTest::SetUp();
    bar = Load<BossHpProgress>("UI/Component/BossHpProgress", ScreenCanvas());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->HpProgress.Get(), nullptr);
    ASSERT_NE(bar->DelayHealthBar.Get(), nullptr);
    ASSERT_NE(bar->HpText.Get(), nullptr);
    engine.StepFrame(kFrame);
  }
  float Fill() const { return bar->HpProgress->value(); }
  const std::string& Text() const { return bar->HpText->text; }
  BossHpProgress* bar = nullptr;
};

// At half a second the count is 5 x 0.5 = 2.5, which is written as 2. The checks after 1.1 s lie
// past the one second of the fill-up.
TEST_F(BossBarTest, TheBarFillsUpOverASecondCountingToTheMaximum) {
  bar->StartBossHp(5, 4);
  Step(0.5);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  EXPECT_EQ(Text(), "2") << "half of 5 rounds half to even";
  Step(0.6);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Text(), "5") << "the fill-up ends on the bare maximum";
  EXPECT_FALSE(bar->IsFillingUp());
}

// A hit in the first second is shown at once, but the running fill-up writes its own values over
// it and still ends at the maximum. Only a hit after that stays: 600 of 1000 leaves the bar at
// 0.6.
TEST_F(BossBarTest, AHitDuringTheFillUpIsOverwrittenByIt) {
  bar->StartBossHp(1000, 14);
  Step(0.5);
  bar->SetHpText(800, 1000);
  EXPECT_EQ(Text(), "800/1000");
  Step(0.6);
  EXPECT_FLOAT_EQ(Fill(), 1.0f) << "a full bar once the fill-up is over";
  EXPECT_EQ(Text(), "1000");
  bar->SetHpText(600, 1000);
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  EXPECT_EQ(Text(), "600/1000");
  Step(0.6);
  EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), 0.6f) << "the trailing slider follows the hit";
}

TEST_F(BossBarTest, ANegativeHealthShowsAnEmptyBarAndZero) {
  bar->StartBossHp(300, 24);
  // The wait outlasts the fill-up, which would otherwise write over the hit that follows.
  Step(1.1);
  bar->SetHpText(-45, 300);
  // The stored health itself is cut to 0, not just its text, so -45 is not kept as a debt.
  EXPECT_EQ(bar->Hp, 0);
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  EXPECT_EQ(Text(), "0/300");
  Step(0.6);
  EXPECT_FLOAT_EQ(bar->DelayHealthBar->value(), 0.0f);
}

TEST_F(BattleWidgetsTest, TheTileTextureScrollsDiagonallyByDirection) {
  using Dir = TileComponent::moveDir;
  // The texture moves 0.1 a second on each axis, so 2 s give 0.2. The signs run against the name
  // of the direction because a growing texture offset shifts the picture the other way: towards
  // the right and down means x falls and y rises.
  const std::pair<Dir, engine::Vec2> cases[] = {{Dir::LeftTop_To_RightBottom, {-0.2f, 0.2f}},
                                                {Dir::RightTop_To_LeftBottom, {0.2f, 0.2f}},
                                                {Dir::LeftBottom_To_RightTop, {-0.2f, -0.2f}},
                                                {Dir::RightBottom_To_LeftlTop, {0.2f, -0.2f}}};
  for (const auto& [dir, expected] : cases) {
    auto* object = engine::GameObject::Create("Tile");
    object->SetParent(ScreenCanvas());
    auto* image = object->AddComponent<engine::Image>();
    auto* tile = object->AddComponent<TileComponent>();
    tile->direction = dir;
    engine.StepFrame(kFrame);  // starts
    // The test never sets targetImg, so the component has to find the image on its own object when
    // it starts.
    EXPECT_EQ(tile->targetImg.Get(), image);
    Step(2.0);
    const engine::Vec2 offset = image->material().GetTextureOffset(TileComponent::kTextureProperty);
    // One starting frame comes on top of the 2 s and may add 0.1 / 60, about 0.0017, which the
    // tolerance covers.
    EXPECT_NEAR(offset.x, expected.x, 0.005f) << "direction " << static_cast<int>(dir);
    EXPECT_NEAR(offset.y, expected.y, 0.005f) << "direction " << static_cast<int>(dir);
  }
}

}  // namespace
}  // namespace Quorvane
