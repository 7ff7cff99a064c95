#include "engine/objects/Object.h"

#include <vector>

#include "engine/objects/Engine.h"

namespace engine {

namespace {

struct SlotEntry {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Main thread only, like every scene object.
struct SlotTable {
  std::vector<SlotEntry> slots{1};  // slot 0 is never used, so a default Ref is null
  std::vector<uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  SlotTable& t = Table();
  t.slots[slot_].object = nullptr;
  ++t.slots[slot_].generation;
  if (t.slots[slot_].generation == 0) t.slots[slot_].generation = 1;
  t.free.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  const SlotTable& t = Table();
  if (slot >= t.slots.size()) return nullptr;
  const SlotEntry& e = t.slots[slot];
  return e.generation == generation ? e.object : nullptr;
}

void Object::Destroy(Object* object) {
  if (object == nullptr || object->destroyRequested_) return;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return;
  engine->QueueDestroy(object);
}

}  // namespace engine
