#pragma once
// The dunecrawl command line: what a player, a script or a test can ask of one run.

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane {

struct AppOptions {
  bool headless = false;
  int64_t frames = -1;           // stop after this many frames; < 0 runs until quit
  double fixedDt = 0;            // > 0: the clock advances this much per frame instead of real time
  std::optional<uint32_t> seed;  // the shared random source's seed
  std::string dataDir;           // where the game writes
  std::string assetsDir;         // where it reads authored data
  std::string logLevel = "info";
  std::string screenshot;  // PNG of the last frame
  std::string scene;       // first scene instead of the game's start scene
};

// Parses argv; returns the exit code to stop with (0 after --help) or nullopt to run.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out);

// $XDG_DATA_HOME/dunecrawl, else ~/.local/share/dunecrawl, else ./dunecrawl-data.
std::string DefaultDataDirectory();
// The installed assets next to the executable, else the source tree's.
std::string DefaultAssetsDirectory(const char* argv0);

}  // namespace Quorvane
