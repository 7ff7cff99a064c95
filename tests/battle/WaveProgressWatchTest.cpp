// The wave's progress watch: what counts as progress, and that only a wave without any for its whole
// bound of game time is given up.

#include <gtest/gtest.h>

#include <functional>

#include "battle/WaveProgressWatch.h"

namespace Quorvane {
namespace {

using Sample = WaveProgressWatch::Sample;
constexpr float kFrame = 1.0f / 60.0f;
// Taken from the watch itself, so the periods and run lengths below follow when the bound changes.
constexpr float kLimit = WaveProgressWatch::kNoProgressSeconds;

// Steps the watch for seconds of frames, each sample made by at(t); answers when it gave up, or -1.
float GiveUpTime(WaveProgressWatch& watch, float seconds, const std::function<Sample(float)>& at) {
  // The answer is the time at which the frame began, one frame less than the game time stepped by
  // then.
  for (float t = 0; t < seconds; t += kFrame) {
    if (watch.Step(kFrame, at(t))) return t;
  }
  return -1;
}

TEST(WaveProgressWatchTest, OnlyAWaveWithoutProgressForItsWholeBoundIsGivenUp) {
  struct Case {
    const char* name;
    std::function<Sample(float)> at;
    bool givenUp;
  };
  const Sample still{0, 0, 1, 3, 100};
  // Counts the whole periods passed by t. At 0.9 of the bound a change comes shortly before the
  // watch would fire, so each one has to start the count over.
  auto every = [](float period) { return [period](float t) { return static_cast<int>(t / period); }; };
  const Case cases[] = {
      {"an enemy nobody reaches", [still](float) { return still; }, true},
      {"an enemy that heals back what it loses",
       [still](float t) {
         Sample s = still;
         // Health swings between 100 and 90 without ever going below 90, so only the first dip is
         // a new low. Even if that dip at second 1 restarts the count, the end stays within the
         // 1.5 s tolerance.
         s.health = static_cast<int>(t) % 2 == 0 ? 100 : 90;  // hit, then healed up, every second
         return s;
       },
       true},
      {"an enemy that keeps losing health",
       [still](float t) {
         Sample s = still;
         s.health = 100 - t * 0.5;
         return s;
       },
       false},
      {"a kill now and then",
       [still, k = every(kLimit * 0.9f)](float t) {
         Sample s = still;
         s.kills += k(t);
         return s;
       },
       false},
      {"a spawn now and then",
       [still, k = every(kLimit * 0.9f)](float t) {
         Sample s = still;
         s.toSpawn = 100 - k(t);
         return s;
       },
       false},
      {"an enemy's template still being built, for ever",
       [still](float) {
         return Sample{0, 1, 0, 3, 0};
       },
       true},
  };
  for (const Case& c : cases) {
    WaveProgressWatch watch;
    watch.Start();
    // Three bounds leave room for several changes, so a watch that restarts its count only once
    // would still be caught.
    const float end = GiveUpTime(watch, kLimit * 3, c.at);
    if (c.givenUp) {
      EXPECT_NEAR(end, kLimit, 1.5f) << c.name << ": given up once the bound has passed, not before";
    } else {
      EXPECT_LT(end, 0) << c.name << ": a wave that progresses is never given up";
    }
  }
}

TEST(WaveProgressWatchTest, PausedFramesAndAStoppedWatchCountNothing) {
  const Sample still{0, 0, 1, 3, 100};
  WaveProgressWatch watch;
  EXPECT_FALSE(watch.Step(kLimit * 2, still)) << "no wave is watched before Start";
  watch.Start();
  for (int i = 0; i < 100000; ++i) ASSERT_FALSE(watch.Step(0, still)) << "a paused game makes no stall";
  // The two halves add up to exactly the bound, so reaching it is enough, and the 100000 empty
  // frames before must have added nothing.
  EXPECT_FALSE(watch.Step(kLimit * 0.5f, still));
  EXPECT_TRUE(watch.Step(kLimit * 0.5f, still));
  EXPECT_FLOAT_EQ(watch.LongestWithoutProgress(), kLimit);
  watch.Start();
  EXPECT_FLOAT_EQ(watch.SecondsWithoutProgress(), 0) << "a new wave starts afresh";
  watch.Stop();
  EXPECT_FALSE(watch.Step(kLimit * 2, still));
}

}  // namespace
}  // namespace Quorvane
