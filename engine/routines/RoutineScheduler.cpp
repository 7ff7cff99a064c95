/*
 * Owns the started routines and resumes each at its innermost coroutine, the one at the end of the
 * child links. Start runs a routine up to its first wait; after that ResumeFrame polls the waits,
 * ResumeEndOfFrame works through a queue of ids, and ResumeSignalled answers a signal. Stopping
 * only sets a flag, and Compact frees stopped and finished entries once no resume is in progress.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/objects/Component.h"
#include "engine/objects/Engine.h"

namespace engine {

namespace {
uint64_t g_nextId = 0;  // unique across engines, so a stale handle never stops a newer routine
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid() || routine.Done()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = ++g_nextId;
  entry->owner = owner;
  // Kept beside the Ref to tell two cases apart: ownerRaw set with an empty owner means the owner
  // is gone, while a null ownerRaw means the routine never had one.
  entry->ownerRaw = owner;
  entry->root = std::move(routine);
  auto& promise = entry->root.handle().promise();
  promise.entryId = entry->id;
  promise.scheduler = this;
  Entry* e = entry.get();
  byId_[e->id] = e;
  entries_.push_back(std::move(entry));
  const uint64_t id = e->id;
  ResumeEntry(*e);  // runs at once up to its first wait
  return RoutineHandle(id);
}

// A routine may stop itself: IsRunning turns false at once, but its code runs on to the next
// suspension, and the frame is freed by a later Compact.
void RoutineScheduler::Stop(uint64_t id) {
  auto it = byId_.find(id);
  if (it != byId_.end()) it->second->stopped = true;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->stopped && !it->second->root.Done();
}

// Compares addresses without following them; null stops the routines started without an owner.
void RoutineScheduler::StopAllFor(const Component* owner) {
  for (auto& e : entries_) {
    if (e->ownerRaw == owner) e->stopped = true;
  }
}

void RoutineScheduler::ResumeSignalled(uint64_t id, Routine::Handle leaf) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  Entry& e = *it->second;
  if (e.stopped || e.root.Done()) return;
  if (e.ownerRaw != nullptr && !e.owner) {
    e.stopped = true;
    return;
  }
  Routine::Handle current = e.root.handle();
  while (current.promise().child) current = current.promise().child;
  // The handle passed in is only compared. A routine that has since moved on to another wait is
  // left alone.
  if (current != leaf || current.promise().wait != RoutineWait::Signalled) return;
  ResumeEntry(e);
  Compact();
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped && !e->root.Done(); }));
}

bool RoutineScheduler::Ready(Routine::promise_type& p) const {
  const TimeState& t = Engine::Current().time();
  switch (p.wait) {
    case RoutineWait::None:
      return true;
    case RoutineWait::Seconds:
      // The frame test holds back even Wait(0): begun in frame 10, it is first ready in frame 11.
      // The epsilon lets a clock that falls short of the deadline by a rounding error count as
      // there.
      return t.frameCount > p.frame && t.time + kTimeEpsilon >= p.until;
    case RoutineWait::Realtime:
      return t.frameCount > p.frame && t.realtime + kTimeEpsilon >= p.until;
    case RoutineWait::NextFrame:
      return t.frameCount > p.frame;
    case RoutineWait::EndOfFrame:
      return false;
    case RoutineWait::Until:
      return t.frameCount > p.frame && (!p.predicate || p.predicate());
    case RoutineWait::Signalled:
      return false;  // only its signal resumes it
  }
  return false;
}

void RoutineScheduler::ResumeEntry(Entry& e) {
  Routine::Handle leaf = e.root.handle();
  while (leaf.promise().child) leaf = leaf.promise().child;
  // Cleared before the resume, because the coroutine may record its next wait during it. The leaf
  // is not touched afterwards, since a finished sub-routine's frame may already be destroyed.
  leaf.promise().wait = RoutineWait::None;
  leaf.promise().predicate = nullptr;
  ++running_;
  leaf.resume();
  --running_;
}

void RoutineScheduler::ResumeFrame() {
  // Routines started during this step are appended past n; they have already run to their first
  // wait and are first polled in the next step.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    // The reference outlives a growing entries_, since the vector holds pointers and the Entry
    // itself does not move.
    Entry& e = *entries_[i];
    if (e.stopped || e.root.Done()) continue;
    if (e.ownerRaw != nullptr && !e.owner) {
      e.stopped = true;
      continue;
    }
    Routine::Handle leaf = e.root.handle();
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!Ready(leaf.promise())) continue;
    ResumeEntry(e);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Taken out first, so a routine that waits for the end of frame again joins the next pass
  // instead of lengthening this one.
  auto ids = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (uint64_t id : ids) {
    auto it = byId_.find(id);
    if (it == byId_.end()) continue;
    Entry& e = *it->second;
    if (e.stopped || e.root.Done()) continue;
    if (e.ownerRaw != nullptr && !e.owner) {
      e.stopped = true;
      continue;
    }
    ResumeEntry(e);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (running_ > 0) return;
  std::vector<std::unique_ptr<Entry>> dead;
  auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const auto& e) { return !e->stopped && !e->root.Done(); });
  for (auto it = keep; it != entries_.end(); ++it) {
    // Removed from the index before the frame is destroyed, so a destructor that calls Stop with
    // this id finds nothing.
    byId_.erase((*it)->id);
    dead.push_back(std::move(*it));
  }
  entries_.erase(keep, entries_.end());
  // Frames are destroyed last: their locals' destructors may start or stop other routines.
  dead.clear();
}

}  // namespace engine
