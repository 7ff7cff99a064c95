/*
 * Releases each kind of SDL and SDL_ttf handle with its library's matching function, so the smart
 * pointers used by the backends can own them.
 */
#include "engine/backend/SdlPtr.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlDeleter::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

}  // namespace engine
