// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/thumb_list.h"

#include <algorithm>
#include <string>

#include "widgets/small_components.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "widgets/list_item_button.h"

namespace {
/// Items sit in cells measured from the content's top centre.
constexpr eng::Vec2 kItemAnchor{0.5f, 1};
}  // namespace

void ThumbList::clear() {
  // Destroys all children of the content node, including any that this list did not make.
  if (eng::Node* content = setup_.content) {
    for (const auto& child : content->children()) child->destroy();
  }
  items_.clear();
  shown_.clear();
  slotOf_.clear();
  // Without pictures refresh() returns at once, so it may go on being called every frame.
  pictures_ = nullptr;
  if (setup_.view) setup_.view->setScroll(0);
}

void ThumbList::show(const std::vector<BookEntry>& pictures, std::vector<int> shown) {
  // Held items store indices, which mean other pictures in another vector. Only the address is
  // compared, so within the same vector an index must keep its meaning from call to call.
  if (pictures_ != &pictures) {
    for (Item& item : items_) release(item);
  }
  pictures_ = &pictures;
  // Inverts `shown`: {2, 5} gives slotOf_[2] = 0 and slotOf_[5] = 1. The indices are not checked,
  // so each must lie within `pictures`.
  slotOf_.assign(pictures.size(), -1);
  for (std::size_t slot = 0; slot < shown.size(); ++slot)
    slotOf_[shown[slot]] = static_cast<int>(slot);
  shown_ = std::move(shown);
  if (eng::Node* content = setup_.content) {
    content->setSizeDelta({content->sizeDelta().x, setup_.grid.contentHeight(shownCount())});
  }
  if (setup_.view) setup_.view->setScroll(setup_.view->scroll());  // within the new ends
  // The pictures still shown may have new cells (one above them was erased or filtered out).
  cellsChanged_ = true;
  refresh();
}

// Frees items first and fills cells second, so nodes that just left the view are reused before new
// ones are made.
void ThumbList::refresh() {
  if (!pictures_ || !setup_.view) return;
  const float viewHeight = setup_.view->viewHeight();
  const ThumbGrid::Range range = setup_.grid.visibleSlots(setup_.view->scroll(), viewHeight,
                                                         shownCount(), viewHeight * kMarginShare);

  // Indexed from the range's start: in [6, 15), slot 7 is held[1].
  std::vector<char> held(static_cast<std::size_t>(range.count()), 0);
  for (Item& item : items_) {
    if (item.picture < 0) continue;
    const int slot = slotOf_[item.picture];
    // An item whose node is gone is freed too, and its cell counts as empty and gets another item
    // below.
    if (slot < 0 || !range.contains(slot) || !item.node)
      release(item);
    else
      held[static_cast<std::size_t>(slot - range.first)] = 1;
  }
  bool changed = false;
  int loadTurn = 0;
  for (int slot = range.first; slot < range.last; ++slot) {
    if (held[static_cast<std::size_t>(slot - range.first)]) continue;
    Item* item = freeItem();
    // The remaining cells stay empty, and the next refresh tries again.
    if (!item) break;
    bind(*item, shown_[static_cast<std::size_t>(slot)], loadTurn++);
    changed = true;
  }
  // On most frames nothing has moved, and the sorting and placing below are skipped.
  if (!changed && !cellsChanged_) return;
  cellsChanged_ = false;
  // Siblings in list order, so a dump (and a scenario's first match) reads like the screen.
  std::vector<Item*> inOrder;
  for (Item& item : items_) {
    if (item.picture >= 0) inOrder.push_back(&item);
  }
  std::sort(inOrder.begin(), inOrder.end(), [this](const Item* a, const Item* b) {
    return slotOf_[a->picture] < slotOf_[b->picture];
  });
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    eng::Node* n = inOrder[i]->node.get();
    n->setAnchoredPosition(setup_.grid.slotCentre(slotOf_[inOrder[i]->picture]));
    n->setSiblingIndex(static_cast<int>(i));
  }
}

// The pointer holds only until the next call, since adding to items_ may move its elements;
// refresh() therefore binds each item before asking for another.
ThumbList::Item* ThumbList::freeItem() {
  for (Item& item : items_) {
    if (item.picture < 0 && item.node) return &item;
  }
  if (!setup_.content) return nullptr;
  eng::Node* n = eng::instantiateTemplate(setup_.itemTemplate, setup_.content);
  if (!n) return nullptr;  // the loader has said why
  n->setAnchors(kItemAnchor, kItemAnchor);
  items_.push_back({n, -1});
  return &items_.back();
}

// A reused item still carries its last picture's state, so everything that differs between
// pictures is set here, the badge in both directions.
void ThumbList::bind(Item& item, int picture, int loadTurn) {
  eng::Node* n = item.node.get();
  const BookEntry& p = (*pictures_)[static_cast<std::size_t>(picture)];
  item.picture = picture;
  n->setName(p.file);
  n->setActive(true);
  if (auto* button = n->getComponent<ListItemButton>()) {
    button->args = std::to_string(p.index);
    button->target = setup_.target;
    // A pulse cut short when the item left the view must not finish for its next picture.
    button->pulsing = false;
    n->setLocalScale(button->restScale);
  }
  if (eng::Node* image = n->find("Image")) {
    // Otherwise the former picture's thumbnail would stay visible until the new one has had its
    // turn to load.
    if (auto* raw = image->getComponent<eng::RawImage>()) raw->clearPicture();
    if (auto* loader = image->getComponent<DelayedPictureLoad>()) {
      loader->setEnabled(true);
      loader->arm(loadTurn, p.file, kLoadInterval);
    }
  }
  if (eng::Node* title = n->find("txtTitle")) {
    if (auto* t = title->getComponent<eng::Text>()) t->setText(p.title());  // made only for the cards shown
  }
  if (eng::Node* badge = n->find("imgNew")) badge->setActive(p.isNew);
}

void ThumbList::release(Item& item) {
  // Cleared before the node is looked at, so an item without a node is marked free as well;
  // freeItem() then passes over it.
  item.picture = -1;
  eng::Node* n = item.node.get();
  if (!n) return;
  n->setActive(false);
  n->setName(kFreeItemName);
  if (eng::Node* image = n->find("Image")) {
    if (auto* raw = image->getComponent<eng::RawImage>()) raw->clearPicture();
    if (auto* loader = image->getComponent<DelayedPictureLoad>()) loader->setEnabled(false);
  }
}
