/*
 * Runs tween sequences through a real engine frame by frame and checks where values stand and on
 * which frame callbacks fire. The fixture's XTo and YTo make linear tweens on two of its floats,
 * Frames steps the engine and counts, and Note builds callbacks that write a name and frame number
 * to a shared log. Most tests build a sequence, step past chosen points on its timeline and
 * compare the log and the floats. They cover order, loops, rewinding, restarting, refused changes,
 * and kills from callbacks or destroyed targets.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceFixture : public ::testing::Test {
 protected:
  // The tween reads and writes x through lambdas, so it sees the value at the time it starts, not
  // at creation. The linear ease keeps expected values proportional to time.
  Tween XTo(float end, float duration, Object* target = nullptr) {
    return Tweens::To<float>(
               target, [this] { return x; }, [this](const float& v) { x = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween YTo(float end, float duration) {
    return Tweens::To<float>(
               nullptr, [this] { return y; }, [this](const float& v) { y = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) {
      // The counter goes up after the step, so a callback running inside the step still sees the
      // previous count. Note adds 1 to make up for that.
      engine.StepFrame(dt);
      ++frame;
    }
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(frame + 1)); };
  }
  using Log = std::vector<std::string>;

  Engine engine;
  float x = 0, y = 0;
  int frame = 0;
  Log log;
};

TEST_F(SequenceFixture, CallbacksAndCompletionLandOnTheirFrames) {
  Sequence s = Tweens::NewSequence();
  // The timeline is: interval from 0 to 0.3 s, both moves from 0.3 to 0.8 s, a callback at the
  // absolute time 0.5 s, and the last callback at 0.8 s. Join shares the start of the tween
  // appended before it and adds no length here.
  s.AppendInterval(0.3f)
      .AppendCallback(Note("interval done"))
      .Append(XTo(1, 0.5f))
      .Join(YTo(2, 0.5f))
      .InsertCallback(0.5f, Note("inserted"))
      .AppendCallback(Note("end"));
  s.OnStart(Note("start")).OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.8f);
  Frames(3);
  EXPECT_NEAR(x, 0.0f, 1e-4);
  // Now at 0.5 s, which is 0.2 s into moves of 0.5 s, or 40 percent: x is 0.4 of 1 and y is 0.8 of
  // 2.
  Frames(2);
  EXPECT_NEAR(x, 0.4f, 1e-4) << "the appended move runs from 0.3 s";
  EXPECT_NEAR(y, 0.8f, 1e-4) << "the joined move runs alongside it";
  Frames(3);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 2.0f);
  Frames(2);
  EXPECT_EQ(log, (Log{"start@1", "interval done@3", "inserted@5", "end@8", "complete@8"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, ALaterTweenStartsWhereTheEarlierOneEnded) {
  Tweens::NewSequence().Append(XTo(5, 0.5f)).Append(XTo(10, 0.5f)).Insert(0.2f, YTo(1, 0.2f));
  Frames(3);
  EXPECT_NEAR(y, 0.5f, 1e-4) << "inserted at 0.2 s";
  // At 0.7 s the second move is 0.2 s in: 5 + 5 * 0.4 = 7. Starting from the creation value 0
  // would give 4.
  Frames(4);
  EXPECT_NEAR(x, 7.0f, 1e-4) << "the second move starts from 5, not from the value at creation";
}

TEST_F(SequenceFixture, RewindingShowsTheEarliestStartOfAPropertyTweenedTwice) {
  Sequence s = Tweens::NewSequence();
  // Without auto-kill off, the finished sequence would be gone before it could be rewound.
  s.Append(XTo(5, 0.2f)).Append(XTo(10, 0.2f)).SetAutoKill(false);
  Frames(5);
  EXPECT_EQ(x, 10.0f);
  s.Rewind();
  EXPECT_EQ(x, 0.0f) << "the second move's start (5) must not win over the first's (0)";
}

TEST_F(SequenceFixture, OneLargeStepCrossesEverythingOnceInOrder) {
  Sequence s = Tweens::NewSequence();
  s.AppendCallback(Note("a"))
      .Append(XTo(3, 0.1f))
      .AppendCallback(Note("b"))
      .Append(YTo(4, 0.1f).OnComplete(Note("y")))
      .AppendCallback(Note("c"));
  s.OnComplete(Note("complete"));
  // One step of a third of a second is longer than the whole 0.2 s sequence, so everything falls
  // in frame 1 and only the log order tells the events apart.
  Frames(1, 1.0 / 3);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, 4.0f);
  EXPECT_EQ(log, (Log{"a@1", "b@1", "y@1", "c@1", "complete@1"}));
}

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Frame 3 is 0.1 s into the second loop of 0.2 s. Restart is then half-way up and Yoyo half-way
  // down, so both cases expect 0.5.
  float xAtFrame3;
  std::vector<std::string> log;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const SequenceLoopCase& c, std::ostream* os) { *os << c.name; }

class SequenceLoops : public SequenceFixture, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, CallbacksFireOncePerCrossingOfEachLoop) {
  const auto& c = GetParam();
  Sequence s = Tweens::NewSequence();
  s.Append(XTo(1, 0.2f)).InsertCallback(0.1f, Note("mid")).AppendCallback(Note("end"));
  s.SetLoops(c.loops, c.type).OnComplete(Note("complete"));
  Frames(3);
  EXPECT_NEAR(x, c.xAtFrame3, 1e-4);
  // Eight frames outlast the longest case, which ends on frame 6, so a callback fired again after
  // completion would show in the log.
  Frames(5);
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceLoops,
    ::testing::Values(SequenceLoopCase{"Restart",
                                       LoopType::Restart,
                                       3,
                                       0.5f,
                                       {"mid@1", "end@2", "mid@3", "end@4", "mid@5", "end@6", "complete@6"}},
                      // On the way back the end callback is not crossed again, the middle one is.
                      SequenceLoopCase{"Yoyo", LoopType::Yoyo, 2, 0.5f, {"mid@1", "end@2", "mid@3", "complete@4"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SequenceFixture, YoyoEndsOnTheStartValues) {
  Tweens::NewSequence().Append(XTo(1, 0.2f)).Append(YTo(1, 0.2f)).SetLoops(2, LoopType::Yoyo);
  // One pass takes 0.4 s, so the forward pass ends here and the next four frames play it
  // backwards.
  Frames(4);
  EXPECT_NEAR(x, 1.0f, 1e-4);
  EXPECT_NEAR(y, 1.0f, 1e-4);
  Frames(4);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceFixture, RestartReplaysFromTheVeryStartWithItsStartValues) {
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.2f).AppendCallback(Note("a")).Append(XTo(1, 0.2f));
  s.SetAutoKill(false);
  Frames(5);
  EXPECT_EQ(x, 1.0f);
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  EXPECT_EQ(x, 0.0f) << "a restart shows the start values at once";
  Frames(2);
  // The restart comes after frame 5 and the interval takes two frames again, so the callback's
  // second entry is on frame 7.
  EXPECT_EQ(log, (Log{"a@2", "a@7"}));
  Frames(2);
  EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceFixture, NothingIsAddedOnceStartedAndNestedTweensRefuseControls) {
  LogCapture capture;
  Tween running = YTo(1, 1);
  // This frame starts the tween, which is what makes Append refuse it below. The child is created
  // afterwards and is still fresh.
  Frames(1);
  Tween child = XTo(1, 0.5f);
  Sequence s = Tweens::NewSequence();
  s.Append(running).Append(child);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already started"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f) << "only the fresh tween was added";
  Frames(1);
  capture.Clear();
  s.AppendCallback(Note("late"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already started"));
  // A nested tween belongs to its sequence, so killing it through its own handle only logs a
  // warning and it keeps moving.
  child.Kill();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inside a sequence"));
  Frames(6);
  EXPECT_EQ(x, 1.0f) << "the sequence still drove its child";
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceFixture, ACallbackThatKillsItsSequenceStopsTheRest) {
  Sequence s = Tweens::NewSequence();
  // Both callbacks sit at time 0 and would run in the same step, so the kill has to take effect
  // between two callbacks, not at the next frame.
  s.AppendCallback([&] { s.Kill(); }).AppendCallback(Note("never")).Append(XTo(1, 0.1f));
  s.OnComplete(Note("never either"));
  Frames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, DestroyedTargetsStopNestedTweensAndTargetedSequencesQuietly) {
  GameObject* a = GameObject::Create("A");
  Transform* t = a->transform();
  Tween move = Tweens::To<float>(
      t, [t] { return t->localPosition().x; },
      [t](const float& v) {
        t->SetLocalPosition({v, 0, 0});
      },
      1, 0.5f);
  Sequence s = Tweens::NewSequence();
  s.Append(move).AppendCallback(Note("after the move"));
  // This sequence has the object itself as its target and dies with it. The other has no target
  // and only loses its child, whose 0.5 s still count, so its callback comes on frame 5.
  Sequence targeted = Tweens::NewSequence();
  targeted.AppendInterval(0.5f).AppendCallback(Note("targeted"));
  targeted.SetTarget(a);
  Frames(1);
  Object::Destroy(a);
  Frames(8);
  EXPECT_EQ(log, (Log{"after the move@5"})) << "the sequence goes on without its dead child";
  EXPECT_FALSE(targeted.IsActive());
}

}  // namespace
}  // namespace engine
