#pragma once
// Lays out and draws text with SDL2_ttf through a font fallback chain: each character is drawn with the
// first font of the chain that has its glyph, so Latin, Hangul and CJK text mix on one line. Text wraps at
// spaces (or between CJK characters) to a box width when one is given, and honours '\n'. Runs of one
// font are rendered once in white and cached as textures, tinted when drawn; entries unused for a couple
// of seconds of frames are freed. Broken UTF-8 shows as U+FFFD instead of failing.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/SdlPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFace.h"

namespace engine {

class TextRenderer final {
 public:
  TextRenderer(SDL_Renderer* renderer, std::vector<FontFace> chain);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws with chain from now on (the fallback order changed); fonts and cached text are let go.
  void SetChain(std::vector<FontFace> chain);

  // Draws text in box (target pixels, y down), aligned, turned by degrees (counter-clockwise as seen)
  // about the box centre. A box of width 0 never wraps.
  void Draw(std::string_view utf8, int pixelSize, SDL_Color color, SDL_FRect box, TextAlign align, float degrees);
  // Size of the text with one line per '\n' and no wrapping.
  SDL_FPoint Measure(std::string_view utf8, int pixelSize);
  // The chain index of the face that draws cp: the first face that has it, else the first usable face;
  // -1 when no face can be opened.
  int FaceFor(char32_t cp, int pixelSize);
  // Ages the texture cache; call once per presented frame.
  void EndFrame();
  size_t cachedTextures() const { return cache_.size(); }

 private:
  struct Run {
    int face;
    std::string text;
    int width = 0, height = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
    int ascent = 0;
    int descent = 0;
  };
  struct Cached {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t lastFrame = 0;
  };

  TTF_Font* Font(int face, int pixelSize);
  std::vector<Line> Layout(std::string_view utf8, int pixelSize, float wrapWidth);
  Line MakeLine(const std::vector<char32_t>& cps, const std::vector<int>& faces, size_t begin, size_t end,
                int pixelSize);
  const Cached* Texture(const Run& run, int pixelSize);

  SDL_Renderer* renderer_;
  std::vector<FontFace> chain_;
  std::vector<bool> broken_;  // faces whose file would not open; reported once
  std::map<std::pair<int, int>, FontPtr> fonts_;
  std::unordered_map<std::string, Cached> cache_;
  uint64_t frame_ = 0;
  bool ttfReady_ = false;
};

}  // namespace engine
