#pragma once
// The save of a player who has won the first stages of the game and stands in the lobby with the next one
// open, for runs that start on a later stage without playing the ones before it. It holds what winning
// those stages leaves in a save: the newest stage open (its best wave back at 1), the first launch and the
// first battle done, a stage start pressed in the lobby, and each won boss stage's first boss kill. No saved
// run, nothing bought, nothing else collected.

#include <cstdint>
#include <filesystem>
#include <string>

namespace Quorvane::test {

class StagesWonSave final {
 public:
  // Writes the save as Master.dat into dataDir. stageInfoCsv is the StageInfo table the game will read,
  // for the stages with a boss. False, with the reason in error, when a stage is missing from the table or
  // the file cannot be written.
  static bool Write(const std::filesystem::path& dataDir, int32_t stagesWon, const std::filesystem::path& stageInfoCsv,
                    std::string& error);
};

}  // namespace Quorvane::test
