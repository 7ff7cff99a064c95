/*
 * Opens the window and its renderer, turns SDL events into engine and EventSystem calls, and shows
 * each frame. Init has to succeed before polling and drawing do anything; Shutdown may run
 * repeatedly and also cleans up after a failed Init and in the destructor. Drawing and pointer
 * input both go through ComputeViewport, so a pointer position matches what is drawn there.
 * Present draws, then writes a requested screenshot, then waits for the frame's time.
 */
#include "engine/backend/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/DrawListRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {
constexpr float kReferenceWidth = 750;
constexpr float kReferenceHeight = 1334;
constexpr float kDesktopShare = 0.9f;

constexpr int kMousePointer = 0;

Uint8 Channel(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
}  // namespace

// Defined here rather than in the header because drawer_ points to a type that is only declared
// there, and a unique_ptr needs the full type to delete it.
SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() { Shutdown(); }

bool SdlBackend::Init(const BackendOptions& options) {
  options_ = options;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SdlBackend: SDL video could not start: {}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  SDL_DisplayMode desktop{};
  float scale = 1;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    // The smaller ratio wins so that both sides fit. A 1920 x 1080 desktop gives 972 / 1334 =
    // 0.729 by height and 1728 / 750 = 2.304 by width, so the window is 546 x 972.
    scale = std::min(kDesktopShare * static_cast<float>(desktop.h) / kReferenceHeight,
                     kDesktopShare * static_cast<float>(desktop.w) / kReferenceWidth);
  } else {
    Log::Warning("SdlBackend: desktop size unknown ({}); window at the reference size", SDL_GetError());
  }
  const int w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale)));
  window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
  if (window_ == nullptr) {
    Log::Error("SdlBackend: no window: {}", SDL_GetError());
    Shutdown();
    return false;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  // Without hardware acceleration the window still works, only drawn by the CPU.
  if (renderer_ == nullptr) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (renderer_ == nullptr) {
    Log::Error("SdlBackend: no renderer: {}", SDL_GetError());
    Shutdown();
    return false;
  }
  Fonts& fonts = Engine::Current().Service<Fonts>();
  drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), fonts.chain());
  // Remembered along with the chain just handed over, so Present replaces the fonts only when the
  // revision has moved on.
  fontsRevision_ = fonts.revision();
  focused_ = true;
  minimized_ = false;
  // Zero lies in the past, so the first frame does not wait and starts the pacing grid from its
  // own time.
  nextFrame_ = 0;
  Log::Info("SdlBackend: window {}x{}", w, h);
  return true;
}

void SdlBackend::Shutdown() {
  // The order matters: the drawer destroys textures that belong to the renderer, and the renderer
  // draws to the window.
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  touches_.clear();
  mouseDown_ = false;
  // SDL counts subsystem starts, so the flag pairs one quit with each successful start, however
  // often Shutdown is called.
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
  }
}

SdlBackend::Viewport SdlBackend::ComputeViewport() const {
  Viewport v;
  int ow = 0, oh = 0;
  // With no renderer or an empty output the default viewport is returned. Its scale of 1 keeps the
  // division in WindowToReference valid.
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) return v;
  // The largest scale at which the whole reference area fits, with the rest split evenly: an
  // output of 1000 x 1334 gives scale 1 and bars of 125 pixels left and right.
  v.scale = std::min(static_cast<float>(ow) / kReferenceWidth, static_cast<float>(oh) / kReferenceHeight);
  v.offset = {(static_cast<float>(ow) - kReferenceWidth * v.scale) / 2,
              (static_cast<float>(oh) - kReferenceHeight * v.scale) / 2};
  return v;
}

Vec2 SdlBackend::WindowToReference(float x, float y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_.get(), &ww, &wh);
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  // Window coordinates may be points rather than pixels (high-density displays).
  const float px = ww > 0 && ow > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
  const float py = wh > 0 && oh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
  const Viewport v = ComputeViewport();
  // Undoes the drawing transform. In a 750 x 1334 window with a 1500 x 2668 output, the point
  // (375, 0) becomes pixel (750, 0) and, at scale 2, reference (375, 1334). Positions over the
  // bars fall outside the reference area and are not clamped.
  return {(x * px - v.offset.x) / v.scale, kReferenceHeight - (y * py - v.offset.y) / v.scale};
}

int SdlBackend::TouchId(int64_t finger, bool allocate) {
  if (auto it = touches_.find(finger); it != touches_.end()) return it->second;
  if (!allocate) return -1;
  // Takes the lowest id not in use: with fingers 0 and 1 down, lifting the first frees 0 for the
  // next finger while the other keeps 1.
  int id = 0;
  while (std::any_of(touches_.begin(), touches_.end(), [id](const auto& t) { return t.second == id; })) ++id;
  touches_[finger] = id;
  return id;
}

void SdlBackend::UpdatePause() {
  Engine& engine = Engine::Current();
  // Either cause is enough to pause, and both have to be gone to resume. The engine is told only
  // about changes, so losing focus and then being minimised pauses it once.
  const bool paused = !focused_ || minimized_;
  if (engine.applicationPaused() != paused) engine.SetApplicationPause(paused);
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Engine::Current().RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // Closing the last window makes SDL send its quit event as well, so the engine can be
        // asked to quit twice.
        case SDL_WINDOWEVENT_CLOSE:
          Engine::Current().RequestQuit();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          UpdatePause();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      minimized_ = true;
      UpdatePause();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      minimized_ = false;
      UpdatePause();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch game: only the primary button is a pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 at = WindowToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // A release is passed on only after a press was, so one whose press never arrived here does
      // not reach the EventSystem.
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        EventSystem::Instance().PointerDown(kMousePointer, at);
      } else if (mouseDown_) {
        mouseDown_ = false;
        EventSystem::Instance().PointerUp(kMousePointer, at);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Also while no button is held, so the pointer hovers.
      EventSystem::Instance().PointerMove(
          kMousePointer, WindowToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      // Scaled by the window size and not the output size, because WindowToReference expects
      // window coordinates and converts to pixels itself.
      if (window_ != nullptr) SDL_GetWindowSize(window_.get(), &ww, &wh);
      // Finger positions are 0..1 across the window.
      const Vec2 at = WindowToReference(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      const int id = TouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;  // motion or lift of a finger never seen going down
      EventSystem& events = EventSystem::Instance();
      if (e.type == SDL_FINGERDOWN) {
        events.PointerDown(id, at);
      } else if (e.type == SDL_FINGERMOTION) {
        events.PointerMove(id, at);
      } else {
        // The id was copied above, so the finger's entry can go before the release is reported.
        touches_.erase(e.tfinger.fingerId);
        events.PointerUp(id, at);
      }
      break;
    }
    default:
      break;
  }
}

void SdlBackend::PollEvents() {
  if (!videoStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlBackend::Present() {
  if (renderer_ != nullptr && drawer_ != nullptr) {
    DrawList list;
    Engine::Current().Service<DrawSources>().Collect(list);
    const Viewport v = ComputeViewport();
    // The clear covers the whole output in black; the background colour then fills only the
    // reference area, which leaves the bars.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);  // letterbox bars
    SDL_RenderClear(renderer_.get());
    const Color bg = options_.background;
    SDL_SetRenderDrawColor(renderer_.get(), Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    const SDL_FRect area{v.offset.x, v.offset.y, kReferenceWidth * v.scale, kReferenceHeight * v.scale};
    SDL_RenderFillRectF(renderer_.get(), &area);
    // The game orders the fallback fonts once its settings are loaded, and again on a language change.
    if (Fonts& fonts = Engine::Current().Service<Fonts>(); fonts.revision() != fontsRevision_) {
      drawer_->SetFonts(fonts.chain());
      fontsRevision_ = fonts.revision();
    }
    drawer_->SetViewport(v.offset, v.scale);
    drawer_->Render(list);
    SDL_RenderPresent(renderer_.get());
    // Once per presented frame, as the drawer's caches count their age in these calls.
    drawer_->EndFrame();
  }
  // Outside the block above because a screenshot uses its own surface and renderer, not the
  // window's.
  WriteRequestedScreenshot();
  Pace();
}

void SdlBackend::Pace() {
  const int fps = options_.targetFrameRate;
  if (fps <= 0) return;
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t frame = frequency / static_cast<uint64_t>(fps);
  uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrame_ > now) {
    // Rounded down to whole milliseconds so the requested wait does not overshoot: at 1,000,000
    // ticks a second, 12,700 ticks left ask for 12 ms.
    const uint64_t waitMs = (nextFrame_ - now) * 1000 / frequency;
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    now = SDL_GetPerformanceCounter();
  }
  // Frames keep to one grid; a frame more than a whole period late starts a new grid instead of
  // rushing the following frames to catch up.
  nextFrame_ += frame;
  // With a period of 16,666 ticks and a start due at 100,000, the next is due at 116,666. If it is
  // already 110,000, that stands and the next wait is shorter; if it is 120,000, the next start
  // moves to 136,666.
  if (nextFrame_ < now) nextFrame_ = now + frame;
}

}  // namespace engine
