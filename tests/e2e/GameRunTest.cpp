// Whole-game runs: the dunecrawl executable, headless with the fixed clock, checked by what it writes.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TempAssets.h"

namespace {

// Each test runs the game as a child process through RunGame and judges it from outside: by exit
// code, by captured output, by the files left in a temporary data directory, or by the pixels of a
// screenshot that LoadRgba and PixelAt make readable. State passes between runs only through the
// data directory, so the tests about returning players start the game twice on the same one. The
// exit code is asserted before a screenshot or data file is examined, because those mean little
// after a failed run.
struct RunResult {
  // Stays -1 when the pipe cannot be opened, so a game that never started cannot pass for exit
  // code 0.
  int exitCode = -1;
  std::string output;
};

// The arguments reach the shell as written, so any path in them must need no quoting.
RunResult RunGame(const std::string& args) {
  // The error stream is merged into the output, so a search for "[error]" covers both streams.
  const std::string command = std::string(DUNECRAWL_EXE) + " " + args + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  // Chunks are appended with their length, so a zero byte does not cut the text. Reading until
  // fread returns 0 also drains the pipe before pclose waits, so the child is not stuck writing to
  // a full one.
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code itself. A child ended by a signal has no exit
  // code and is reported as -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A file that cannot be opened gives an empty string, so a test expecting text in it fails on its
// own check.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A screenshot as 32-bit RGBA pixels; null when it cannot be read.
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
// The pixels are converted to one fixed format whatever the PNG holds, so PixelAt can read 32-bit
// values. The loaded surface is freed here and the caller owns the converted one, which is also
// null if the conversion fails.
Surface LoadRgba(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return Surface(nullptr, SDL_FreeSurface);
  Surface surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  return surface;
}

// The pitch is a row's length in bytes and may include padding, so it is divided by 4 instead of
// using the width. With a pitch of 3000, pixel (2, 1) is at index 752. The caller keeps x and y
// inside the surface.
uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

TEST(GameRun, HeadlessBootReachesTheBattleSceneAndRecordsLaunchAndInstall) {
  engine::test::TempDir data;
  RunResult run = RunGame("--headless --fixed-dt 0.016 --frames 600 --data-dir " + data.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("GameRoot: LoadComplete"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << "a clean boot logs no error:\n" << run.output;
  const std::string analytics = ReadFile(data.path() / "analytics.jsonl");
  const size_t install = analytics.find("\"event\":\"install\"");
  const size_t launch = analytics.find("\"event\":\"launch\"");
  EXPECT_NE(install, std::string::npos) << analytics;
  EXPECT_NE(launch, std::string::npos) << analytics;
  // A missing launch would be npos, the largest size_t, and pass this comparison, which is why
  // both events are checked for presence first.
  EXPECT_LT(install, launch);

  // The first start records the build number for the next start's forced-update check.
  EXPECT_NE(ReadFile(data.path() / "prefs.json").find("VexloLastVersion"), std::string::npos);
}

// Counts matches that do not overlap: "aa" is found twice in "aaaa". The part must not be empty,
// or the search would never move on.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(GameRun, ANewPlayerBootsStraightIntoStageOnesFirstBattleAndAReturningPlayerIntoTheLobby) {
  engine::test::TempDir data;
  // 2100 frames of 16 ms pass the 30 s after which the first launch's deferred save is written.
  RunResult first = RunGame("--headless --fixed-dt 0.016 --frames 2100 --data-dir " + data.str());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.output.find("[error]"), std::string::npos) << "a clean first battle logs no error:\n" << first.output;
  EXPECT_EQ(first.output.find("opens the stage browser"), std::string::npos) << "a new player sees no lobby";
  // Matched as raw text, so key order and spacing must be exactly those the game writes.
  const std::string stageStart = R"({"event":"m_stage_start","params":[{"key":"stage","int":1}]})";
  EXPECT_EQ(Occurrences(ReadFile(data.path() / "analytics.jsonl"), stageStart), 1u);

  const std::string png = (data.path() / "lobby.png").string();
  RunResult second =
      RunGame("--headless --fixed-dt 0.016 --frames 300 --data-dir " + data.str() + " --screenshot " + png);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.output.find("[error]"), std::string::npos) << "the lobby loads cleanly:\n" << second.output;
  EXPECT_NE(second.output.find("the start-up queue opens the stage browser"), std::string::npos) << second.output;
  // The count spans both runs: still 1 means the first run's record was kept and the second run
  // added none.
  EXPECT_EQ(Occurrences(ReadFile(data.path() / "analytics.jsonl"), stageStart), 1u)
      << "the returning player starts no battle by itself";
  // The lobby's lower half: the accent Start button above the tab bar, whose chosen tab has its accent bar.
  Surface surface = LoadRgba(png);
  ASSERT_TRUE(surface) << IMG_GetError();
  int accent = 0;
  for (int y = surface->h / 2; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t p = PixelAt(*surface, x, y);
      // In RGBA32 red is the first byte in memory, which is the lowest byte of the value on a
      // little-endian machine. Alpha is ignored.
      const uint8_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
      accent += (r == 0xE0 && g == 0xA0 && b == 0x40) ? 1 : 0;
    }
  }
  // The threshold is about half of the button's 360 x 112 = 40320 pixels, since only exact matches
  // of the accent colour count.
  EXPECT_GT(accent, 20000) << "the stage browser's Start button (360 x 112) is on screen";
}

// 600 frames are 9.6 s of game time, short of the 30 s wait, so only a save made at the quit can
// explain the lobby in the second run.
TEST(GameRun, AQuitSavesThePlayerDataAtOnceSoTheNextStartFindsAReturningPlayer) {
  engine::test::TempDir data;
  // 600 frames of 16 ms end well before the first launch's deferred save is due.
  RunResult first = RunGame("--headless --fixed-dt 0.016 --frames 600 --data-dir " + data.str());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  RunResult second = RunGame("--headless --fixed-dt 0.016 --frames 300 --data-dir " + data.str());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("the start-up queue opens the stage browser"), std::string::npos)
      << "the first battle was saved at the quit, so the next start opens the lobby:\n"
      << second.output;
}

TEST(GameRun, ScreenshotOfTheTestScreenIsAPortraitPngWithMoreThanOneColour) {
  engine::test::TempDir out;
  const std::string png = (out.path() / "shot.png").string();
  RunResult run = RunGame("--headless --frames 3 --fixed-dt 0.016 --scene TestScreen --data-dir " + out.str() +
                          " --screenshot " + png);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Surface surface = LoadRgba(png);
  ASSERT_TRUE(surface) << IMG_GetError();
  EXPECT_EQ(surface->w, 750);
  EXPECT_EQ(surface->h, 1334);
  std::set<uint32_t> colours;
  // Every seventh pixel both ways is enough to find the colours: 108 x 191 = 20628 samples instead
  // of about a million.
  for (int y = 0; y < surface->h; y += 7) {
    for (int x = 0; x < surface->w; x += 7) colours.insert(PixelAt(*surface, x, y));
  }
  EXPECT_GT(colours.size(), 3u) << "the test screen shows a sprite, a button and text";
}

TEST(GameRun, ThePresentationCheckShowsTheBarAToastAndGemsInFlight) {
  engine::test::TempDir out;
  const std::string png = (out.path() / "shot.png").string();
  // 90 frames of 16 ms: 1.44 s into the 1.6 s flight from the chest to the bar's gem counter.
  RunResult run = RunGame("--headless --frames 90 --fixed-dt 0.016 --scene PresentationCheck --data-dir " + out.str() +
                          " --screenshot " + png);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
  Surface surface = LoadRgba(png);
  ASSERT_TRUE(surface) << IMG_GetError();
  // Gem blue between the bar (top) and the chest (middle) is only the coins on their way.
  int gemPixels = 0;
  // Rows 280 to 639 leave out the bar's own gem icon and the chest, so neither can add to the
  // count.
  for (int y = 280; y < 640; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t p = PixelAt(*surface, x, y);
      const uint8_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
      gemPixels += (r == 0x4F && g == 0xC3 && b == 0xF7) ? 1 : 0;
    }
  }
  EXPECT_GT(gemPixels, 500) << "the gem coins are in the air";
}

TEST(GameRun, TheSettingsChecksShowThePopupWithItsSwitchesInEnglishAndKorean) {
  for (const char* scene : {"SettingsCheck", "SettingsCheckKorean"}) {
    SCOPED_TRACE(scene);
    // A fresh directory for each scene makes both passes start as a new player, with nothing
    // stored by the pass before.
    engine::test::TempDir out;
    const std::string png = (out.path() / "shot.png").string();
    RunResult run = RunGame(std::string("--headless --frames 20 --fixed-dt 0.016 --scene ") + scene + " --data-dir " +
                            out.str() + " --screenshot " + png);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    Surface surface = LoadRgba(png);
    ASSERT_TRUE(surface) << IMG_GetError();
    // The three switches are on for a new player: their tracks are the success green.
    int onPixels = 0;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        const uint32_t p = PixelAt(*surface, x, y);
        const uint8_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
        onPixels += (r == 0x66 && g == 0xBB && b == 0x6A) ? 1 : 0;
      }
    }
    // Three full tracks would be 3 x 11520 = 34560 pixels. The lower bound of 15000 leaves room
    // for parts of a track that are not exactly this green.
    EXPECT_GT(onPixels, 3 * 5000) << "three switch tracks of about 160 x 72 show on";
  }
}

// An unknown scene name is not fatal: the run must still use up its frames and exit with 0, and
// the name must appear in the output.
TEST(GameRun, AMissingSceneIsReportedAndTheRunStillEnds) {
  engine::test::TempDir data;
  RunResult run = RunGame("--headless --frames 5 --fixed-dt 0.016 --scene NoSuchScene --data-dir " + data.str());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("NoSuchScene"), std::string::npos);
}

}  // namespace
