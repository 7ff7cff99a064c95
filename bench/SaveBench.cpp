// The cost of one save and of the start-up load with a large player state: hundreds of skill and unit
// cards, weapons, weapon-book entries, counters and run pieces. A save builds the buffer, verifies it,
// keeps the previous save as the fallback and writes through a synced temporary file; the report gives the
// time of each part; the budget is the 16.7 ms frame. The store's save pair shows what the frame pays: the
// whole save done in place, against building the buffer and handing it to the save writer's thread.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/UserDataSystem.h"
#include "data/save/FileSaveWriter.h"
#include "data/save/SaveDataMapper.h"
#include "data/save/SaveFileStorage.h"
#include "data/schema/UserData_generated.h"
#include "engine/log/Log.h"
#include "tests/support/UserDataSample.h"

namespace {

// A fresh folder under the system's temporary directory, removed afterwards.
class BenchFolder final {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunecrawl-savebench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The storage notes each new folder in the log; the report should hold only the timings.
void Quiet() { engine::Log::SetLevel(engine::LogLevel::Warning); }

void Report(benchmark::State& state, size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel("budget 16.7 ms a frame");
}

void BM_SaveBuild(benchmark::State& state) {
  const Quorvane::UserDataSample sample = Quorvane::UserDataSample::Full(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> buffer = sample.Build();
    bytes = buffer.size();
    benchmark::DoNotOptimize(buffer.data());
  }
  Report(state, bytes);
}

void BM_SaveWrite(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  Quorvane::SaveFileStorage storage(folder.path());
  storage.LoadAtStartup();
  const std::vector<uint8_t> buffer = Quorvane::UserDataSample::Full(static_cast<int>(state.range(0))).Build();
  for (auto _ : state) {
    if (!storage.Write(buffer)) {
      state.SkipWithError("the save could not be written");
      break;
    }
  }
  Report(state, buffer.size());
}

void BM_SaveBuildAndWrite(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  Quorvane::SaveFileStorage storage(folder.path());
  storage.LoadAtStartup();
  Quorvane::UserDataSample sample = Quorvane::UserDataSample::Full(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    ++sample.cash;
    const std::vector<uint8_t> buffer = sample.Build();
    bytes = buffer.size();
    if (!storage.Write(buffer)) {
      state.SkipWithError("the save could not be written");
      break;
    }
  }
  Report(state, bytes);
}

void BM_LoadAtStartup(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  const Quorvane::UserDataSample sample = Quorvane::UserDataSample::Full(static_cast<int>(state.range(0)));
  const std::vector<uint8_t> buffer = sample.Build();
  Quorvane::SaveFileStorage(folder.path()).Write(buffer);
  for (auto _ : state) {
    Quorvane::SaveFileStorage storage(folder.path());
    const auto result = storage.LoadAtStartup([](const Quorvane::Data::UserData& root, auto) {
      benchmark::DoNotOptimize(Quorvane::UserDataSample::Read(root));
      return true;
    });
    benchmark::DoNotOptimize(result.buffer);
  }
  Report(state, buffer.size());
}

// A store holding the sample's state, as after the start-up load.
void FillStore(Quorvane::UserDataSystem& store, int count) {
  const std::vector<uint8_t> buffer = Quorvane::UserDataSample::Full(count).Build();
  // No stage table is loaded here; the store's warning about it is not part of the report.
  engine::Log::SetLevel(engine::LogLevel::Error);
  Quorvane::SaveDataMapper::Fill(store, *Quorvane::Data::GetUserData(buffer.data()));
}

// The frame's cost of a save as it was: build from the store, then verify, keep the fallback and write
// with fsync, all on the calling thread.
void BM_StoreSaveInPlace(benchmark::State& state) {
  BenchFolder folder;
  Quorvane::UserDataSystem store;
  FillStore(store, static_cast<int>(state.range(0)));
  Quorvane::SaveFileStorage storage(folder.path());
  storage.LoadAtStartup();
  for (auto _ : state) {
    store.Cash.SetValue(store.Cash.Value() + 1);
    if (!storage.Write(Quorvane::SaveDataMapper::Build(store))) {
      state.SkipWithError("the save could not be written");
      break;
    }
  }
  Report(state, Quorvane::SaveDataMapper::Build(store).size());
}

// The frame's cost of a save now: build from the store and hand the buffer to the save writer. Each
// iteration starts with the writer idle, so no save is merged into a later one.
void BM_StoreSaveOnMainThread(benchmark::State& state) {
  BenchFolder folder;
  Quorvane::UserDataSystem store;
  FillStore(store, static_cast<int>(state.range(0)));
  auto storage = std::make_shared<Quorvane::SaveFileStorage>(folder.path());
  storage->LoadAtStartup();
  Quorvane::FileSaveWriter writer(storage);
  for (auto _ : state) {
    store.Cash.SetValue(store.Cash.Value() + 1);
    writer.Write(store);
    state.PauseTiming();
    writer.WaitForWrites();
    state.ResumeTiming();
  }
  Report(state, Quorvane::SaveDataMapper::Build(store).size());
}

// The start-up read of a save whose owned-weapon list is very long, repeats and all.
void BM_FillLongWeaponList(benchmark::State& state) {
  Quorvane::UserDataSample sample = Quorvane::UserDataSample::Full(1);
  sample.weapondatas.clear();
  for (int64_t i = 0; i < state.range(0); ++i) sample.weapondatas.push_back(static_cast<int32_t>(i));
  const std::vector<uint8_t> buffer = sample.Build();
  engine::Log::SetLevel(engine::LogLevel::Error);
  for (auto _ : state) {
    Quorvane::UserDataSystem store;
    benchmark::DoNotOptimize(Quorvane::SaveDataMapper::Fill(store, *Quorvane::Data::GetUserData(buffer.data())));
  }
  state.counters["bytes"] = static_cast<double>(buffer.size());
}

BENCHMARK(BM_SaveBuild)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWrite)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBuildAndWrite)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStartup)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSaveInPlace)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSaveOnMainThread)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLongWeaponList)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
