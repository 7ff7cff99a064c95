#pragma once
// Base of everything that lives in the scene (game objects, components, data assets). Every object owns a
// slot in a generation-checked table, so weak handles (Ref) read null once the object is gone, and destroy
// requests are deferred to the end of the frame.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint32_t InstanceId() const { return slot_; }
  // True once a destroy was requested, also before the end of the frame when it happens.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Destroys the object at the end of the frame. Null and repeated requests are ignored.
  static void Destroy(Object* object);

  // Slot table access for Ref<T>. Inline: every Ref::Get comes here, thousands of times a frame.
  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }
  static Object* Resolve(uint32_t slot, uint32_t generation) {
    const std::vector<SlotEntry>& slots = Table().slots;
    if (slot >= slots.size()) return nullptr;
    const SlotEntry& e = slots[slot];
    return e.generation == generation ? e.object : nullptr;
  }

 protected:
  friend class Engine;
  bool destroyRequested_ = false;

 private:
  struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Main thread only, like every scene object.
  struct SlotTable {
    std::vector<SlotEntry> slots{1};  // slot 0 is never used, so a default Ref is null
    std::vector<uint32_t> free;
  };
  static SlotTable& Table() {
    static SlotTable table;
    return table;
  }

  std::string name_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
