#pragma once
// A polyline through points, optionally closed, of one width (world units) and colour. Points are world
// positions with useWorldSpace, else positions local to the object's transform.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  std::vector<Vec3> points;
  bool loop = false;
  float width = 0.05f;
  Color color = Color::White();
  bool useWorldSpace = true;

  size_t positionCount() const { return points.size(); }
  void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }

  void Bind(Fields& f) override;
  void Emit(const Camera& camera, DrawList& out) const override;
};

}  // namespace engine
