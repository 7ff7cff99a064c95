/*
 * Checks the audio service that the sources share: the backend a headless engine gets, how changes
 * of configuration are applied and announced, and which listener is in charge. Subscribers receive
 * a flag that is false after a reset through settings and true after a change of device. Refused
 * settings must leave the configuration as it was and notify nobody.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { dir.Write("sounds/bgm.wav", test::WavBytes(1.0)); }
  test::TempDir dir;
  Engine engine{EngineOptions{dir.str(), 0}};
  // Declared after the engine, so the instance is asked for only once the engine has been built.
  Audio& audio = Audio::Instance();
};

TEST_F(AudioTest, HeadlessRunsUseTheRecordingBackend) { EXPECT_EQ(audio.backend().name(), "null"); }

TEST_F(AudioTest, ResetAppliesTheSettingsStopsSourcesAndTellsListenersNoDeviceChanged) {
  AudioSource* music = GameObject::Create("bgm")->AddComponent<AudioSource>();
  music->SetClip(audio.clips().Get("bgm"));
  music->SetLoop(true);
  music->Play();
  std::vector<bool> told;
  Subscription sub = audio.OnConfigurationChanged([&](bool deviceWasChanged) { told.push_back(deviceWasChanged); });

  // Starting from the current configuration and changing one value is what keeps the sample rate
  // at 44100 through the reset.
  AudioConfiguration config = audio.configuration();
  config.dspBufferSize = 64;
  EXPECT_TRUE(audio.Reset(config));
  EXPECT_EQ(audio.configuration().dspBufferSize, 64);
  EXPECT_EQ(audio.configuration().sampleRate, 44100) << "the other settings are kept";
  EXPECT_EQ(test::Recorder().configuration().dspBufferSize, 64) << "the backend was reopened with it";
  EXPECT_FALSE(music->isPlaying()) << "a reset drops every sound";
  // Comparing the whole list also checks the count: one reset gives exactly one notification.
  EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(AudioTest, DeviceChangeIsTheOtherKindOfNotification) {
  std::vector<bool> told;
  Subscription sub = audio.OnConfigurationChanged([&](bool deviceWasChanged) { told.push_back(deviceWasChanged); });
  audio.NotifyDeviceChanged();
  sub.Dispose();
  audio.NotifyDeviceChanged();
  EXPECT_EQ(told, std::vector<bool>{true}) << "nothing is delivered after unsubscribing";
}

TEST_F(AudioTest, BadSettingsAreRefusedAndChangeNothing) {
  LogCapture log;
  int told = 0;
  Subscription sub = audio.OnConfigurationChanged([&](bool) { ++told; });
  // The values are buffer size, then sample rate. A buffer of zero and a negative rate are each
  // refused with one warning.
  EXPECT_FALSE(audio.Reset({0, 44100}));
  EXPECT_FALSE(audio.Reset({1024, -5}));
  EXPECT_EQ(audio.configuration(), AudioConfiguration{});
  EXPECT_EQ(told, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(AudioTest, ASecondEnabledListenerIsWarnedAboutAndTheFirstStays) {
  LogCapture log;
  auto* first = GameObject::Create("Main Camera")->AddComponent<AudioListener>();
  auto* second = GameObject::Create("Other Camera")->AddComponent<AudioListener>();
  EXPECT_EQ(audio.listener(), first);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio listeners"));
  // The second listener stayed enabled while it was passed over, so disabling the first hands the
  // role to it without another call.
  first->SetEnabled(false);
  EXPECT_EQ(audio.listener(), second);
}

}  // namespace
}  // namespace engine
