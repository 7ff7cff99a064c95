/*
 * Loads the game's real sounds by address, one test per name, and checks that each is a mono clip
 * whose length lies within its own bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace engine {
namespace {

// Every sound the game names exists under assets/sounds and is a readable clip of a sensible length.
struct GameSound {
  const char* address;
  // Both bounds are in seconds and inclusive: "btn" passes from 0.02 to 0.3.
  double minLength;
  double maxLength;
  // GoogleTest finds this by argument lookup and prints the address in its messages instead of the
  // raw bytes of the struct.
  friend void PrintTo(const GameSound& c, std::ostream* os) { *os << c.address; }
};

class GameSoundsTest : public ::testing::TestWithParam<GameSound> {};

TEST_P(GameSoundsTest, LoadsFromTheGameAssets) {
  // Default options are used here, not a temporary folder, so the clips come from the game's own
  // assets.
  Engine engine;
  LogCapture log;
  const AudioClip* clip = Audio::Instance().clips().Get(GetParam().address);
  ASSERT_NE(clip, nullptr) << GetParam().address << " should be in assets/sounds";
  EXPECT_GE(clip->length(), GetParam().minLength);
  EXPECT_LE(clip->length(), GetParam().maxLength);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The address becomes the end of the test's name, as in "LoadsFromTheGameAssets/bgm_lobby".
// Addresses therefore have to be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Assets, GameSoundsTest,
                         ::testing::Values(GameSound{"btn", 0.02, 0.3}, GameSound{"get", 0.05, 1},
                                           GameSound{"coin", 0.05, 1}, GameSound{"hit", 0.05, 1},
                                           GameSound{"explosion", 0.1, 1.5}, GameSound{"levelup", 0.1, 1.5},
                                           GameSound{"merge", 0.05, 1}, GameSound{"fail", 0.1, 1.5},
                                           GameSound{"clear", 0.1, 1.5}, GameSound{"bgm_lobby", 2, 10},
                                           GameSound{"bgm_battle", 2, 10}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.address); });

}  // namespace
}  // namespace engine
