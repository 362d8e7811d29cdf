// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_walk.h"

namespace eng {
namespace {
/// The nearest node from `start` upwards with a running component handling `flag`.
Node* handlerNode(Node* start, unsigned flag) {
  for (Node* n = start; n; n = n->parent()) {
    // An inactive node is passed over, but the walk goes on to its parents.
    if (!n->activeInHierarchy()) continue;
    for (auto& c : n->components()) {
      if (c->isActiveAndEnabled() && (c->pointerHandlers() & flag)) return n;
    }
  }
  return nullptr;
}

// Calls fn on each running component of the target that handles the flag. The handlers are
// collected first and checked again before their turn, because one of them may destroy or disable
// the next or change the component list.
template <typename Fn>
void deliver(Node* target, unsigned flag, Fn fn) {
  if (!target) return;
  std::vector<Component*> handlers;
  for (auto& c : target->components()) {
    if (c->isActiveAndEnabled() && (c->pointerHandlers() & flag)) handlers.push_back(c.get());
  }
  for (Component* c : handlers) {
    if (Runtime::isAlive(c) && c->isActiveAndEnabled()) fn(c);
  }
}

// A node queued for destruction already counts as gone, though its handle still resolves.
bool alive(const NodeHandle& h) { return h.get() && !h.get()->destroyPending(); }
}  // namespace

Node* EventSystem::raycast(const SceneManager& scenes, const ScreenMapping& mapping, Vec2 screen) {
  Vec2 p = mapping.screenToRenderer(screen);
  Node* top = nullptr;
  std::vector<std::vector<Vec2>> masks;
  auto insideMasks = [&] {
    for (auto& m : masks) {
      // A mask polygon without exactly four corners does not restrict the hit.
      if (m.size() != 4) continue;
      Vec2 q[4] = {m[0], m[1], m[2], m[3]};
      if (!quadContains(q, p)) return false;
    }
    return true;
  };
  GraphicVisitor v;
  v.graphic = [&](Graphic* g, const Mat4& m, bool onCanvas) {
    if (!onCanvas || !g->raycastTarget) return;
    Vec2 q[4];
    g->rectCorners(m, q);
    // Each later hit replaces the earlier one, so the last matching graphic of the walk wins. The
    // point must also lie inside every four-cornered mask open at that moment.
    if (quadContains(q, p) && insideMasks()) top = g->node();
  };
  v.pushMask = [&](const std::vector<Vec2>& poly) { masks.push_back(poly); };
  v.popMask = [&] { masks.pop_back(); };
  v.hiddenMaskGraphics = true;
  walkGraphics(scenes, mapping, v);
  return top;
}

void EventSystem::process(const Input& input, const SceneManager& scenes, const ScreenMapping& mapping) {
  if (const std::optional<Vec2> pointer = input.pointerPosition(); pointer && input.wheel() != 0) {
    PointerEvent scroll;
    scroll.position = scroll.pressPosition = *pointer;
    scroll.hit = raycast(scenes, mapping, *pointer);
    scroll.scroll = input.wheel();
    deliver(handlerNode(scroll.hit.get(), kHandlesScroll), kHandlesScroll, [&](Component* c) { c->onScroll(scroll); });
  }
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // Drops fingers the input no longer reports; they get no up, click or end of drag here.
    if (!input.touchById(it->first)) it = pointers_.erase(it);
    else ++it;
  }
  for (const Touch& t : input.touches()) {
    Node* hit = raycast(scenes, mapping, t.position);
    if (t.phase == TouchPhase::began) {
      PointerState& p = pointers_[t.fingerId];
      // Clears whatever an earlier press with the same finger id left behind.
      p = {};
      p.event.pointerId = t.fingerId;
      p.event.position = p.event.pressPosition = t.position;
      p.event.hit = hit;
      p.overUI = hit != nullptr;
      p.eligibleForClick = true;
      Node* down = handlerNode(hit, kHandlesDown);
      deliver(down, kHandlesDown, [&](Component* c) { c->onPointerDown(p.event); });
      // Without a down handler the press belongs to the nearest click handler.
      p.event.pressed = down ? down : handlerNode(hit, kHandlesClick);
      // May differ from the pressed node: with a button inside a draggable list, the button holds
      // the press and the list takes the drag.
      p.dragTarget = handlerNode(hit, kHandlesDrag);
      continue;
    }
    auto found = pointers_.find(t.fingerId);
    // A finger whose start was not recorded, for instance after reset, is ignored until it begins
    // a new touch.
    if (found == pointers_.end()) continue;
    PointerState& p = found->second;
    // Needs the previous position, so it comes before the update below.
    p.event.delta = t.position - p.event.position;
    p.event.position = t.position;
    p.event.hit = hit;
    p.overUI = hit != nullptr;
    // Nodes destroyed since the last frame are let go before any event is sent to them.
    if (!alive(p.event.pressed)) p.event.pressed = {};
    if (!alive(p.dragTarget)) p.dragTarget = {};

    // The distance is taken from the press point, not from the last frame: 6 pixels across and 8
    // up make 10 and begin the drag. Without a drag target no drag begins, and the press can still
    // click however far the finger went.
    if (p.dragTarget && !p.event.dragging &&
        (t.position - p.event.pressPosition).length() >= kDragThreshold) {
      deliver(p.dragTarget.get(), kHandlesDrag, [&](Component* c) { c->onBeginDrag(p.event); });
      p.event.dragging = true;
      // A drag taken by another element ends the press: it gets its up and no click.
      if (p.event.pressed && p.event.pressed != p.dragTarget) {
        deliver(p.event.pressed.get(), kHandlesUp, [&](Component* c) { c->onPointerUp(p.event); });
        p.eligibleForClick = false;
        p.event.pressed = {};
      }
    }
    // Tested after the start of the drag, so the move that crosses the threshold sends onBeginDrag
    // and then onDrag.
    if (p.event.dragging && p.dragTarget && t.phase == TouchPhase::moved) {
      deliver(p.dragTarget.get(), kHandlesDrag, [&](Component* c) { c->onDrag(p.event); });
    }
    if (t.phase == TouchPhase::ended || t.phase == TouchPhase::canceled) {
      // A cancelled touch still sends up and end of drag, but no click.
      if (t.phase == TouchPhase::canceled) p.eligibleForClick = false;
      // Has to come before the erase, since p refers to the entry in the map.
      release(p, scenes);
      pointers_.erase(found);
    }
  }
}

void EventSystem::release(PointerState& p, const SceneManager&) {
  Node* pressed = p.event.pressed.get();
  if (pressed) deliver(pressed, kHandlesUp, [&](Component* c) { c->onPointerUp(p.event); });
  Node* clickUnderFinger = handlerNode(p.event.hit.get(), kHandlesClick);
  // The click handler is looked up afresh from the node now under the finger and must be the
  // pressed node itself. Sliding off and back on still clicks, unless another element took the
  // drag. The alive check is repeated because onPointerUp may have destroyed the node.
  if (pressed && p.eligibleForClick && clickUnderFinger == pressed && alive(p.event.pressed)) {
    deliver(pressed, kHandlesClick, [&](Component* c) { c->onPointerClick(p.event); });
  }
  // The end of the drag comes last, after up and any click, and is skipped if those handlers
  // destroyed the target.
  if (p.event.dragging && alive(p.dragTarget)) {
    deliver(p.dragTarget.get(), kHandlesDrag, [&](Component* c) { c->onEndDrag(p.event); });
  }
}

bool EventSystem::isPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // An unknown or already lifted finger counts as not over the UI.
  return it != pointers_.end() && it->second.overUI;
}

bool EventSystem::isAnyPointerOverUI() const {
  for (auto& [id, p] : pointers_) {
    if (p.overUI) return true;
  }
  return false;
}

}  // namespace eng
