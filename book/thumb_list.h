// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's scrolling list of pictures, kept virtual: only the cells in or near the view hold
// an item node (made from the list item template, reused as cells come and go), and only
// those items hold a thumbnail. Items coming into view load their thumbnails one after the
// other; items leaving it give theirs back. Each held item is named after its picture's file,
// so a dump shows which pictures are on screen; a free item carries the template's name.

#include <vector>

#include "book/thumb_grid.h"
#include "catalog/book_list.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"

namespace eng {
class ScrollView;
}

class ThumbList {
 public:
  /// Name of an item that holds no picture.
  static constexpr const char* kFreeItemName = "listItem";
  /// Rows made ready above and below the view, as a share of the view's height.
  static constexpr float kMarginShare = 0.5f;
  /// Seconds between the thumbnail loads of items that come into view together.
  static constexpr float kLoadInterval = 0.01f;

  struct Setup {
    eng::Node* content = nullptr;
    eng::ScrollView* view = nullptr;
    eng::TemplateRef itemTemplate;
    /// Receives the items' taps (PushItem with the picture's index).
    eng::Node* target = nullptr;
    ThumbGrid grid;
  };

  void setup(Setup s) { setup_ = std::move(s); }
  /// Forgets every item and picture (the nodes are destroyed) and scrolls to the top.
  void clear();
  /// Shows the pictures `shown` (indices into `pictures`, in list order). Items of pictures
  /// still shown keep their thumbnails; the scroll offset stays within the new ends. The list
  /// keeps pointing into `pictures` until clear().
  void show(const std::vector<BookEntry>& pictures, std::vector<int> shown);
  /// Binds items to the cells in view and frees the rest; call once per frame.
  void refresh();

  int shownCount() const { return static_cast<int>(shown_.size()); }
  /// Item nodes made so far (held or free).
  int itemCount() const { return static_cast<int>(items_.size()); }

 private:
  struct Item {
    eng::NodeHandle node;
    int picture = -1;  // index into the pictures, -1 when free
  };
  void release(Item& item);
  void bind(Item& item, int picture, int loadTurn);
  Item* freeItem();

  Setup setup_;
  const std::vector<BookEntry>* pictures_ = nullptr;
  std::vector<int> shown_;
  /// For each picture, its cell in the list, or -1 when it is not shown.
  std::vector<int> slotOf_;
  std::vector<Item> items_;
  /// Set when the shown pictures change, so the next refresh puts every held item in its cell.
  bool cellsChanged_ = false;
};
