/*
 * Parses the options, fills empty folder paths with the defaults and runs the game.
 */
#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  Quorvane::AppOptions options;
  // An optional holding 0 still tests true, so --help ends here.
  if (auto exitCode = Quorvane::ParseCommandLine(argc, argv, options)) return *exitCode;
  if (options.dataDir.empty()) options.dataDir = Quorvane::DefaultDataDirectory();
  if (options.assetsDir.empty()) options.assetsDir = Quorvane::DefaultAssetsDirectory(argv[0]);
  return Quorvane::GameApp(options).Run();
}
