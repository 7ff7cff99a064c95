#pragma once
// Owning handles for the SDL objects the backend makes, so every early return frees what was made. The SDL
// types are only declared here, so a header that holds one of these handles does not pull SDL's headers
// into every file that includes it; the deleters are defined next to SDL in SdlPtr.cpp.

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;
struct _TTF_Font;  // SDL_ttf's tag for TTF_Font

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* s) const;
  void operator()(SDL_Texture* t) const;
  void operator()(SDL_Renderer* r) const;
  void operator()(SDL_Window* w) const;
  void operator()(_TTF_Font* f) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<_TTF_Font, SdlDeleter>;

}  // namespace engine
