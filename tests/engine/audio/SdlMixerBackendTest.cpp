/*
 * Switches the audio service from its headless backend to SDL_mixer, once with a driver that opens
 * and once with one that does not. SDL picks its driver from the SDL_AUDIODRIVER environment
 * variable, so a test sets it before calling UseSdlMixer. The fixture saves the variable first and
 * puts it back afterwards, since it belongs to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// SDL's "dummy" driver is a real mixer with no speaker behind it, so these run anywhere.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  SdlMixerBackendTest() {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because a later setenv may invalidate the pointer from getenv. The
    // separate flag tells a variable that was unset from one set to empty text.
    if (old != nullptr) oldDriver_ = old;
    hadDriver_ = old != nullptr;
    dir.Write("sounds/beep.wav", test::WavBytes(0.5, 22050));
  }
  ~SdlMixerBackendTest() override {
    if (hadDriver_)
      setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

  test::TempDir dir;
  Engine engine{EngineOptions{dir.str(), 0}};

 private:
  std::string oldDriver_;
  bool hadDriver_ = false;
};

TEST_F(SdlMixerBackendTest, PlaysOnTheDeviceAndGrowsItsChannelsWhenAllAreBusy) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio& audio = Audio::Instance();
  ASSERT_TRUE(audio.UseSdlMixer());
  // A cast to a reference throws std::bad_cast if another backend is active, so sdl is never null.
  auto& sdl = dynamic_cast<SdlMixerBackend&>(audio.backend());
  const int channels = sdl.channelCount();
  AudioSource* source = GameObject::Create("sfx")->AddComponent<AudioSource>();
  const AudioClip* beep = audio.clips().Get("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_NEAR(beep->length(), 0.5, 1e-3);
  // The <= starts one sound more than there are channels: 9 for 8 channels. No frame is stepped in
  // between and each beep lasts 0.5 s.
  for (int i = 0; i <= channels; ++i) source->PlayOneShot(beep);
  EXPECT_GT(sdl.channelCount(), channels) << "one more sound than channels must not be dropped";
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SdlMixerBackendTest, ADeviceThatWillNotOpenFallsBackToTheNullBackendWithAWarning) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  Audio& audio = Audio::Instance();
  EXPECT_FALSE(audio.UseSdlMixer());
  EXPECT_EQ(audio.backend().name(), "null");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "audio"));
  AudioSource* source = GameObject::Create("sfx")->AddComponent<AudioSource>();
  // After the fallback sounds are still accepted and recorded, so code that plays them need not
  // know that no device opened.
  source->PlayOneShot(audio.clips().Get("beep"));
  EXPECT_EQ(test::Record(), std::vector<std::string>{"oneshot beep 1 once"});
}

}  // namespace
}  // namespace engine
