/*
 * Plays effects, music and positional sounds by key and checks the sources the player keeps for
 * them. Effects and positional sounds each have a pool that grows while sounds overlap and reuses
 * finished sources, so the tests step the engine to let sounds end. Music has a single source that
 * is muted or set in volume while it goes on running. The last test does without the shipped asset
 * and fills the sound list by hand.
 */
#include <gtest/gtest.h>

#include "core/SoundPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/objects/GameObject.h"
#include "tests/core/CoreTestSupport.h"

namespace Quorvane {
namespace {

// The shipped sound asset, played through the recording backend.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RunCreate<SoundPlayer>(engine);
    player = SoundPlayer::Instance();
    ASSERT_NE(player, nullptr);
    player->Root = engine::GameObject::Create("GameRoot")->transform();
  }
  engine::Engine engine;
  SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, EffectsOffPlayNothingAndMakeNoSource) {
  player->soundon = false;
  player->PlaySound("btn");
  EXPECT_EQ(player->cachedSourceCount(), 0u);
}

TEST_F(SoundPlayerTest, OverlappingEffectsGrowThePoolAndAFinishedSourceIsReused) {
  // No frame is stepped between the three calls, so none of the sounds can end and each needs a
  // source of its own.
  player->PlaySound("btn");
  player->PlaySound("get");
  player->PlaySound("effect_item_merge");
  EXPECT_EQ(player->cachedSourceCount(), 3u);
  for (int i = 0; i < 200; ++i) engine.StepFrame(0.05);  // 10 s: every short effect has ended
  player->PlaySound("btn");
  EXPECT_EQ(player->cachedSourceCount(), 3u);
  player->PlaySound("unknown key");
  // An unknown key must not claim or add a source: the count stays at the three made above.
  EXPECT_EQ(player->cachedSourceCount(), 3u);
}

TEST_F(SoundPlayerTest, MusicStartsOnceMutesWithoutStoppingAndRestoresItsVolume) {
  player->PlayBGM("bgm", true);
  engine::AudioSource* music = player->BGMSource();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  engine.StepFrame(0.5);
  player->PlayBGM("bgm", true);  // same key: the music is not restarted
  EXPECT_EQ(player->CurBgmStrKey(), "bgm");
  player->BgmSwitch(false);
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(music->isPlaying()) << "muted music keeps running";
  player->SetBGMVolume(0.1f);
  EXPECT_FLOAT_EQ(music->volume(), 0.1f);
  // A negative volume is not applied as a level; it brings back the player's own BGM_VOLUME after
  // the 0.1 set above.
  player->SetBGMVolume(-1);
  EXPECT_FLOAT_EQ(music->volume(), player->BGM_VOLUME());
}

TEST_F(SoundPlayerTest, ADeviceChangeResetsAudioOnceHoweverOftenInitRuns) {
  player->PlayBGM("bgm", true);
  player->Init();
  player->Init();
  // Capture starts after the repeated Init calls, so the lines counted below come from the one
  // notification. A handler added again by each Init would log the reset more than once.
  engine::LogCapture log;
  engine::Audio::Instance().NotifyDeviceChanged();
  size_t resets = 0;
  for (const auto& l : log.Lines()) resets += l.message == "Device was changed" ? 1 : 0;
  EXPECT_EQ(resets, 1u);
  EXPECT_EQ(engine::Audio::Instance().configuration().dspBufferSize, 64);
}

TEST_F(SoundPlayerTest, PositionalSoundsPoolTheirSourcesUnderTheGivenRoot) {
  engine::Transform* spot = engine::GameObject::Create("Spot")->transform();
  player->SpacePlaySound("btn", spot);
  player->SpacePlaySound("get", spot);
  ASSERT_EQ(player->cachedSpaceSourceCount(), 2u);
  // The first child of the spot carries the source made by the first call, because positional
  // sources are parented to the transform passed in and not to Root.
  engine::AudioSource* first = spot->gameObject()->children().front()->GetComponent<engine::AudioSource>();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->spatialBlend(), 1.0f);
  EXPECT_FLOAT_EQ(first->dopplerLevel(), 0.0f);
  // 200 steps of 0.05 s make 10 s, long enough for both sounds to end and free their sources.
  for (int i = 0; i < 200; ++i) engine.StepFrame(0.05);
  player->SpacePlaySound("btn", spot);
  EXPECT_EQ(player->cachedSpaceSourceCount(), 2u) << "a finished positional source is reused";
  player->Init();
  EXPECT_EQ(player->cachedSpaceSourceCount(), 0u) << "a stage unload forgets the positional pool";
}

// A sound asset without the "bgm" entry: every music call is a logged no-op, never a crash.
TEST(SoundPlayerWithoutMusic, MissingEntriesPlayNothingAndAreLoggedOnce) {
  engine::Engine engine;
  // This player is a plain local and not a component added to an object, so the test fills its
  // list and calls Load itself. Being declared after the engine, it is destroyed before it.
  SoundPlayer player;
  player.soundDatas.push_back({"btn", nullptr, 1});
  engine::LogCapture log;
  player.Load();
  player.Root = engine::GameObject::Create("GameRoot")->transform();
  player.PlayBGM("bgm", true);
  player.BgmSwitch(true);
  player.SetBGMVolume(-1);
  player.RecoveryBGM();
  player.ReBgmSource();
  player.PlaySound("missing");
  player.PlaySound("missing");
  EXPECT_EQ(player.CurBgmStrKey(), "");
  size_t missingNotes = 0;
  // Counts lines with the key in quotes: two plays of the same missing key have to leave one line,
  // so a sound asked for again and again doesn't flood the log.
  for (const auto& l : log.Lines()) missingNotes += l.message.find("'missing'") != std::string::npos ? 1 : 0;
  EXPECT_EQ(missingNotes, 1u);
}

}  // namespace
}  // namespace Quorvane
