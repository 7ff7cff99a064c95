#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
template <class T>
void Erase(std::vector<Ref<T>>& list, T* item) {
  // Dead handles go too: a component whose object vanished without OnDisable leaves nothing behind.
  std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == item || r.Get() == nullptr; });
}
}  // namespace

WorldRenderer::WorldRenderer() {
  // DrawSources is created first, so it is destroyed after this service and never calls a dead emitter
  // while the engine runs frames.
  Engine::Current().Service<DrawSources>().Add([this](DrawList& out) { Emit(out); });
}

void WorldRenderer::AddCamera(Camera* camera) {
  Erase(cameras_, camera);
  cameras_.emplace_back(camera);
}

void WorldRenderer::RemoveCamera(Camera* camera) { Erase(cameras_, camera); }

namespace {
constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

size_t WorldRenderer::SlotOf(const Renderer& renderer) const {
  const size_t slot = renderer.worldSlot_;
  return slot < renderers_.size() && renderers_[slot].Get() == &renderer ? slot : kNoSlot;
}

void WorldRenderer::AddRenderer(Renderer* renderer) {
  if (renderer == nullptr) return;
  // Enabled again while listed: it moves to the end, as the latest enabled.
  RemoveRenderer(renderer);
  renderer->worldSlot_ = renderers_.size();
  renderers_.emplace_back(renderer);
}

void WorldRenderer::RemoveRenderer(Renderer* renderer) {
  if (renderer == nullptr) return;
  const size_t slot = SlotOf(*renderer);
  renderer->worldSlot_ = kNoSlot;
  if (slot == kNoSlot) return;
  renderers_[slot] = nullptr;
  ++holes_;
  if (holes_ * 2 > renderers_.size()) CloseHoles();
}

void WorldRenderer::CloseHoles() {
  // Dead handles go too: a component whose object vanished without OnDisable leaves nothing behind.
  std::erase_if(renderers_, [](const Ref<Renderer>& r) { return r.Get() == nullptr; });
  for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i].Get()->worldSlot_ = i;
  holes_ = 0;
}

Camera* WorldRenderer::MainCamera() const {
  Camera* first = nullptr;
  for (const auto& ref : cameras_) {
    Camera* c = ref.Get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

void WorldRenderer::Emit(DrawList& out) const {
  const Camera* camera = MainCamera();
  if (camera == nullptr) return;
  struct Item {
    const Renderer* renderer;
    float z;
  };
  std::vector<Item> items;
  items.reserve(renderers_.size());
  for (const auto& ref : renderers_) {
    const Renderer* r = ref.Get();
    if (r == nullptr || !r->isActiveAndEnabled()) continue;
    items.push_back({r, r->transform()->position().z});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
  for (const Item& item : items) item.renderer->Emit(*camera, out);
}

}  // namespace engine
