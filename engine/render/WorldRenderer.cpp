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

void WorldRenderer::AddRenderer(Renderer* renderer) {
  Erase(renderers_, renderer);
  renderers_.emplace_back(renderer);
}

void WorldRenderer::RemoveRenderer(Renderer* renderer) { Erase(renderers_, renderer); }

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
