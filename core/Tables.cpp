/*
 * Loads the listed design tables and gathers what makes them unusable into two lists. Load builds
 * each table by name, reads its CSV file and registers it by class; after the whole list,
 * CheckColumns resolves the references the rows make. Unusable files end in notLoaded_ and bad
 * values in valueProblems_. CheckLoaded and CheckValues turn these into one error text each, so
 * they say something useful only after Load.
 */
#include "core/Tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/CsvDocument.h"
#include "core/TableTypes.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"

namespace Quorvane {

std::string Tables::DisplayPath(const std::string& tableName) {
  // An engine that finds no such file falls through to the same relative path as no engine at all.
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

std::string TableValueProblem::ToString() const {
  return fmt::format("{}:{} column {}: {}", file, line, column, message);
}

std::optional<std::string> Tables::CheckValues() const {
  std::vector<std::string> problems;
  for (const TableValueProblem& p : valueProblems_) problems.push_back(p.ToString());
  // The registered checks run again on each call, in name order, since TableTypes keeps them in a
  // std::map.
  for (const auto& check : TableTypes::Instance().checks()) {
    for (auto& p : check(*this)) problems.push_back(std::move(p));
  }
  if (problems.empty()) return std::nullopt;
  return fmt::format("Tables: {} value(s) of the tables the game cannot use: {}", problems.size(),
                     fmt::join(problems, "; "));
}

std::string Tables::ReferenceProblem(const ColumnCheck& check, const std::string& value) {
  const engine::Assets& assets = engine::Engine::Current().assets();
  switch (check.rule.refers) {
    case ColumnRule::Refers::TableKey: {
      // tables_ holds just the tables that loaded, so a reference to one that failed is not
      // reported here; CheckLoaded names the failed file.
      for (const auto& table : tables_) {
        if (table->name() != check.rule.target) continue;
        if (table->HasKeyText(value)) return {};
        return fmt::format("'{}' has no {} row", value, check.rule.target);
      }
      return {};  // the named table is not part of this build
    }
    case ColumnRule::Refers::Template:
      // An empty value can come from a list cell such as "a;;b" and counts as no reference.
      if (value.empty() || assets.Exists("templates", value, ".json")) return {};
      return fmt::format("'{}' names no template (there is no templates/{}.json)", value, value);
    case ColumnRule::Refers::Sprite: {
      const std::string atlas(check.rule.target);
      auto it = atlasSprites_.find(atlas);
      // Each atlas is read once per CheckColumns run. One without a sprites array is cached as an
      // empty list, so each non-empty name is then a problem.
      if (it == atlasSprites_.end()) {
        std::vector<std::string> names;
        const engine::Assets::Json json =
            engine::Engine::Current().assets().ReadJson(assets.PathOf("atlases", atlas, ".json"));
        if (json != nullptr && json->is_object() && json->contains("sprites") && (*json)["sprites"].is_array()) {
          for (const auto& sprite : (*json)["sprites"]) {
            if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string()) {
              names.push_back(sprite["name"].get<std::string>());
            }
          }
        }
        it = atlasSprites_.emplace(atlas, std::move(names)).first;
      }
      if (value.empty() || std::find(it->second.begin(), it->second.end(), value) != it->second.end()) return {};
      return fmt::format("'{}' is no sprite of the atlas {}", value, atlas);
    }
    case ColumnRule::Refers::Nothing:
      break;
  }
  return {};
}

void Tables::CheckColumns() {
  valueProblems_.clear();
  atlasSprites_.clear();
  for (const auto& table : tables_) {
    for (const ColumnCheck& check : table->columnChecks()) {
      auto add = [&](std::string message) {
        valueProblems_.push_back(
            {table->name(), table->displayName(), check.line, check.row, check.column, std::move(message)});
      };
      // A message marks a range problem that is already final; an entry without one carries
      // references still to resolve.
      if (!check.message.empty()) {
        add(check.message);  // ReadCsv logged it
        continue;
      }
      for (const std::string& value : check.values) {
        std::string problem = ReferenceProblem(check, value);
        if (problem.empty()) continue;
        engine::Log::Error("{}:{} column {}: {}; the boot refuses the tables", table->displayName(), check.line,
                           check.column, problem);
        add(std::move(problem));
      }
    }
  }
}

std::optional<std::string> Tables::CheckLoaded() const {
  if (notLoaded_.empty()) return std::nullopt;
  return fmt::format("Tables: {} of the listed design tables could not be loaded: {}", notLoaded_.size(),
                     fmt::join(notLoaded_, "; "));
}

void Tables::Load() {
  // tableDic points at objects owned by tables_, so the two are cleared together.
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
    // The key is the object's own class, so two names registered for one class also count as a
    // repeat. A table that failed earlier is not in tableDic and does not block a later one.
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
    // Errors that still left a document are logged and do not stop the table.
    for (const auto& e : errors) engine::Log::Error("{}", e);
    if (document->header().empty()) {
      NotLoaded(shown + " is empty");
      continue;
    }
    if (!table->ReadCsv(*document, shown)) {
      notLoaded_.push_back(shown + " has no key column");  // ReadCsv named the column
      continue;
    }
    // Registered before its own Load, so GetTable already finds it and the earlier tables at that
    // point. The raw pointer stays valid when the unique_ptr moves below, because the object
    // itself stays in place.
    tableDic.emplace(type, table.get());
    table->Load();
    tables_.push_back(std::move(table));
  }
  // Waits for the whole list, since a row may name a key of a table listed after its own.
  CheckColumns();
}

}  // namespace Quorvane
