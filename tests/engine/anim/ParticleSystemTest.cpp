/*
 * Steps an Engine by fixed amounts and checks when a ParticleSystem plays, bursts, loses its
 * particles and stops. The fixture builds each system on an inactive object, sets its fields and
 * then switches the object on, so playback starts with the test's settings. Times are then checked
 * by counting frames until the system stops, or by reading the particle count after a known number
 * of them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class ParticleFixture : public ::testing::Test {
 protected:
  ParticleSystem* Make(float duration, bool loop, bool playOnAwake = true) {
    // Configured before it wakes, as a template would.
    GameObject* o = GameObject::Create("Fx");
    o->SetActive(false);
    ParticleSystem* ps = o->AddComponent<ParticleSystem>();
    ps->duration = duration;
    ps->loop = loop;
    ps->playOnAwake = playOnAwake;
    ps->burstCount = 4;
    ps->startLifetime = 0.3f;
    o->SetActive(true);
    return ps;
  }
  // The first frame after which the system is no longer playing, or -1.
  int FramesUntilStopped(ParticleSystem* ps, int limit, double dt = 0.125) {
    // Counts from 1, so the result is the number of frames stepped. When the limit is reached
    // those frames have still passed, and the looping test builds on that.
    for (int i = 1; i <= limit; ++i) {
      engine.StepFrame(dt);
      if (!ps->isPlaying()) return i;
    }
    return -1;
  }
  Engine engine;
};

struct OneShotCase {
  const char* name;
  float simulationSpeed;
  float timeScale;
  int stopsAfterFrame;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }

class ParticleOneShots : public ParticleFixture, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(ParticleOneShots, StopPlayingOnceTheirDurationHasPassed) {
  ParticleSystem* ps = Make(1, false);
  ps->simulationSpeed = GetParam().simulationSpeed;
  Time::SetTimeScale(GetParam().timeScale);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(FramesUntilStopped(ps, 40), GetParam().stopsAfterFrame);
}

// One second at 0.125 s a frame takes 8 frames. Double simulation speed halves that and half the
// time scale doubles it; paused, no time passes, so the system outlasts the limit of 40.
INSTANTIATE_TEST_SUITE_P(Particles, ParticleOneShots,
                         ::testing::Values(OneShotCase{"Normal", 1, 1, 8}, OneShotCase{"DoubleSimulation", 2, 1, 4},
                                           OneShotCase{"HalfTimeScale", 1, 0.5f, 16}, OneShotCase{"Paused", 1, 0, -1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Four frames make one 0.5 s cycle. The burst of 4 is gone after three of them, so the 4 particles
// counted after the fourth are all new.
TEST_F(ParticleFixture, LoopingSystemsBurstEveryCycleAndParticlesLiveTheirLifetime) {
  ParticleSystem* ps = Make(0.5f, true);
  EXPECT_EQ(ps->particleCount(), 4) << "a cycle starts with its burst";
  EXPECT_EQ(FramesUntilStopped(ps, 3), -1);
  EXPECT_EQ(ps->particleCount(), 0) << "0.375 s outlives the 0.3 s lifetime";
  engine.StepFrame(0.125);
  EXPECT_EQ(ps->particleCount(), 4) << "the next cycle bursts";
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop it";
  ps->Stop();
  // Eight frames are two full cycles, time enough for a burst to show if the stopped system still
  // emitted.
  for (int i = 0; i < 8; ++i) engine.StepFrame(0.125);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0) << "a stopped system emits no more";
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleFixture, DisablingStopsAndClearsAndEnablingPlaysOnAwake) {
  ParticleSystem* ps = Make(5, true);
  engine.StepFrame(0.1);
  ps->gameObject()->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.0f) << "it plays again from the start";

  // With playOnAwake off, neither waking nor a frame starts it. Play does, and its one second then
  // takes four frames of 0.25 s.
  ParticleSystem* idle = Make(1, false, false);
  engine.StepFrame(0.1);
  EXPECT_FALSE(idle->isPlaying());
  idle->Play();
  EXPECT_EQ(FramesUntilStopped(idle, 20, 0.25), 4);
}

// The capture must exist before Make, because the warning is expected by the time Make returns. A
// looping system with a cycle of no length could start cycles without end in a single step, so the
// five frames also show that stepping still returns.
TEST_F(ParticleFixture, AnUnusableDurationIsReportedAndMadeSafe) {
  LogCapture capture;
  ParticleSystem* ps = Make(0, true);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "duration 0 is too short"));
  for (int i = 0; i < 5; ++i) engine.StepFrame(0.1);
  EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
}  // namespace engine
