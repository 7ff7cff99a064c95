// Checks the design tables the way the game loads them: every file of assets/data/Tables.json is read
// through its row type (cells that do not convert, missing columns, values outside the ranges the columns
// declare, templates and sprites that do not exist), then the battle and run tables are checked against
// each other (ids that name missing rows, values the game cannot use). Prints one line
// per problem with the table, the row and the column, and exits with 1 when there is any error:
//   dunecrawl_check_data --assets assets

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/SingletonDataAsset.h"
#include "core/TableTypes.h"
#include "core/Tables.h"
#include "data/DataRegistration.h"
#include "data/TableCheck.h"
#include "data/tables/LobbyShopCheck.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

int main(int argc, char** argv) {
  std::string assets;
  bool quiet = false;
  CLI::App app{"Check Dunecrawl's design tables for broken references and values the game cannot use."};
  app.add_option("--assets", assets, "The assets folder (default: DUNECRAWL_ASSETS, else the source tree's)");
  app.add_flag("--errors-only", quiet, "Leave out the warnings");
  CLI11_PARSE(app, argc, argv);

  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::LogCapture loadLog;
  engine::Engine engine(engine::EngineOptions{assets, 0});
  Quorvane::RegisterDataTables(Quorvane::TableTypes::Instance());

  auto* owner = engine::GameObject::Create("TableLoader")->AddComponent<engine::Component>();
  engine::RoutineHandle load = owner->StartRoutine(Quorvane::Tables::Create());
  for (int frame = 0; frame < 100 && load.IsRunning(); ++frame) engine.StepFrame(1.0 / 60.0);
  const Quorvane::Tables* tables = Quorvane::Tables::Instance();
  if (tables == nullptr) {
    std::fprintf(stderr, "the Tables asset (assets/data/Tables.json) could not be loaded\n");
    return 1;
  }

  // What the load itself reported (bad cells, missing columns) has already been printed by the log. The
  // values outside their columns' rules were logged too, by file and line; the check names them again by
  // table, row and column, and they count once.
  const size_t logged = loadLog.Count(engine::LogLevel::Error);
  size_t errors = logged - std::min(logged, tables->valueProblems().size());
  size_t warnings = loadLog.Count(engine::LogLevel::Warning);
  std::vector<Quorvane::TableProblem> problems = Quorvane::CheckTables(*tables);
  for (auto& p : Quorvane::CheckLobbyShopTables(*tables)) problems.push_back(std::move(p));
  for (const Quorvane::TableProblem& problem : problems) {
    const bool error = problem.severity == Quorvane::TableProblem::Severity::Error;
    (error ? errors : warnings) += 1;
    if (error || !quiet) std::printf("%s\n", problem.ToString().c_str());
  }
  std::printf("%zu error(s), %zu warning(s)\n", errors, warnings);
  return errors > 0 ? 1 : 0;
}
