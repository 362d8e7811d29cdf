// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/graphic_walk.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace eng {
namespace {
// Feeds a visitor the active nodes in draw order. walkGraphics fits and sorts the canvases, then
// walkNode descends from each root, multiplying matrices on the way down and reporting a node's
// graphics before its children. An inactive node hides its whole subtree.
void walkNode(Node* n, const Mat4& parentToRenderer, const GraphicVisitor& v, bool onCanvas) {
  if (!n->activeInHierarchy()) return;
  Mat4 m = parentToRenderer * n->localMatrix();
  if (v.node) v.node(n, m);
  Mask* mask = n->getComponent<Mask>();
  bool masking = mask && mask->isActiveAndEnabled();
  for (auto& c : n->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    if (masking && !mask->showMaskGraphic && !v.hiddenMaskGraphics) continue;
    if (v.graphic) v.graphic(g, m, onCanvas);
  }
  // Pushed after the node's own graphics, so the mask applies to its children alone. The pop below
  // must match it, or the mask would spill onto later siblings.
  if (masking && v.pushMask) v.pushMask(rectPolygon(n, m));
  for (size_t i = 0; i < n->children().size(); ++i) walkNode(n->children()[i].get(), m, v, onCanvas);
  if (masking && v.popMask) v.popMask();
}
}  // namespace

std::vector<Vec2> rectPolygon(const Node* node, const Mat4& m) {
  Vec2 min = node->rectMin(), size = node->rectSize();
  // Graphic::rectCorners and its users rely on this corner order.
  Vec2 local[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
  std::vector<Vec2> out;
  for (Vec2 p : local) out.push_back(m.transformPoint({p.x, p.y, 0}).xy());
  return out;
}

ScreenMapping currentMapping(const SceneManager& scenes, int w, int h) {
  const Camera* cam = scenes.findComponent<Camera>();
  return ScreenMapping::of(cam, w, h);
}

void walkGraphics(const SceneManager& scenes, const ScreenMapping& mapping, const GraphicVisitor& v) {
  std::vector<Node*> world, canvases;
  // Only roots are checked for a Canvas; one deeper in a tree is walked like any other node.
  for (Node* r : scenes.roots()) {
    Canvas* canvas = r->getComponent<Canvas>();
    if (canvas) {
      // Has to precede the walk, which reads the placement set here.
      canvas->fit(mapping);
      canvases.push_back(r);
    } else {
      world.push_back(r);
    }
  }
  // Stable, so equal orders keep root order: 0, 1, 0 is walked first, third, second.
  std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
    return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
  });
  Mat4 toRenderer = mapping.worldToRenderer();
  for (Node* r : world) walkNode(r, toRenderer, v, false);
  for (Node* r : canvases) walkNode(r, toRenderer, v, true);
}

}  // namespace eng
