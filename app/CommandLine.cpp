/*
 * Turns argv into an AppOptions and works out fallback folders. Parsing writes straight into the
 * caller's struct, so an absent option keeps the struct's default. The parser does not call the
 * two folder functions; the caller does so when a path is still empty.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

namespace Quorvane {

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Dunecrawl: hold your ground against waves of enemies with the weapons in your bag."};
  app.add_flag("--headless", out.headless, "Run without a window or audio device");
  app.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--fixed-dt", out.fixedDt, "Advance the clock by S seconds a frame instead of real time")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", out.seed, "Seed of the shared random source");
  app.add_option("--data-dir", out.dataDir, "Where the game writes its save and settings");
  app.add_option("--assets", out.assetsDir, "Where the game reads its authored data");
  app.add_option("--log-level", out.logLevel, "info, warning or error")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  app.add_option("--screenshot", out.screenshot, "Write the last frame drawn to this PNG file");
  app.add_option("--scene", out.scene, "Load this scene first instead of the start scene");
  try {
    // CLI11 also reports --help by throwing, so help and bad values both leave through exit, which
    // prints the text and picks the code.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}

std::string DefaultDataDirectory() {
  // A relative or empty value is passed over: XDG_DATA_HOME=data falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return (std::filesystem::path(xdg) / "dunecrawl").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return (std::filesystem::path(home) / ".local" / "share" / "dunecrawl").string();
  }
  return "dunecrawl-data";
}

std::string DefaultAssetsDirectory(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  // A successful absolute() clears ec, so the test below covers both ways of finding the
  // executable.
  if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
  if (!ec) {
    // For example, /usr/bin/dunecrawl gives /usr/share/dunecrawl/assets.
    auto installed = exe.parent_path().parent_path() / "share" / "dunecrawl" / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return DUNECRAWL_SOURCE_ASSETS;
}

}  // namespace Quorvane
