/*
 * Draws a frame into an off-screen surface and saves it as PNG. Write collects the current
 * engine's draw sources into a fresh list and passes it to Render with the engine's fonts; Render
 * hands back the surface, or null after logging why.
 */
#include "engine/backend/Screenshot.h"

#include <SDL_image.h>

#include "engine/backend/DrawListRenderer.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/Fonts.h"

namespace engine {

SurfacePtr Screenshot::Render(const DrawList& list, const std::vector<FontFace>& fonts, Color background) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    Log::Error("Screenshot: no surface: {}", SDL_GetError());
    return nullptr;
  }
  {
    // The renderer draws into the surface's memory without owning it, so it is closed at the end
    // of this block, before the surface is returned.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (renderer == nullptr) {
      Log::Error("Screenshot: no software renderer: {}", SDL_GetError());
      return nullptr;
    }
    auto channel = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer.get(), channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderClear(renderer.get());
    // The drawer (and its text textures) must go before the renderer they were made with.
    DrawListRenderer drawer(renderer.get(), fonts);
    // No viewport is set: the drawer's defaults, offset 0 and scale 1, fit a surface of exactly
    // the reference size.
    drawer.Render(list);
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

bool Screenshot::Write(const std::string& path, Color background) {
  Engine& engine = Engine::Current();
  DrawList list;
  engine.Service<DrawSources>().Collect(list);
  SurfacePtr surface = Render(list, engine.Service<Fonts>().chain(), background);
  if (surface == nullptr) return false;
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("Screenshot: could not write {}: {}", path, IMG_GetError());
    return false;
  }
  Log::Info("Screenshot: wrote {}", path);
  return true;
}

}  // namespace engine
