#pragma once
// Helpers shared by the data tests: a throw-away assets folder holding design tables (written from text,
// or copied from the shipped ones and then broken on purpose), loaded through the Tables asset as the game
// loads them, a save writer that records when it was asked to write, and the run's buffs set by the test.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/TableTypes.h"
#include "core/Tables.h"
#include "data/DataRegistration.h"
#include "data/IRunBuffs.h"
#include "data/ISaveWriter.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/TempAssets.h"

namespace Quorvane::test {

// The card and training values a test sets by (id, multi); any other answers otherwise, or the neutral
// 1 (multi) or 0 while otherwise is unset.
class FakeRunBuffs final : public IRunBuffs {
 public:
  using Values = std::map<std::pair<int32_t, bool>, double>;
  double CardBuff(int32_t buffId, bool multi) override { return Answer(cards, buffId, multi); }
  double TrainingValue(int32_t upgradeId, bool multi) override { return Answer(training, upgradeId, multi); }

  Values cards;
  Values training;
  std::optional<double> otherwise;

 private:
  double Answer(const Values& values, int32_t id, bool multi) const {
    auto it = values.find({id, multi});
    if (it != values.end()) return it->second;
    return otherwise.value_or(multi ? 1.0 : 0.0);
  }
};

// A save writer that only counts, noting the frame of every write.
class RecordingSaveWriter final : public ISaveWriter {
 public:
  bool Write(const UserDataSystem&) override {
    frames.push_back(engine::Engine::CurrentOrNull() != nullptr ? engine::Time::frameCount() : -1);
    return succeed;
  }
  size_t writes() const { return frames.size(); }

  std::vector<int64_t> frames;
  bool succeed = true;
};

// Design tables in a folder of their own; Load reads them through the Tables asset.
class TableFolder final {
 public:
  TableFolder() { RegisterDataTables(TableTypes::Instance()); }

  // Adds a table written from text (csv) to the folder and to its table list.
  void Write(const std::string& table, const std::string& csv) {
    files_[table] = csv;
    order_.push_back(table);
  }
  // Adds every shipped table, as it is on disk, with the shipped templates and atlases the tables name.
  void CopyShipped() {
    const std::filesystem::path shipped = ShippedAssets();
    for (const char* folder : {"templates", "atlases"}) {
      if (!std::filesystem::exists(dir_.path() / folder)) {
        std::filesystem::create_directory_symlink(shipped / folder, dir_.path() / folder);
      }
    }
    std::ifstream list(shipped / "data" / "Tables.json");
    std::stringstream json;
    json << list.rdbuf();
    const std::string text = json.str();
    for (size_t pos = text.find('"', text.find('[')); pos != std::string::npos && pos < text.find(']');
         pos = text.find('"', pos + 1)) {
      const size_t end = text.find('"', pos + 1);
      const std::string name = text.substr(pos + 1, end - pos - 1);
      std::ifstream file(shipped / "tables" / (name + ".csv"), std::ios::binary);
      std::stringstream csv;
      csv << file.rdbuf();
      Write(name, csv.str());
      pos = end;
    }
  }
  // The text of a table added before, to change it.
  std::string& Csv(const std::string& table) { return files_.at(table); }

  // Writes the folder and loads it into engine, which must have been made on root().
  void Load(engine::Engine& engine) {
    std::string list;
    for (const auto& name : order_) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    dir_.Write("data/Tables.json", "{\"tableList\": [" + list + "]}");
    for (const auto& [name, csv] : files_) dir_.Write("tables/" + name + ".csv", csv);
    RunCreate<Tables>(engine);
  }
  std::string root() const { return dir_.str(); }

  static std::filesystem::path ShippedAssets() {
    engine::Engine probe(engine::EngineOptions{"", 0});
    return probe.assets().root();
  }

 private:
  engine::test::TempDir dir_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> order_;
};

}  // namespace Quorvane::test
