#include "core/Tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/CsvDocument.h"
#include "core/TableTypes.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace Quorvane {

std::string Tables::DisplayPath(const std::string& tableName) {
  if (engine::Engine* engine = engine::Engine::CurrentOrNull()) {
    const auto file = engine->assets().PathOf("tables", tableName, ".csv");
    if (!file.empty()) return file.string();
  }
  return "assets/tables/" + tableName + ".csv";
}

void Tables::NotLoaded(std::string message) {
  engine::Log::Error("{}; the table is not loaded", message);
  notLoaded_.push_back(std::move(message));
}

std::optional<std::string> Tables::CheckLoaded() const {
  if (notLoaded_.empty()) return std::nullopt;
  return fmt::format("Tables: {} of the listed design tables could not be loaded: {}", notLoaded_.size(),
                     fmt::join(notLoaded_, "; "));
}

void Tables::Load() {
  tableDic.clear();
  tables_.clear();
  notLoaded_.clear();
  const engine::Assets& assets = engine::Engine::Current().assets();
  for (const std::string& name : tableList) {
    const auto file = assets.PathOf("tables", name, ".csv");
    std::unique_ptr<TableBase> table = TableTypes::Instance().Create(name);
    if (!table) {
      // Not a reason to stop: the library that reads this table is not part of this build.
      engine::Log::Error("Tables: no table class '{}' is registered; {} is not loaded", name, DisplayPath(name));
      continue;
    }
    const std::type_index type(typeid(*table));
    if (tableDic.count(type) > 0) {
      engine::Log::Warning("Tables: '{}' is listed twice; the first is kept", name);
      continue;
    }
    if (file.empty()) {
      NotLoaded(fmt::format("Tables: '{}' names no file under the assets folder", name));
      continue;
    }
    const std::string shown = file.string();
    std::vector<std::string> errors;
    std::optional<CsvDocument> document = CsvDocument::Read(file, shown, errors);
    if (!document) {
      NotLoaded(errors.empty() ? shown + " cannot be read" : errors.front());
      continue;
    }
    for (const auto& e : errors) engine::Log::Error("{}", e);
    if (document->header().empty()) {
      NotLoaded(shown + " is empty");
      continue;
    }
    if (!table->ReadCsv(*document, shown)) {
      notLoaded_.push_back(shown + " has no key column");  // ReadCsv named the column
      continue;
    }
    tableDic.emplace(type, table.get());
    table->Load();
    tables_.push_back(std::move(table));
  }
}

}  // namespace Quorvane
