#pragma once
// Helpers shared by the core tests: run a data-asset singleton's Create routine to its end on the manual
// clock, and read a table straight from CSV text.

#include <string>
#include <string_view>
#include <vector>

#include "core/CsvDocument.h"
#include "engine/objects/Component.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"

namespace Quorvane::test {

// Starts T::Create() on a throw-away owner and steps frames until it is done (at most maxFrames).
template <class T>
void RunCreate(engine::Engine& engine, int maxFrames = 10) {
  auto* owner = engine::GameObject::Create("LoaderOwner")->AddComponent<engine::Component>();
  engine::RoutineHandle handle = owner->StartRoutine(T::Create());
  for (int i = 0; i < maxFrames && handle.IsRunning(); ++i) engine.StepFrame(1.0 / 60.0);
}

// Fills table from csv as the Tables asset would for assets/tables/<name>.csv, then builds its index.
template <class TTable>
void ReadTable(TTable& table, std::string_view csv, const std::string& name = "Test") {
  std::vector<std::string> errors;
  const std::string shown = "assets/tables/" + name + ".csv";
  const CsvDocument document = CsvDocument::Parse(csv, shown, errors);
  table.SetName(name);
  table.ReadCsv(document, shown);
  table.Load();
}

}  // namespace Quorvane::test
