/*
 * Tests the life of a single tween: start, delay, loops, pause, restart, completion and the ways
 * to kill it. The fixture owns an engine and a float; FloatTo creates a linear tween on that
 * float, Frames advances time in fixed steps, and Note logs callbacks with their frame. Tests
 * compare the float with hand-worked values after a number of frames and check the log for
 * callbacks that are missing, early or repeated. Later tests change tweens from inside their own
 * callbacks.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A float property with a frame-stamped record of every callback.
class TweenFixture : public ::testing::Test {
 protected:
  // With no target the tween is tied to no object's lifetime. Tests that need destruction or
  // killing by target pass one. A test may still replace the linear ease, as the last SetEase
  // wins.
  Tween FloatTo(float end, float duration, Object* target = nullptr) {
    return Tweens::To<float>(
               target, [this] { return value; }, [this](const float& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) {
      engine.StepFrame(dt);
      ++frame;
    }
  }
  // The text is captured by value because the callback runs long after the argument is gone.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(frame + 1)); };
  }

  Engine engine;
  float value = 0;
  int frame = 0;  // frames stepped so far; a callback during frame n notes n
  std::vector<std::string> log;
};

TEST_F(TweenFixture, ReachesItsEndExactlyAndCompletesOnceOnTheLastFrame) {
  Tween t = FloatTo(10, 1).OnStart(Note("start")).OnComplete(Note("complete"));
  Frames(5);
  EXPECT_NEAR(value, 5, 1e-4) << "half-way after half the duration with a linear ease";
  EXPECT_TRUE(t.IsPlaying());
  Frames(5);
  EXPECT_EQ(value, 10.0f);
  // Three frames past the end make sure the completion is not reported again.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "complete@10"}));
  EXPECT_FALSE(t.IsActive()) << "a finished tween is killed by default";
}

TEST_F(TweenFixture, DelayHoldsTheValueAndTheStartIsReadWhenTheDelayEnds) {
  FloatTo(10, 1).SetDelay(0.5f).OnStart(Note("start"));
  Frames(3);
  EXPECT_EQ(value, 0.0f);
  value = 4;  // moved by someone else during the delay: the tween starts from here
  // Frame 5 ends the 0.5 s delay, and only then does OnStart fire and the start value get read.
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"start@5"}));
  Frames(5);
  // Half-way through the move itself: from 4 towards 10 is a distance of 6, so 4 + 3 = 7.
  EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-4);
}

TEST_F(TweenFixture, ScaledTweensHoldAtTimeScaleZeroAndUnscaledOnesGoOn) {
  float unscaledValue = 0;
  Tweens::To<float>(
      nullptr, [&] { return unscaledValue; }, [&](const float& v) { unscaledValue = v; }, 1, 0.5f)
      .SetUpdate(true);
  FloatTo(1, 0.5f);
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(value, 0.0f) << "game time is stopped";
  EXPECT_EQ(unscaledValue, 1.0f) << "unscaled tweens run on real frame time";
  Time::SetTimeScale(2);
  // The scaled tween made no progress while time was stopped, so these frames must cover its whole
  // 0.5 s.
  Frames(3);
  EXPECT_EQ(value, 1.0f) << "at double speed 0.3 s of frames is 0.6 s of game time";
}

struct LoopCase {
  const char* name;
  LoopType type;
  // The value after 1.25 s, a quarter into the second loop, where the three loop types differ. The
  // field after it is the value the tween is left with.
  float atOneAndAQuarter;
  float atEnd;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EachLoopTypeRepeatsItsOwnWay) {
  int completes = 0;
  Tween t = FloatTo(10, 1).SetLoops(2, GetParam().type).OnComplete([&] { ++completes; });
  // A step of 0.125 has an exact binary form, so ten steps make exactly 1.25 s and sixteen end
  // exactly on the second loop.
  Frames(10, 0.125);
  EXPECT_NEAR(value, GetParam().atOneAndAQuarter, 1e-4);
  EXPECT_EQ(completes, 0);
  Frames(6, 0.125);
  EXPECT_EQ(value, GetParam().atEnd);
  EXPECT_EQ(completes, 1);
  Frames(4, 0.125);
  EXPECT_EQ(value, GetParam().atEnd);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

// For a move from 0 to 10, a quarter into loop two is 2.5 from the start again, 10 - 2.5 = 7.5 on
// the way back, or 10 + 2.5 = 12.5 when loops add up. The ends are 10, 0 and 20.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2.5f, 10},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 0},
                                           LoopCase{"Incremental", LoopType::Incremental, 12.5f, 20}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TweenFixture, EndlessLoopsNeverCompleteUntilKilled) {
  int completes = 0;
  Tween t = FloatTo(1, 0.2f).SetLoops(-1).OnComplete([&] { ++completes; });
  Frames(55);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NEAR(value, 0.5f, 1e-3) << "5.5 s into 0.2 s loops is half-way through one";
  // Killing without the complete flag leaves the value where it is, neither finishing nor going
  // back.
  t.Kill();
  const float held = value;
  Frames(3);
  EXPECT_EQ(value, held);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  float other = 0, third = 0;
  // Two tweens on different floats share target a, so the kill below must find both and return 2.
  FloatTo(10, 1, a);
  Tweens::To<float>(
      a, [&] { return other; }, [&](const float& v) { other = v; }, 10, 1)
      .SetEase(Ease::Linear);
  Tweens::To<float>(
      b, [&] { return third; }, [&](const float& v) { third = v; }, 10, 1)
      .SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(Tweens::Kill(a), 2);
  Frames(3);
  EXPECT_NEAR(value, 2, 1e-4);
  EXPECT_NEAR(other, 2, 1e-4);
  EXPECT_NEAR(third, 5, 1e-4) << "another target's tween goes on";
  EXPECT_EQ(Tweens::Kill(a), 0) << "nothing is left to kill";
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheEndAndFiresOnComplete) {
  GameObject* a = GameObject::Create("A");
  Tween t = FloatTo(10, 1, a).OnComplete(Note("complete"));
  Frames(2);
  // The kill completes at once, outside a frame. Two frames have been stepped and Note adds 1, so
  // the entry reads 3.
  t.Kill(true);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete@3"}));
  Tween quiet = FloatTo(-5, 1).SetId("fx").OnComplete(Note("quiet"));
  Frames(1);
  // A string selects tweens by the id given with SetId, where a pointer selects by target. The log
  // still holds just the earlier entry.
  EXPECT_EQ(Tweens::Kill("fx"), 1);
  EXPECT_EQ(log.size(), 1u) << "killing without complete fires nothing";
  EXPECT_FALSE(quiet.IsActive());
}

TEST_F(TweenFixture, TweenOfADestroyedTargetStopsQuietly) {
  GameObject* hero = GameObject::Create("Hero");
  Transform* tr = hero->transform();
  // The setter touches the transform: running it after the object is gone would be a use after free.
  Tween t = Tweens::To<float>(
                tr, [tr] { return tr->localPosition().x; },
                [tr](const float& x) {
                  tr->SetLocalPosition({x, 0, 0});
                },
                10, 1)
                .OnComplete(Note("complete"));
  Frames(2);
  Object::Destroy(hero);
  // Long enough for the tween to have finished had it lived, so a completion would have been
  // logged by now.
  Frames(12);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.empty());
  t.Kill(true);  // a dead handle is harmless
  t.Restart();
  EXPECT_EQ(Tweens::Instance().ActiveCount(), 0u);
}

TEST_F(TweenFixture, AutoKillOffKeepsAFinishedTweenForRestartFromTheSameStart) {
  value = 2;
  Tween t = FloatTo(10, 1).SetAutoKill(false).OnComplete(Note("complete"));
  // The tween finishes on frame 10 and then sits idle for two frames. The restart after frame 12
  // therefore completes on frame 22.
  Frames(12);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_EQ(value, 2.0f) << "a restart shows the start value at once";
  Frames(5);
  // The first play started at 2, so half-way is 2 + 8 * 0.5 = 6. Reading the start again from the
  // finished value 10 would leave nothing to move.
  EXPECT_NEAR(value, 6, 1e-4) << "the start read at the first play is kept";
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"complete@10", "complete@22"}));
}

TEST_F(TweenFixture, PausePlayAndRewind) {
  Tween t = FloatTo(10, 1);
  Frames(3);
  t.Pause();
  Frames(3);
  EXPECT_NEAR(value, 3, 1e-4);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // The paused frames do not count: 0.3 s before the pause and 0.2 s after make 5.
  Frames(2);
  EXPECT_NEAR(value, 5, 1e-4);
  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  Frames(2);
  EXPECT_EQ(value, 0.0f) << "rewind leaves it paused";
  t.Play();
  Frames(10);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenFixture, CallbacksMayCreateAndKillTweens) {
  float second = 0;
  Tween other = Tweens::To<float>(
                    nullptr, [&] { return second; }, [&](const float& v) { second = v; }, 100, 10)
                    .SetEase(Ease::Linear);
  // Declared outside the callback so the handle made inside it can be checked afterwards.
  Tween chained;
  FloatTo(1, 0.2f).OnComplete([&] {
    other.Kill();
    Tweens::KillAll();  // also reaches the tween running this callback
    // Created after KillAll, so it survives. It is not advanced in the frame that created it,
    // which is why the value is still 1 below.
    chained = FloatTo(5, 0.2f);
  });
  Frames(2);
  EXPECT_EQ(value, 1.0f) << "the tween made in the callback starts next frame";
  EXPECT_TRUE(chained.IsActive());
  Frames(2);
  EXPECT_EQ(value, 5.0f);
  // The tween moves 10 per second, so 2 means it was advanced in both frames before the callback
  // killed it.
  EXPECT_NEAR(second, 2, 1e-3) << "the killed tween stopped where it was";
}

TEST_F(TweenFixture, ATweenMayKillOrRestartItselfFromItsCallbacks) {
  // The handle has to exist before the lambda can refer to it. It is filled in by the assignment
  // and is valid by the time the first update runs.
  Tween self;
  int updates = 0;
  self = FloatTo(10, 1).OnUpdate([&] {
    // The third update comes at 0.3 s, so the value written in that frame, 3, is the one that
    // stays.
    if (++updates == 3) self.Kill();
  });
  Frames(6);
  EXPECT_EQ(updates, 3);
  EXPECT_NEAR(value, 3, 1e-4);

  int plays = 0;
  Tween looping;
  looping = FloatTo(20, 0.3f).SetAutoKill(false).OnComplete([&] {
    if (++plays < 3) looping.Restart();
  });
  // Three plays of 0.3 s need 0.9 s, and the 1.2 s stepped here would show an unwanted fourth
  // completion.
  Frames(12);
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(value, 20.0f);
}

TEST_F(TweenFixture, CustomCurveReplacesTheEase) {
  FloatTo(10, 1).SetEase(AnimationCurve({{0, 0}, {0.5f, 1}, {1, 1}}));
  // At 0.3 s the curve has gone 0.3 / 0.5 of the way to its second key, so progress is 0.6 and the
  // value 6.
  Frames(3);
  EXPECT_NEAR(value, 6, 1e-4);
  Frames(3);
  EXPECT_NEAR(value, 10, 1e-4) << "the curve reaches 1 half-way";
}

}  // namespace
}  // namespace engine
