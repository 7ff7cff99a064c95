/*
 * Turns UTF-8 text into positioned lines of single-font runs and draws each run from a cached
 * white texture. Measure and Draw share Layout, which picks a face for each character, finds the
 * line breaks and has MakeLine group and measure the runs; Draw then fetches a texture per run and
 * places it. Fonts are kept by face index and pixel size, textures by face, size and text, so both
 * depend on the current chain. EndFrame advances the frame count that decides when a texture has
 * gone unused too long.
 */
#include "engine/backend/TextRenderer.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = Utf8::kReplacement;
constexpr uint64_t kKeepFrames = 120;  // a texture unused this long is freed
// Applied by both Measure and Draw, so they agree on the size of oversized text and one run cannot
// ask for an enormous texture.
constexpr int kMaxPixelSize = 1000;

// Decodes UTF-8; each malformed byte gives one U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = kReplacement;
    const size_t len = Utf8::Decode(s, i, cp);
    // Length 0 marks a byte that does not decode; stepping over one byte then keeps the loop
    // moving.
    out.push_back(len == 0 ? kReplacement : cp);
    i += len == 0 ? 1 : len;
  }
  return out;
}

// Chinese and Japanese are written without spaces: a line may break between any two of their characters.
// (Korean puts spaces between words, so Hangul breaks at spaces like Latin.)
bool BreaksAnywhere(char32_t cp) {
  // Hangul syllables (U+AC00 to U+D7A3) fall in the gap between the first two ranges, while
  // hiragana such as U+3042 is inside the first.
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x3FFFF);
}

}  // namespace

// The renderer is borrowed and must outlive the cached textures. broken_ takes its size from
// chain_, which works because chain_ is declared, and so initialised, first. If SDL_ttf fails to
// start, Font returns null for every face and nothing is drawn.
TextRenderer::TextRenderer(SDL_Renderer* renderer, std::vector<FontFace> chain)
    : renderer_(renderer), chain_(std::move(chain)), broken_(chain_.size(), false) {
  if (TTF_Init() != 0) {
    Log::Error("Text: SDL_ttf could not start: {}", TTF_GetError());
    return;
  }
  ttfReady_ = true;
}

void TextRenderer::SetChain(std::vector<FontFace> chain) {
  if (chain == chain_) return;
  // Both caches are keyed by index into chain_, so after a change of order an old entry would
  // stand for the wrong face.
  cache_.clear();
  fonts_.clear();
  chain_ = std::move(chain);
  broken_.assign(chain_.size(), false);
}

// Fonts have to be closed while SDL_ttf is still running, hence the explicit clearing before
// TTF_Quit; the members' own destructors would run after it.
TextRenderer::~TextRenderer() {
  cache_.clear();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

// Opens a face at a size on first use and keeps it. The returned pointer belongs to fonts_ and
// stays valid until SetChain or destruction.
TTF_Font* TextRenderer::Font(int face, int pixelSize) {
  if (!ttfReady_ || face < 0 || static_cast<size_t>(face) >= chain_.size() || broken_[static_cast<size_t>(face)])
    return nullptr;
  auto key = std::make_pair(face, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const FontFace& f = chain_[static_cast<size_t>(face)];
  FontPtr font(TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index));
  if (font == nullptr) {
    // Marks the face for all sizes, so one failure logs once and later lookups skip the file.
    broken_[static_cast<size_t>(face)] = true;
    Log::Error("Text: font '{}' ({}) could not be opened: {}; left out", f.name, f.path, TTF_GetError());
    return nullptr;
  }
  TTF_Font* raw = font.get();
  fonts_.emplace(key, std::move(font));
  return raw;
}

// Faces are tried in chain order, so looking for a rare character also opens the earlier faces at
// this size. A character that no face has gets the first usable one, which draws its missing-glyph
// mark.
int TextRenderer::FaceFor(char32_t cp, int pixelSize) {
  int firstUsable = -1;
  for (int i = 0; i < static_cast<int>(chain_.size()); ++i) {
    TTF_Font* font = Font(i, pixelSize);
    if (font == nullptr) continue;
    if (firstUsable < 0) firstUsable = i;
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return i;
  }
  return firstUsable;
}

// Builds one line from the characters in [begin, end), starting a new run whenever the face
// changes: two Latin letters, a Hangul syllable and another Latin letter become three runs if
// Hangul comes from a second face.
TextRenderer::Line TextRenderer::MakeLine(const std::vector<char32_t>& cps, const std::vector<int>& faces, size_t begin,
                                          size_t end, int pixelSize) {
  Line line;
  for (size_t i = begin; i < end; ++i) {
    if (line.runs.empty() || line.runs.back().face != faces[i]) line.runs.push_back({faces[i], {}});
    Utf8::Append(line.runs.back().text, cps[i]);
  }
  auto measureFace = [&](int face) {
    TTF_Font* font = Font(face, pixelSize);
    if (font == nullptr) return;
    line.ascent = std::max(line.ascent, TTF_FontAscent(font));
    // SDL_ttf reports descent as a negative number below the baseline, so it is negated to add up
    // with the ascent. Taking the largest of each leaves room for every face on a shared baseline.
    line.descent = std::max(line.descent, -TTF_FontDescent(font));
  };
  for (Run& run : line.runs) {
    TTF_Font* font = Font(run.face, pixelSize);
    if (font == nullptr || TTF_SizeUTF8(font, run.text.c_str(), &run.width, &run.height) != 0) run.width = 0;
    line.width += run.width;
    measureFace(run.face);
  }
  // A blank line has no run to measure, so it takes its height from the face that would draw a
  // space.
  if (line.runs.empty()) measureFace(FaceFor(' ', pixelSize));
  return line;
}

// Empty text still gives one empty line, and "a\n" gives two. The result is empty when a character
// needs a face and none can be opened.
std::vector<TextRenderer::Line> TextRenderer::Layout(std::string_view utf8, int pixelSize, float wrapWidth) {
  std::vector<Line> lines;
  std::vector<char32_t> cps;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == '\t') cp = ' ';
    // Other control characters below U+0020 are dropped, so "\r\n" counts as one line break.
    if (cp == '\n' || cp >= 0x20) cps.push_back(cp);
  }
  std::vector<int> faces(cps.size());
  std::vector<int> advances(cps.size(), 0);
  for (size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == '\n') continue;
    faces[i] = FaceFor(cps[i], pixelSize);
    if (faces[i] < 0) return lines;  // no usable font at all
    // Advances are needed for wrapping alone. They are summed per character, while MakeLine
    // measures whole runs, so kerning can make the final width differ slightly.
    if (wrapWidth > 0) {
      int minx, maxx, miny, maxy, advance = 0;
      if (TTF_GlyphMetrics32(Font(faces[i], pixelSize), static_cast<Uint32>(cps[i]), &minx, &maxx, &miny, &maxy,
                             &advance) == 0)
        advances[i] = advance;
    }
  }
  size_t start = 0;
  // The condition is <= so that a '\n' at the very end still produces its empty last line.
  while (start <= cps.size()) {
    size_t end = start;
    while (end < cps.size() && cps[end] != '\n') ++end;
    // One paragraph [start, end): greedy breaking at the last opportunity that fits.
    size_t lineStart = start;
    if (wrapWidth > 0) {
      int width = 0;
      size_t lastBreak = 0;  // 0: none yet on this line
      for (size_t i = start; i < end; ++i) {
        // A space never starts a new line, so spaces may hang past the edge. Requiring i >
        // lineStart puts at least one character on each line, even one wider than the box.
        if (i > lineStart && cps[i] != ' ' && static_cast<float>(width + advances[i]) > wrapWidth) {
          // With advances of 10 and a width of 55, "foo bar" overflows at 'a' (60); the break is
          // at 4, the trimmed line is "foo" and the next starts at 'b'. A word with no break
          // opportunity is split at i.
          size_t breakAt = lastBreak > lineStart ? lastBreak : i;
          size_t trim = breakAt;
          while (trim > lineStart && cps[trim - 1] == ' ') --trim;
          lines.push_back(MakeLine(cps, faces, lineStart, trim, pixelSize));
          lineStart = breakAt;
          while (lineStart < i && cps[lineStart] == ' ') ++lineStart;
          width = 0;
          // Characters already passed but moved to the new line must be counted again: 'b' in that
          // example brings the width to 10 before 'a' is added.
          for (size_t k = lineStart; k < i; ++k) width += advances[k];
          lastBreak = 0;
        }
        width += advances[i];
        if (cps[i] == ' ' || BreaksAnywhere(cps[i])) lastBreak = i + 1;
      }
    }
    lines.push_back(MakeLine(cps, faces, lineStart, end, pixelSize));
    start = end + 1;
  }
  return lines;
}

// Returns the run's texture, rendering it on a miss. Colour is left out of the key because tinting
// happens at draw time. The pointer refers into cache_, so it must not be kept past EndFrame or
// SetChain.
const TextRenderer::Cached* TextRenderer::Texture(const Run& run, int pixelSize) {
  std::string key = fmt::format("{}:{}:{}", run.face, pixelSize, run.text);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastFrame = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(run.face, pixelSize);
  if (font == nullptr) return nullptr;
  // White leaves the colour modulation in Draw to set the exact tint.
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (surface == nullptr) return nullptr;  // e.g. a run of spaces only: nothing to show
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (texture == nullptr) {
    Log::Error("Text: texture for '{}' failed: {}", run.text, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Cached entry{std::move(texture), surface->w, surface->h, frame_};
  return &cache_.emplace(std::move(key), std::move(entry)).first->second;
}

// Raises sizes below 1 to 1, where Draw would show nothing. Empty text measures one line high and
// 0 wide.
SDL_FPoint TextRenderer::Measure(std::string_view utf8, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  SDL_FPoint size{0, 0};
  for (const Line& line : Layout(utf8, pixelSize, 0)) {
    size.x = std::max(size.x, static_cast<float>(line.width));
    size.y += static_cast<float>(line.ascent + line.descent);
  }
  return size;
}

void TextRenderer::Draw(std::string_view utf8, int pixelSize, SDL_Color color, SDL_FRect box, TextAlign align,
                        float degrees) {
  if (utf8.empty() || pixelSize < 1 || color.a == 0) return;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const std::vector<Line> lines = Layout(utf8, pixelSize, box.w);
  if (lines.empty()) return;
  const int a = static_cast<int>(align);
  // Relies on TextAlign being numbered row by row: value 5 gives vertical 1 and horizontal 2, the
  // middle right.
  const int vertical = a / 3, horizontal = a % 3;  // 0 upper/left, 1 middle/centre, 2 lower/right
  float total = 0;
  for (const Line& line : lines) total += static_cast<float>(line.ascent + line.descent);
  // Text taller than the box is not cut: a total of 30 in a height of 20 starts 5 above the box
  // when centred.
  float y = vertical == 0 ? box.y : vertical == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;

  // Seen on a y-down screen, a counter-clockwise turn by t maps (dx, dy) to (dx cos t + dy sin t,
  // -dx sin t + dy cos t); SDL's own angle runs clockwise.
  const float rad = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const SDL_FPoint pivot{box.x + box.w / 2, box.y + box.h / 2};
  for (const Line& line : lines) {
    const float w = static_cast<float>(line.width);
    float x = horizontal == 0 ? box.x : horizontal == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
    for (const Run& run : line.runs) {
      const Cached* tex = Texture(run, pixelSize);
      if (tex == nullptr) {
        // A run without a texture, such as spaces, still takes its measured width so that later
        // runs keep their place.
        x += static_cast<float>(run.width);
        continue;
      }
      TTF_Font* font = Font(run.face, pixelSize);
      // Lowers a run whose font has a smaller ascent so the baselines meet: 16 in a line of 20
      // starts 4 pixels down.
      const float top = y + static_cast<float>(line.ascent - (font ? TTF_FontAscent(font) : line.ascent));
      SDL_FRect dst{x, top, static_cast<float>(tex->width), static_cast<float>(tex->height)};
      // Each run's centre is moved around the box centre here, and SDL then turns the run about
      // its own centre; together the whole text turns as one piece.
      if (degrees != 0) {
        const float dx = dst.x + dst.w / 2 - pivot.x, dy = dst.y + dst.h / 2 - pivot.y;
        dst.x = pivot.x + dx * c + dy * s - dst.w / 2;
        dst.y = pivot.y - dx * s + dy * c - dst.h / 2;
      }
      // Set before every copy because one cached texture may serve texts of different colours.
      SDL_SetTextureColorMod(tex->texture.get(), color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(tex->texture.get(), color.a);
      SDL_RenderCopyExF(renderer_, tex->texture.get(), nullptr, &dst, -degrees, nullptr, SDL_FLIP_NONE);
      x += static_cast<float>(tex->width);
    }
    y += static_cast<float>(line.ascent + line.descent);
  }
}

void TextRenderer::EndFrame() {
  ++frame_;
  // A texture last used in frame 10 survives through frame 130 and is freed when the count reaches
  // 131. Fonts are not aged.
  std::erase_if(cache_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepFrames; });
}

}  // namespace engine
