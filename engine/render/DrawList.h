#pragma once
// What one frame draws, as a flat list of commands that the UI and the world sprites emit and a backend
// executes. Coordinates are pixels of the reference resolution with the origin at the bottom left and y
// up (the UI's and the camera's convention); the backend flips and scales to its window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Engine.h"

namespace engine {

struct Sprite;

enum class DrawKind { Rect, Sprite, Text, Line };
enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FillMethod { Simple, Horizontal, Vertical, Radial360 };

struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  // Sort key: pass (0 world and camera canvases, 1 screen-overlay canvases), sorting layer, order, then
  // the order of emission.
  int pass = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  uint32_t sequence = 0;

  Rect rect;           // target rectangle (Rect, Sprite, Text)
  float rotation = 0;  // degrees, about the rect's centre
  Color color = Color::White();
  const Sprite* sprite = nullptr;
  bool flipX = false, flipY = false;
  float fillAmount = 1;  // 0..1 with fillMethod
  FillMethod fillMethod = FillMethod::Simple;
  std::string text;
  int fontSize = 30;
  TextAlign align = TextAlign::MiddleCenter;
  std::vector<Vec2> points;  // Line
  bool loop = false;
  float width = 2;
};

class DrawList final {
 public:
  void Add(DrawCommand command) {
    command.sequence = next_++;
    commands_.push_back(std::move(command));
  }
  void Clear() {
    commands_.clear();
    next_ = 0;
  }
  // Orders the commands by pass, sorting layer, sorting order, then order of emission.
  void Sort();
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> scratch_;  // Sort's second buffer, kept so a frame allocates nothing new
  uint32_t next_ = 0;
};

// The modules that draw (UI canvases, sprite and line renderers) register an emitter here; a presenter
// (the SDL2 backend or a screenshot) asks for the frame's list.
class DrawSources final : public EngineService {
 public:
  using Emitter = std::function<void(DrawList&)>;
  void Add(Emitter emitter) { emitters_.push_back(std::move(emitter)); }
  // Builds the sorted list of the current frame.
  void Collect(DrawList& out) const {
    out.Clear();
    for (auto& e : emitters_) e(out);
    out.Sort();
  }

 private:
  std::vector<Emitter> emitters_;
};

// Sorting layers by name, in draw order: "Default", "Page", "Popup", "Top". Unknown names give 0.
int SortingLayerIndex(const std::string& name);

}  // namespace engine
