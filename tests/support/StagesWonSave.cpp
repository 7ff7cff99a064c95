/*
 * Assembles a save in memory as a UserDataSample, serialises it with Build and writes the bytes
 * out in one go. The stage table is read first, because it decides which won stages get a boss
 * record and whether the stage after them exists. A bad table or a missing stage returns before
 * the data folder is touched, so a save already there stays as it was.
 */
#include "tests/support/StagesWonSave.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

#include "core/ConfigEnums.h"
#include "core/CsvDocument.h"
#include "data/ProjectUtility.h"
#include "data/tables/StageInfo.h"
#include "tests/support/UserDataSample.h"

namespace Quorvane::test {

bool StagesWonSave::Write(const std::filesystem::path& dataDir, int32_t stagesWon,
                          const std::filesystem::path& stageInfoCsv, std::string& error) {
  std::vector<std::string> errors;
  const std::optional<CsvDocument> csv = CsvDocument::Read(stageInfoCsv, stageInfoCsv.string(), errors);
  StageInfo stages;
  if (!csv || !stages.ReadCsv(*csv, stageInfoCsv.string())) {
    error = fmt::format("the stage table {} could not be read{}", stageInfoCsv.string(),
                        errors.empty() ? "" : ": " + errors.front());
    return false;
  }
  stages.Load();
  using Keys = Config::RecordCountKeys;
  auto record = [](std::string key, int32_t count) {
    UserDataSample::RecordCount r;
    r.idx = std::move(key);
    r.count = count;
    return r;
  };
  UserDataSample save;
  save.money = "0";
  save.mineral = "0";
  save.optiondata = UserDataSample::Option{};
  save.optiondata->language = "en";
  save.ingamedata = UserDataSample::InGame{};
  save.stageidx = stagesWon + 1;
  save.lastclearwaveidx = 1;  // a stage's unlock starts its best wave again
  save.recordcount.push_back(record(Config::NameOf(Keys::Init), 1));
  save.recordcount.push_back(record(Config::NameOf(Keys::FirstStartBattleCount), 1));
  // Runs one past the won stages, so the newly opened stage must be in the table too. With
  // stagesWon 3 it looks up 1 to 4, but only 1 to 3 can add a boss record.
  for (int32_t stage = 1; stage <= stagesWon + 1; ++stage) {
    const StageInfoData* row = stages.GetData(stage);
    if (row == nullptr) {
      error = fmt::format("stage {} is not in {}", stage, stageInfoCsv.string());
      return false;
    }
    if (stage <= stagesWon && row->boss_idx != -1)
      save.recordcount.push_back(
          record(ProjectUtility::GetRecordCountText(Keys::FirstClearBoss, std::to_string(stage)), 1));
  }
  const std::vector<uint8_t> bytes = save.Build();
  std::filesystem::create_directories(dataDir);
  std::ofstream out(dataDir / "Master.dat", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so the test below also catches a write that fails only then, as on
  // a full disk.
  out.close();
  if (!out) {
    error = "the save could not be written to " + (dataDir / "Master.dat").string();
    return false;
  }
  return true;
}

}  // namespace Quorvane::test
