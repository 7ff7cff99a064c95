/*
 * Plays clips through audio sources on a headless engine and checks two views of the result: what
 * isPlaying answers, and the list of commands the recording backend received. The fixture writes
 * sounds of 0.5, 2 and 0.25 seconds, and the tests step frames to move the clock past chosen
 * points in them. A clip that simply runs out leaves no line in the record, so natural endings are
 * checked through isPlaying, while plays, pauses, stops and volume changes are checked through the
 * record.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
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

using Lines = std::vector<std::string>;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    dir.Write("sounds/beep.wav", test::WavBytes(0.5));
    dir.Write("sounds/music.wav", test::WavBytes(2.0));
    dir.Write("sounds/click.wav", test::WavBytes(0.25));
  }
  // The address is the file name below the sounds folder without its extension. The result is null
  // when the file is missing or damaged.
  const AudioClip* Clip(const std::string& address) { return Audio::Instance().clips().Get(address); }
  AudioSource* NewSource() { return GameObject::Create("sound entity")->AddComponent<AudioSource>(); }
  // At the default step, Frames(4) is 0.4 s and Frames(6) is 0.6 s. Checking on either side of a
  // 0.5 s end avoids resting on the exact moment, where the rounding of 0.1 could decide the
  // result.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.StepFrame(dt);
  }

  // The order matters: members are initialised from top to bottom, so the folder exists when the
  // engine takes its path, and the engine is destroyed before the folder is.
  test::TempDir dir;
  Engine engine{EngineOptions{dir.str(), 0}};
};

TEST_F(AudioSourceTest, RecordsClipVolumeLoopOneShotAndStop) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("music"));
  source->SetVolume(0.6f);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Clip("beep"), 0.5f);
  source->Stop();
  // The one-shot's volume is scaled by the source's: 0.6 * 0.5 = 0.3. Stop ends the source's clip
  // and then the one-shot still running on it.
  EXPECT_EQ(test::Record(), (Lines{"play music 0.6 loop", "oneshot beep 0.3 once", "stop music", "stop beep"}));
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NonLoopingClipStopsPlayingAfterItsLengthInRealTime) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("beep"));  // 0.5 s
  // Sound ends are measured in real time, so stepping frames at a time scale of 0 still uses up
  // the clip.
  Time::SetTimeScale(0);          // a paused game still hears its sounds end
  source->Play();
  Frames(4);
  EXPECT_TRUE(source->isPlaying()) << "0.4 s into a 0.5 s clip";
  Frames(2);
  EXPECT_FALSE(source->isPlaying()) << "0.6 s into a 0.5 s clip";
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndOneShotsCountAsPlaying) {
  AudioSource* music = NewSource();
  music->SetClip(Clip("music"));
  music->SetLoop(true);
  music->Play();
  AudioSource* sfx = NewSource();
  sfx->PlayOneShot(Clip("click"));  // 0.25 s
  EXPECT_TRUE(sfx->isPlaying());
  Frames(3);
  EXPECT_FALSE(sfx->isPlaying()) << "the one-shot has ended";
  Frames(30);
  EXPECT_TRUE(music->isPlaying()) << "3.3 s into a 2 s looping clip";
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCountTowardsTheEnd) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("beep"));
  source->Play();
  Frames(2);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // One second passes while paused, twice the clip's length. Only the 0.2 s before and the 0.2 s
  // after count, so the clip is still playing at 0.4 s and has ended at 0.6 s.
  Frames(10);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Frames(2);
  EXPECT_TRUE(source->isPlaying()) << "0.4 s played in all";
  Frames(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(test::Record(), (Lines{"play beep 1 once", "pause beep", "resume beep"}));
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsEverySoundWhereItIsAndSoundsStartedMeanwhileWait) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("beep"));  // 0.5 s
  source->Play();
  Frames(2);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  // A sound started during the hold is sent to the backend and paused at once, which gives the
  // pairs "oneshot click" and "pause click" in the record.
  source->PlayOneShot(Clip("click"));  // 0.25 s
  AudioSource* later = NewSource();
  later->SetClip(Clip("music"));
  later->Play();
  // Neither call reaches the backend: the sounds are held already, and lifting the source's own
  // pause leaves the listener's in force. The record below therefore gains no lines from them.
  source->Pause();
  source->UnPause();  // the source's own un-pause does not lift the listener's
  Frames(10);
  // The two kinds of pause answer differently: a sound held by the listener still counts as
  // playing, while a source's own Pause makes isPlaying false.
  EXPECT_TRUE(source->isPlaying()) << "a held sound still plays, stopped in time";
  EXPECT_EQ(test::Record(), (Lines{"play beep 1 once", "pause beep", "oneshot click 1 once", "pause click",
                                   "play music 1 once", "pause music"}));

  AudioListener::SetPause(false);
  EXPECT_EQ(test::Record(), (Lines{"play beep 1 once", "pause beep", "oneshot click 1 once", "pause click",
                                   "play music 1 once", "pause music", "resume beep", "resume click", "resume music"}));
  Frames(2);
  EXPECT_TRUE(source->isPlaying()) << "0.4 s of the beep played in all";
  // By now the beep has played 0.2 + 0.4 = 0.6 s of its 0.5 s and the click 0.4 s of its 0.25 s,
  // while the music is only 0.4 s into 2 s.
  Frames(2);
  EXPECT_FALSE(source->isPlaying()) << "the beep and the click started with the hold have ended";
  EXPECT_TRUE(later->isPlaying()) << "the music started in the hold runs from the hold's end";
}

TEST_F(AudioSourceTest, ASourcePausedBeforeTheListenerStaysPausedAfterIt) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("beep"));
  source->Play();
  source->Pause();
  AudioListener::SetPause(true);
  AudioListener::SetPause(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(test::Record(), (Lines{"play beep 1 once", "pause beep"})) << "one pause at the backend, no resume";
  source->UnPause();
  // Nothing was played before the pause, so the full 0.5 s is still to come: it plays at 0.4 s and
  // has ended at 0.6 s.
  Frames(4);
  EXPECT_TRUE(source->isPlaying());
  Frames(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWhatPlaysWithoutStoppingIt) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("music"));
  source->SetVolume(0.8f);
  source->SetLoop(true);
  source->Play();
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  // Muting sends volume 0 to the backend but keeps the source's own 0.8, which is what unmuting
  // sends again.
  source->SetMute(false);
  EXPECT_EQ(test::Record(), (Lines{"play music 0.8 loop", "volume music 0", "volume music 0.8"}));
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSounds) {
  AudioSource* source = NewSource();
  source->SetClip(Clip("music"));
  source->Play();
  // The backend gets a stop, not a pause, so the position in the clip is given up.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(test::Record(), (Lines{"play music 1 once", "stop music"}));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysTheAuthoredClipWhenATemplateWakes) {
  // No key asks for playing on awake, so that is the default. Sources made by NewSource wake
  // without a clip and therefore stay silent until told to play.
  dir.Write("templates/Jingle.json", R"({"name": "Jingle", "components": [
      {"type": "AudioSource", "clip": "music", "loop": true, "volume": 0.5}]})");
  GameObject* o = engine.assets().Instantiate("Jingle");
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->GetComponent<AudioSource>()->isPlaying());
  EXPECT_EQ(test::Record(), (Lines{"play music 0.5 loop"}));
}

TEST_F(AudioSourceTest, MissingSoundLogsAnErrorAndPlaysNothing) {
  LogCapture log;
  const AudioClip* clip = Clip("no_such_sound");
  EXPECT_EQ(clip, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_sound"));
  AudioSource* source = NewSource();
  source->SetClip(clip);
  // A null clip is accepted by SetClip, Play and PlayOneShot and sends nothing to the backend, so
  // callers need no check of their own.
  source->Play();
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(test::Record().empty());
  EXPECT_EQ(Clip("no_such_sound"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a missing sound is reported once, not on every request";
}

TEST_F(AudioSourceTest, DamagedSoundFileLogsWhyAndGivesNoClip) {
  // The file exists but its first 100 bytes hold far too little for half a second of sound, so
  // this reaches the decoding failure and not the missing-file one.
  dir.Write("sounds/broken.wav", test::WavBytes(0.5).substr(0, 100));  // cut short
  LogCapture log;
  EXPECT_EQ(Clip("broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

TEST_F(AudioSourceTest, TemplateNamingAMissingSoundFailsWithTheFieldNamed) {
  // A missing sound named in a template fails the whole template, unlike a null clip set from
  // code, which is just silent.
  dir.Write("templates/Bad.json", R"({"name": "Bad", "components": [{"type": "AudioSource", "clip": "gone"}]})");
  LogCapture log;
  EXPECT_EQ(engine.assets().Instantiate("Bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "clip"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "gone"));
}

}  // namespace
}  // namespace engine
