// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection page of the picture book: every catalog entry as a slot, in catalog order and
// grouped by category, each group headed by its found / total count. A found entry shows the
// thumbnail of its newest photograph and its name; an entry still to be found shows its own
// look as a dark silhouette, so the shape gives a hint, and no name. Slots are nodes named
// "slot_<no>_<no2>"; only the slots in or near the view hold a thumbnail or a silhouette, which
// load one after the other as they come into view and are given back when they leave.

#include <string>
#include <vector>

#include "book/collection_layout.h"
#include "catalog/book_list.h"
#include "catalog/vector2_int.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"
#include "frame/screen_info.h"

namespace eng {
class ScrollView;
}
struct ScreenInfo;

class CollectionPage {
 public:
  /// Rows made ready above and below the view, as a share of the view's height.
  static constexpr float kMarginShare = 0.5f;
  /// Seconds between the thumbnail loads of slots that come into view together.
  static constexpr float kLoadInterval = 0.01f;
  /// A slot still to be found shakes its head when tapped: this long, this far.
  static constexpr float kWiggleSeconds = 0.45f;
  static constexpr float kWiggleDegrees = 9;
  static constexpr float kWiggleTurns = 3;
  /// The one dark colour of a silhouette.
  static constexpr eng::Color kSilhouette{0, 0, 0.02f, 0.9f};

  struct Setup {
    eng::Node* content = nullptr;
    eng::ScrollView* view = nullptr;
    eng::TemplateRef slotTemplate;
    eng::TemplateRef headerTemplate;
    /// Receives the slots' taps (PushCollectionSlotTouch, then PushCollectionSlot, "<no>_<no2>").
    eng::Node* target = nullptr;
    /// The scene's geometry record, handed to the looks the silhouettes are made of.
    ScreenInfo* info = nullptr;
    /// Side of the square a look or thumbnail fills in its slot.
    float lookSize = 140;
    CollectionLayout layout;
  };

  struct Slot {
    int no = 0;
    int no2 = 0;
    int category = 0;
    /// The newest picture showing the entry (index into the pictures), -1 while unfound.
    int picture = -1;
    eng::NodeHandle node;
    /// The silhouette while the slot is in view and unfound.
    eng::NodeHandle look;
    bool thumbLoaded = false;
    float wiggle = 0;  // seconds of wiggle left
  };

  void setup(Setup s) { setup_ = std::move(s); }
  /// Lays out the slots of `category` (1-6), or of all categories for 0, over `pictures`
  /// (newest first); the view starts at the top.
  void open(const std::vector<BookEntry>& pictures, int category);
  /// Destroys every slot and header.
  void close();
  bool isOpen() const { return open_; }
  /// Binds thumbnails and silhouettes to the slots in view, frees the rest, runs the wiggles.
  void refresh(float deltaTime);

  /// The slot of an entry, when it is on the page.
  Slot* findSlot(int no, int no2);
  /// Shakes an unfound slot; nothing for a found one.
  void wiggle(Slot& slot);
  /// (found, total) of each group on the page, in page order.
  std::vector<Vector2Int> counts() const;
  const std::vector<Slot>& slots() const { return slots_; }

  static std::string slotName(int no, int no2);
  /// How many of a picture's `subjects` count as found: all of them in Japanese; in English
  /// only the ones its caption names, as the research summary counts them.
  static std::size_t countedSubjects(std::size_t subjects);

 private:
  void makeHeader(int group, int category, Vector2Int count);
  void makeSlot(Slot& slot, int index);
  void showThumbnail(Slot& slot, int loadTurn);
  void showLook(Slot& slot);
  void release(Slot& slot);

  Setup setup_;
  const std::vector<BookEntry>* pictures_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<int> groupCategories_;
  bool open_ = false;
};
