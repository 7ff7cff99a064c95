#pragma once
// The windowed backend on SDL2. The window is portrait, the reference resolution scaled to at most 90% of
// the desktop's height (and width) and letterboxed when resized. The left mouse button and touches become
// EventSystem pointer events in reference pixels: the mouse is pointer 0, fingers take 0, 1, 2... in the
// order they went down, an id free again once its finger lifts (SDL's mouse copies of touches are
// ignored). Closing the window asks the engine to quit; losing focus or being minimised pauses the
// application until both are undone. Present draws the draw list at the window's own resolution, then
// waits out the rest of the frame for the target rate.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/SdlPtr.h"

union SDL_Event;

namespace engine {

class DrawListRenderer;

class SdlBackend final : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;

  bool Init(const BackendOptions& options) override;
  void PollEvents() override;
  void Present() override;
  void Shutdown() override;

  // Handles one event as PollEvents does.
  void HandleEvent(const SDL_Event& event);
  // A window position (SDL's window coordinates) in reference pixels, y up.
  Vec2 WindowToReference(float x, float y) const;
  SDL_Window* window() const { return window_.get(); }

 private:
  struct Viewport {
    Vec2 offset{0, 0};
    float scale = 1;
  };
  Viewport ComputeViewport() const;
  void UpdatePause();
  void Pace();
  int TouchId(int64_t finger, bool allocate);  // finger: an SDL_FingerID

  bool videoStarted_ = false;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<DrawListRenderer> drawer_;
  uint64_t fontsRevision_ = 0;      // of the chain drawer_ draws with
  std::map<int64_t, int> touches_;  // by SDL_FingerID
  bool mouseDown_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  uint64_t nextFrame_ = 0;  // performance-counter tick the next frame may start at
};

}  // namespace engine
