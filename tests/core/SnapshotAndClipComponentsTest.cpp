/*
 * Runs two presentation components inside a live engine and reads back what they leave behind. The
 * first fixture steps a frame so that OutlineObject renders its target into a texture, then reads
 * single pixels to tell the coloured snapshot from the grey one. The second switches an object on
 * and off and watches PlayAnimationOnEnable start a clip over the animator's controller and drop
 * it again. In both, the components are wired up before the first step or activation, because that
 * is when they act.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "core/presentation/OutlineObject.h"
#include "core/presentation/PlayAnimationOnEnable.h"
#include "engine/anim/Animator.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SnapshotCamera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// Alpha has to be above zero, or a fully clear pixel of (0, 0, 0, 0) would count as grey. The
// channels are compared exactly, so they must hold the same value, not just close ones.
bool IsGrey(engine::Color c) { return c.a > 0 && c.r == c.g && c.g == c.b; }

// A red chest of one world unit and a stand-in whose renderer shows the snapshot; the root is there for its
// snapshot camera only, so its boot never starts.
class OutlineObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    root->SetEnabled(false);
    GameRoot::SetInstance(root);
    chestSprite.size = {100, 100};
    chestSprite.color = {1, 0, 0, 1};
    chest = engine::GameObject::Create("Chest");
    chest->transform()->SetPosition({2, 3, 0});
    chest->AddComponent<engine::SpriteRenderer>()->sprite = &chestSprite;
    picture = engine::GameObject::Create("GreyPicture")->AddComponent<engine::SpriteRenderer>();
    outline = engine::GameObject::Create("Outline")->AddComponent<OutlineObject>();
    outline->sRenderer = picture;
    outline->target = chest;
    outline->snapCamSize = 1.5f;
  }
  // Runs before the fixture's members are destroyed, so the static registration is dropped while
  // the engine and root still exist and no later test finds a stale root.
  void TearDown() override { GameRoot::SetInstance(nullptr); }

  const engine::Texture* Shown() const { return picture->sprite ? picture->sprite->texture : nullptr; }

  engine::Engine engine;
  GameRoot* root = nullptr;
  // The chest's renderer is given this sprite's address, so the sprite must last as long as the
  // test and can't be a local of SetUp.
  engine::Sprite chestSprite;
  engine::GameObject* chest = nullptr;
  engine::SpriteRenderer* picture = nullptr;
  OutlineObject* outline = nullptr;
};

TEST_F(OutlineObjectTest, TheSnapshotIsARenderOfTheTargetShownOnTheRendererOverTheTarget) {
  engine.StepFrame(1.0 / 60);
  ASSERT_TRUE(outline->create);
  EXPECT_EQ(outline->transform()->position(), (engine::Vec3{2, 3, 0}));
  ASSERT_NE(root->SnapshotCam, nullptr);
  EXPECT_FLOAT_EQ(root->SnapshotCam->orthographicSize, 1.5f);

  const engine::Sprite* shown = picture->sprite;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->size, (engine::Vec2{512, 512})) << "the sprite covers the whole texture";
  EXPECT_FLOAT_EQ(shown->pixelsPerUnit, 45);
  const engine::Texture* texture = Shown();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 512);
  EXPECT_EQ(texture->height(), 512);
  // 3 units over 512 pixels: the one-unit chest spans about 171 pixels about the centre.
  EXPECT_EQ(texture->GetPixel(256, 256), (engine::Color{1, 0, 0, 1}));
  // 512 pixels over 3 units give 170.7 pixels a unit, so the chest reaches 85.3 pixels from the
  // centre: 80 is still inside it and 90 is already clear.
  EXPECT_GT(texture->GetPixel(256 + 80, 256).a, 0);
  EXPECT_EQ(texture->GetPixel(256 + 90, 256).a, 0);
}

TEST_F(OutlineObjectTest, EnableSwapsTheTargetForAGreySnapshotAndBack) {
  engine.StepFrame(1.0 / 60);
  struct Step {
    const char* call;
    bool value;
    bool targetShown, snapshotShown, grey;
  };
  // The steps run on one object, each from the state the row before left, so their order matters.
  // Enable(false) hides the target behind the grey picture, and SwitchOn then changes nothing.
  // After Enable(true) the target stays shown and SwitchOn just turns the coloured picture on and
  // off over it.
  const Step steps[] = {
      {"Enable", false, false, true, true},    {"SwitchOn", false, false, true, true},  // not enabled: ignored
      {"Enable", true, true, false, false},    {"SwitchOn", true, true, true, false},
      {"SwitchOn", false, true, false, false},
  };
  for (const Step& s : steps) {
    const std::string what = std::string(s.call) + "(" + (s.value ? "true" : "false") + ")";
    if (std::string(s.call) == "Enable")
      outline->Enable(s.value);
    else
      outline->SwitchOn(s.value);
    EXPECT_EQ(chest->activeSelf(), s.targetShown) << what;
    EXPECT_EQ(picture->enabled(), s.snapshotShown) << what;
    // The texture has to be there even in the steps where the renderer is disabled, since the next
    // line reads a pixel from it.
    ASSERT_NE(Shown(), nullptr) << what;
    EXPECT_EQ(IsGrey(Shown()->GetPixel(256, 256)), s.grey) << what;
  }
}

TEST_F(OutlineObjectTest, DestroyingItReleasesTheSnapshotAndClearsTheSprite) {
  engine.StepFrame(1.0 / 60);
  ASSERT_NE(picture->sprite, nullptr);
  // The picture sits on an object of its own and outlives the outline, so its cleared sprite can
  // still be read after the step.
  engine::Object::Destroy(outline->gameObject());
  engine.StepFrame(1.0 / 60);
  EXPECT_EQ(picture->sprite, nullptr);
}

TEST_F(OutlineObjectTest, WithoutATargetNothingIsTakenAndNothingBreaks) {
  outline->target = nullptr;
  engine.StepFrame(1.0 / 60);
  EXPECT_FALSE(outline->create);
  EXPECT_EQ(picture->sprite, nullptr);
  // With no target and no snapshot both calls have nothing to work on; getting past them without a
  // crash is the check.
  outline->Enable(false);
  outline->SwitchOn(true);
}

// An animator with a looping controller state and a clip of its own that the object's enable plays.
class PlayAnimationOnEnableTest : public ::testing::Test {
 protected:
  // The door is inactive while its components are added and filled in, so the first enable happens
  // in the test, with the clip name already set. Names are paths under anim/ without the
  // extension: "Clips/DoorOpen" is anim/Clips/DoorOpen.json.
  PlayAnimationOnEnableTest() {
    dir.Write("anim/Door.json", R"({ "layers": [ { "states": [ { "name": "Idle", "length": 1, "loop": true } ] } ] })");
    dir.Write("anim/Clips/DoorOpen.json", R"({ "length": 0.5, "events": [ { "time": 0.25, "function": "Opened" } ] })");
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 0});
    door = engine::GameObject::Create("Door");
    door->SetActive(false);
    animator = door->AddComponent<engine::Animator>();
    animator->SetController("Door");
    player = door->AddComponent<PlayAnimationOnEnable>();
    player->animationClip = "Clips/DoorOpen";
    player->OnMessage("Opened", [this](const engine::MessageArg&) { ++opened; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->StepFrame(0.125);
  }

  // Declared before the engine and so destroyed after it: the asset directory outlives the engine
  // that reads from it.
  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* door = nullptr;
  engine::Animator* animator = nullptr;
  PlayAnimationOnEnable* player = nullptr;
  int opened = 0;
};

TEST_F(PlayAnimationOnEnableTest, EachEnablePlaysTheClipAfreshAndEachDisableHandsBackToTheController) {
  for (int round = 1; round <= 2; ++round) {
    door->SetActive(true);
    ASSERT_NE(animator->playingClip(), nullptr) << "round " << round;
    EXPECT_EQ(animator->playingClip()->name, "Clips/DoorOpen");
    // Three frames make 0.375 s, past the event at 0.25 s and short of the clip's end at 0.5 s, so
    // the clip is still playing when the graph is checked.
    Frames(3);
    // opened is not reset between rounds, so one event a play makes it equal to the round number;
    // a second play that did not start from the beginning would leave it behind.
    EXPECT_EQ(opened, round) << "the clip's event fires once a play";
    EXPECT_TRUE(player->playableGraph.IsValid());
    door->SetActive(false);
    EXPECT_FALSE(player->playableGraph.IsValid()) << "the graph goes with the disable";
    EXPECT_EQ(animator->playingClip(), nullptr);
  }
}

TEST_F(PlayAnimationOnEnableTest, AMissingClipOrAnimatorPlaysNothing) {
  player->animationClip = "Clips/Nowhere";
  door->SetActive(true);
  EXPECT_FALSE(player->playableGraph.IsValid());
  EXPECT_EQ(animator->playingClip(), nullptr);

  // This object has the component and a clip that exists but no Animator, the other way for a play
  // to fail. It too is filled in before it is activated.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->SetActive(false);
  auto* lonely = bare->AddComponent<PlayAnimationOnEnable>();
  lonely->animationClip = "Clips/DoorOpen";
  bare->SetActive(true);
  EXPECT_FALSE(lonely->playableGraph.IsValid());
  Frames(1);
}

}  // namespace
}  // namespace Quorvane
