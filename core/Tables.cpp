#include "core/Tables.h"

#include <fstream>
#include <sstream>

#include "core/CsvDocument.h"
#include "core/TableTypes.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace Quorvane {

std::string Tables::DisplayPath(const std::string& tableName) { return "assets/tables/" + tableName + ".csv"; }

void Tables::Load() {
  tableDic.clear();
  tables_.clear();
  const engine::Assets& assets = engine::Engine::Current().assets();
  for (const std::string& name : tableList) {
    const std::string shown = DisplayPath(name);
    std::unique_ptr<TableBase> table = TableTypes::Instance().Create(name);
    if (!table) {
      engine::Log::Error("Tables: no table class '{}' is registered; {} is not loaded", name, shown);
      continue;
    }
    const std::type_index type(typeid(*table));
    if (tableDic.count(type) > 0) {
      engine::Log::Warning("Tables: '{}' is listed twice; the first is kept", name);
      continue;
    }
    const auto file = assets.PathOf("tables", name, ".csv");
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
      engine::Log::Error("Tables: {} cannot be read; the table is not loaded", shown);
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const CsvDocument document = CsvDocument::Parse(text.str(), shown, errors);
    for (const auto& e : errors) engine::Log::Error("{}", e);
    if (document.header().empty()) {
      engine::Log::Error("{}: the file is empty; the table is not loaded", shown);
      continue;
    }
    table->ReadCsv(document, shown);
    tableDic.emplace(type, table.get());
    table->Load();
    tables_.push_back(std::move(table));
  }
}

}  // namespace Quorvane
