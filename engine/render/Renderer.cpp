/*
 * Binds the sorting and material fields, lists the renderer with the WorldRenderer from OnEnable
 * to OnDisable, and starts the commands that subclasses fill in.
 */
#include "engine/render/Renderer.h"

#include "engine/objects/Engine.h"
#include "engine/objects/Fields.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

void Renderer::Bind(Fields& f) {
  // Of the material only the name is bound, not its properties.
  f("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder)("material", material_.name);
}

void Renderer::OnEnable() { Engine::Current().Service<WorldRenderer>().AddRenderer(this); }

void Renderer::OnDisable() { Engine::Current().Service<WorldRenderer>().RemoveRenderer(this); }

DrawCommand Renderer::MakeCommand(DrawKind kind) const {
  DrawCommand c;
  c.kind = kind;
  c.pass = 0;
  c.sortingLayer = sortingLayer();
  c.sortingOrder = sortingOrder;
  return c;
}

}  // namespace engine
