#include "engine/render/SnapshotCamera.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/DrawListRenderer.h"
#include "engine/backend/SdlPtr.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr int kMaxSide = 4096;
}  // namespace

void SnapshotCamera::Bind(Fields& f) { f("orthographicSize", orthographicSize); }

// The renderers emit through an ordinary camera; it sits on an inactive child, so it is never listed as a
// live camera and never becomes the main one.
Camera* SnapshotCamera::Lens() {
  if (Camera* lens = lens_.Get()) return lens;
  GameObject* holder = GameObject::Create("SnapshotLens", gameObject());
  holder->SetActive(false);
  lens_ = holder->AddComponent<Camera>();
  return lens_.Get();
}

std::unique_ptr<Texture> SnapshotCamera::Render(const GameObject& subject, int width, int height) {
  if (!(orthographicSize > 0) || !std::isfinite(orthographicSize) || width <= 0 || height <= 0 || width > kMaxSide ||
      height > kMaxSide) {
    Log::Error("SnapshotCamera on '{}': cannot render {}x{} at size {}", gameObject()->Path(), width, height,
               orthographicSize);
    return nullptr;
  }
  Camera* lens = Lens();
  // The lens is widened until the reference width holds the whole picture, so nothing inside the picture
  // is culled as off screen; the picture is then the centre of the lens's view.
  const float halfH = orthographicSize;
  const float halfW = halfH * static_cast<float>(width) / static_cast<float>(height);
  lens->orthographicSize = std::max(halfH, halfW / lens->aspect());
  const Vec3 at = subject.transform()->position();
  lens->transform()->SetPosition({at.x, at.y, at.z - 10});

  DrawList list;
  struct Item {
    const Renderer* renderer;
    float z;
  };
  std::vector<Item> items;
  for (const Renderer* r : subject.GetComponentsInChildren<Renderer>()) {
    if (r->isActiveAndEnabled()) items.push_back({r, r->transform()->position().z});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
  for (const Item& item : items) item.renderer->Emit(*lens, list);
  list.Sort();

  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    Log::Error("SnapshotCamera: no surface: {}", SDL_GetError());
    return nullptr;
  }
  {
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (renderer == nullptr) {
      Log::Error("SnapshotCamera: no software renderer: {}", SDL_GetError());
      return nullptr;
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer.get());
    // Reference pixels of the lens to picture pixels, the lens's centre on the picture's.
    const float scale = static_cast<float>(height) / (2 * halfH) / lens->pixelsPerUnit();
    const Vec2 offset{width / 2.0f - Camera::kReferenceWidth / 2 * scale,
                      height / 2.0f - Camera::kReferenceHeight / 2 * scale};
    // The drawer (and its text textures) must go before the renderer they were made with.
    DrawListRenderer drawer(renderer.get(), Engine::Current().Service<Fonts>().chain());
    drawer.SetViewport(offset, scale);
    drawer.Render(list);
    SDL_RenderPresent(renderer.get());
  }
  auto texture = std::make_unique<Texture>(width, height);
  const auto* source = static_cast<const uint8_t*>(surface->pixels);
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(texture->pixels().data() + static_cast<size_t>(y) * row,
                source + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch), row);
  }
  return texture;
}

}  // namespace engine
