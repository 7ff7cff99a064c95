/*
 * Claims a table slot for each object at construction, reusing freed ones first, and releases it
 * at destruction with a new generation so that older handles stop resolving.
 */
#include "engine/objects/Object.h"

#include "engine/objects/Engine.h"

namespace engine {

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
  SlotEntry& e = t.slots[slot_];
  e.object = nullptr;
  ++e.generation;
  // Generation 0 means an empty Ref, so a counter that wraps past 4294967295 skips to 1.
  if (e.generation == 0) e.generation = 1;
  t.free.push_back(slot_);
}

void Object::Destroy(Object* object) {
  if (object == nullptr || object->destroyRequested_) return;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return;
  engine->QueueDestroy(object);
}

}  // namespace engine
