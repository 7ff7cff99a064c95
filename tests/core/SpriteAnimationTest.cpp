/*
 * Drives a sprite animator with fixed time steps and compares the sprite names it shows against
 * expected sequences. The fixture builds a unit that is still inactive, so a test can change clips
 * and settings before activating it, which starts the opening clip. Each step then moves the
 * animation on; at a clip's end it loops, goes to a named next clip or, for a random player, may
 * draw another idle clip. The draws come from a queue in the fixture, which makes the random
 * switch repeatable.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/presentation/SpriteAnimation.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvane {
namespace {

using Clip = SpriteAnimation::AnimationInfo;
using Frame = SpriteAnimation::AniSpriteInfo;

// A world-mode animator with the clips "Idle_1" (a, b, c at 0.125, 0.25, 0.125 s, looping), "Idle_2" (d,
// looping) and "Hit" (e, then "Idle_1"), whose random draws come from a script. Times and steps are
// sixteenths of a second, exact in binary, so no step lands a rounding error away from a frame's end.
class SpriteAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      sprites.push_back(engine::Sprite{});
      sprites.back().name = name;
    }
    object = engine::GameObject::Create("Unit");
    object->SetActive(false);
    renderer = object->AddComponent<engine::SpriteRenderer>();
    anim = object->AddComponent<SpriteAnimation>();
    anim->srenderer = renderer;
    anim->infos = {ClipOf("Idle_1", {{0.125f, "a"}, {0.25f, "b"}, {0.125f, "c"}}), ClipOf("Idle_2", {{0.1f, "d"}}),
                   ClipOf("Hit", {{0.1f, "e"}}, false, "Idle_1")};
    anim->OnAwakePlayAniName = "Idle_1";
    // Stands in for the random source and checks the requested range at each draw. Once the script
    // is empty it returns 99, a draw that keeps the current clip, so tests without a script never
    // switch idles by chance.
    anim->RandomRange = [this](int min, int max) {
      EXPECT_EQ(min, 0);
      EXPECT_EQ(max, 100);
      if (draws.empty()) return 99;
      const int d = draws.front();
      draws.pop_front();
      return d;
    };
    anim->OnChangeSprite = [this](const engine::Sprite* s) { changes.push_back(s->name); };
  }
  // Builds a clip from pairs of duration and sprite name. The sprites must already be in the
  // deque, since Find returns null for an unknown name. The section time is left at 0 here; the
  // animator fills it in when the unit is activated.
  Clip ClipOf(const std::string& name, std::vector<std::pair<float, const char*>> frames, bool loop = true,
              const std::string& next = "") {
    Clip clip;
    clip.aniName = name;
    clip.loop = loop;
    clip.nextAniName = next;
    for (const auto& [time, sprite] : frames) clip.list.push_back(Frame{time, 0, Find(sprite)});
    return clip;
  }
  const engine::Sprite* Find(const std::string& name) const {
    for (const auto& s : sprites) {
      if (s.name == name) return &s;
    }
    return nullptr;
  }
  std::string Shown() const { return renderer->sprite != nullptr ? renderer->sprite->name : "-"; }
  // The sprite shown after each of n frames.
  std::vector<std::string> Run(int n, double dt) {
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
      engine.StepFrame(dt);
      shown.push_back(Shown());
    }
    return shown;
  }

  static constexpr double kStep = 1.0 / 16;

  engine::Engine engine;
  std::deque<engine::Sprite> sprites;  // stable addresses
  engine::GameObject* object = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  SpriteAnimation* anim = nullptr;
  std::deque<int> draws;
  std::vector<std::string> changes;
};

TEST_F(SpriteAnimationTest, SectionTimesAreTheRunningSumOfFrameTimes) {
  // Replaced while the unit is still inactive, because activation is what sums the times. The
  // running sums are 0.1, then 0.1 + 0.2 = 0.3, then 0.3 + 0.1 = 0.4, and the last one is also the
  // clip's total.
  anim->infos[0] = ClipOf("Idle_1", {{0.1f, "a"}, {0.2f, "b"}, {0.1f, "c"}});
  object->SetActive(true);
  const Clip& idle = anim->infos[0];
  EXPECT_FLOAT_EQ(idle.TotalPlayTime, 0.4f);
  ASSERT_EQ(idle.list.size(), 3u);
  EXPECT_FLOAT_EQ(idle.list[0].sectionTime, 0.1f);
  EXPECT_FLOAT_EQ(idle.list[1].sectionTime, 0.3f);
  EXPECT_FLOAT_EQ(idle.list[2].sectionTime, 0.4f);
  EXPECT_FLOAT_EQ(anim->GetAniPlayTime("Idle_1"), 0.4f);
}

TEST_F(SpriteAnimationTest, FramesFollowTheirTimesAndALongStepMovesOneFrameAtMost) {
  anim->IsRandomPlayer = false;
  object->SetActive(true);
  EXPECT_EQ(Shown(), "a") << "enabling draws the first frame of the start clip";
  // A frame changes on the first update after its end has been passed.
  EXPECT_EQ(Run(10, kStep), (std::vector<std::string>{"a", "a", "a", "b", "b", "b", "b", "c", "c", "a"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"b", "c", "a"})) << "frame changes in play are announced";
  EXPECT_EQ(Run(4, 0.3), (std::vector<std::string>{"a", "b", "a", "b"}))
      << "0.3 s steps move one frame per update at most; the clip's end comes back to its first frame";
}

TEST_F(SpriteAnimationTest, AtTheEndOfALoopTheRandomIdleSwitchDrawsFifteenInAHundred) {
  struct Case {
    bool randomPlayer;
    std::deque<int> draws;
    std::string clipAfterTwoLoops;
  };
  // A draw below 15 switches, so 0 to 14 are the fifteen in a hundred. The first row tests both
  // sides of that limit: 15 at the first clip end stays on "Idle_1" and 14 at the second moves to
  // "Idle_2".
  const Case cases[] = {
      {true, {15, 14}, "Idle_2"},  // 15 keeps looping, 14 switches
      {true, {99, 80}, "Idle_1"},
      {false, {0, 0}, "Idle_1"},  // never switches with the random player off
  };
  for (const Case& c : cases) {
    SetUp();
    anim->IsRandomPlayer = c.randomPlayer;
    draws = c.draws;
    object->SetActive(true);
    // Twenty steps make 1.25 s, enough for two passes of the 0.5 s clip and the late frame
    // changes, so both scripted draws are used.
    Run(20, kStep);  // two clip ends
    EXPECT_EQ(anim->CurAniName(), c.clipAfterTwoLoops) << "first draw " << c.draws.front();
  }
}

TEST_F(SpriteAnimationTest, AClipThatDoesNotLoopGoesOnToItsNextClip) {
  anim->OnAwakePlayAniName = "Hit";
  object->SetActive(true);
  EXPECT_EQ(Shown(), "e");
  // The single frame lasts 0.1 s and three steps make 0.1875 s: enough to end "Hit", but too short
  // for "Idle_1" to leave its own first frame.
  Run(3, kStep);
  EXPECT_EQ(anim->CurAniName(), "Idle_1");
  EXPECT_EQ(Shown(), "a");
}

TEST_F(SpriteAnimationTest, AMissingClipIsLoggedAndLeavesTheShownFrame) {
  object->SetActive(true);
  // The fourth step is the one that brings "b", so a restart to the first frame would be visible
  // as "a" after the failed Play.
  Run(4, kStep);
  ASSERT_EQ(Shown(), "b");
  engine::LogCapture log;
  anim->Play("Attack");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Attack'"));
  EXPECT_EQ(Shown(), "b");
  EXPECT_EQ(anim->CurAniName(), "Idle_1") << "the clip before it goes on from its start timing";
  Run(3, kStep);
  EXPECT_EQ(anim->GetAniPlayTime("Attack"), 0);

  anim->SetSprite("Attack", {Find("e")});
  EXPECT_EQ(anim->infos.size(), 3u) << "frames for a clip nobody has add nothing";
  // "Idle_2" starts with one 0.1 s frame; two more make 0.3 s, so the total is brought up to date
  // as frames are added and not just on activation.
  anim->SetSprite("Idle_2", {Find("a"), Find("b")});
  EXPECT_FLOAT_EQ(anim->infos[1].TotalPlayTime, 0.3f) << "added frames last 0.1 s each";
}

TEST_F(SpriteAnimationTest, StoppingOnAFirstFrameHaltsTheAdvance) {
  object->SetActive(true);
  // The clip name becomes empty, which is what stops the advance. The first frame of "Idle_2" is
  // recorded in curSpriteInfo but not handed to the renderer, so the two differ afterwards.
  anim->StopFirstSprite("Idle_2");
  EXPECT_EQ(anim->CurAniName(), "");
  ASSERT_TRUE(anim->curSpriteInfo.has_value());
  EXPECT_EQ(anim->curSpriteInfo->sprite, Find("d"));
  Run(10, kStep);
  EXPECT_EQ(Shown(), "a") << "the drawn sprite is left as it was";
}

}  // namespace
}  // namespace Quorvane
