// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/collection_page.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "base/language.h"
#include "catalog/book_list.h"
#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/catalog_index.h"
#include "catalog/vector2_int.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "widgets/list_item_button.h"
#include "widgets/small_components.h"

namespace {

/// Slots and headers sit in cells measured from the content's top centre.
constexpr eng::Vec2 kTopCentre{0.5f, 1};
// Names of the child nodes looked up in the slot template; a child that isn't found is skipped, so
// renaming one in the scene silently leaves that part out.
constexpr const char* kPhoto = "Photo";
constexpr const char* kLook = "Look";
constexpr const char* kName = "Name";
constexpr float kNameMargin = 12;
constexpr int kMinNameFont = 13;
/// Width of a Latin character as a share of the font size, on average.
constexpr float kLatinWidthShare = 0.55f;

/// A silhouette is only a shape: nothing of the object may run, sound or collide.
void makeSilhouette(eng::Node* n) {
  for (const auto& c : n->components()) {
    if (auto* g = dynamic_cast<eng::Graphic*>(c.get())) {
      // The graphic's own alpha is kept as a factor so soft parts stay soft: 0.5 becomes 0.9 * 0.5
      // = 0.45.
      const float alpha = g->color.a;
      g->color = CollectionPage::kSilhouette;
      g->color.a *= alpha;
      g->raycastTarget = false;
    } else {
      c->setEnabled(false);
    }
  }
  for (const auto& child : n->children()) makeSilhouette(child.get());
}

}  // namespace

std::string CollectionPage::slotName(int no, int no2) {
  return "slot_" + std::to_string(no) + "_" + std::to_string(no2);
}

std::size_t CollectionPage::countedSubjects(std::size_t subjects) {
  return Captions::namedCount(subjects);
}

// Keeps a pointer to `pictures` and stores indices into it, so the vector must outlive the open
// page, and a change to its order or size calls for opening again.
void CollectionPage::open(const std::vector<BookEntry>& pictures, int category) {
  close();
  pictures_ = &pictures;
  // The newest picture of each catalog place: the pictures come newest first.
  std::map<std::pair<int, int>, int> newest;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const BookEntry& p = pictures[i];
    if (p.erased || !p.shown) continue;
    const std::vector<Vector2Int> subjects = p.subjects();
    for (std::size_t k = 0; k < countedSubjects(subjects.size()); ++k) {
      // emplace leaves an existing key alone, so the first picture met wins: if pictures 0 and 4
      // both show an entry, its slot gets 0.
      if (const auto place = findCatalogPlace(subjects[k].x, subjects[k].y))
        newest.emplace(std::pair{place->category, place->slot}, static_cast<int>(i));
    }
  }
  std::vector<int> sizes;
  for (int c = Category::kAlien; c < Category::kCount; ++c) {
    if (category != Category::kAll && c != category) continue;
    // Categories start at 1 and catalog rows at 0, hence the shift.
    const auto& row = catalogRows[static_cast<std::size_t>(c - 1)];
    groupCategories_.push_back(c);
    sizes.push_back(static_cast<int>(row.size()));
    for (std::size_t k = 0; k < row.size(); ++k) {
      Slot s;
      s.no = row[k].no;
      s.no2 = row[k].no2;
      s.category = c;
      // The key is the category and the position within its row, the same pair that
      // findCatalogPlace gave above; no match leaves the slot unfound at -1.
      const auto found = newest.find({c, static_cast<int>(k)});
      s.picture = found == newest.end() ? -1 : found->second;
      slots_.push_back(s);
    }
  }
  // The layout numbers its slots group by group, in the order slots_ was just filled, so one index
  // serves both. counts(), makeHeader and makeSlot read this layout and must come after it.
  setup_.layout.build(sizes);
  if (eng::Node* content = setup_.content) {
    content->setSizeDelta({content->sizeDelta().x, setup_.layout.contentHeight()});
  }
  const std::vector<Vector2Int> found = counts();
  for (std::size_t g = 0; g < groupCategories_.size(); ++g)
    makeHeader(static_cast<int>(g), groupCategories_[g], found[g]);
  for (std::size_t i = 0; i < slots_.size(); ++i) makeSlot(slots_[i], static_cast<int>(i));
  // Set before the refresh below, which returns at once while the page is not open; the scroll is
  // reset first so that the top rows are the ones bound.
  open_ = true;
  if (setup_.view) setup_.view->setScroll(0);
  refresh(0);
}

void CollectionPage::close() {
  if (eng::Node* content = setup_.content) {
    for (const auto& child : content->children()) child->destroy();
  }
  slots_.clear();
  groupCategories_.clear();
  pictures_ = nullptr;
  open_ = false;
}

// Indexes slots_ through the layout's group ranges, so both must come from the same open().
std::vector<Vector2Int> CollectionPage::counts() const {
  std::vector<Vector2Int> out;
  for (const CollectionLayout::Group& g : setup_.layout.groups()) {
    int found = 0;
    for (int i = g.first; i < g.first + g.count; ++i) found += slots_[static_cast<std::size_t>(i)].picture >= 0;
    out.push_back({found, g.count});
  }
  return out;
}

void CollectionPage::makeHeader(int group, int category, Vector2Int count) {
  eng::Node* h = eng::instantiateTemplate(setup_.headerTemplate, setup_.content);
  if (!h) return;  // the loader has said why
  h->setName("group_" + std::to_string(category));
  h->setAnchors(kTopCentre, kTopCentre);
  h->setAnchoredPosition({0, setup_.layout.groups()[static_cast<std::size_t>(group)].headerY});
  // The header holds every category's icon; only its own shows.
  if (eng::Node* icon = h->find("Icon" + std::to_string(category))) icon->setActive(true);
  if (eng::Node* text = h->find("Count")) {
    if (auto* t = text->getComponent<eng::Text>())
      t->setText(std::to_string(count.x) + " / " + std::to_string(count.y));
  }
  if (eng::Node* fill = h->find("Track/Gage")) {
    // The fill's x offset is taken as the margin at both ends of the track. With a track of 300
    // and an offset of 5 the full bar is 290, and 3 found of 12 gives 72.5. An empty category
    // counts as a share of 0 instead of dividing by zero.
    const float full = fill->parent()->rectSize().x - 2 * fill->anchoredPosition().x;
    const float share = count.y > 0 ? static_cast<float>(count.x) / static_cast<float>(count.y) : 0;
    fill->setRectSize({full * share, fill->rectSize().y});
  }
}

// `index` is the slot's position in slots_, which is also its position in the layout.
void CollectionPage::makeSlot(Slot& slot, int index) {
  eng::Node* n = eng::instantiateTemplate(setup_.slotTemplate, setup_.content);
  if (!n) return;
  slot.node = n;
  n->setName(slotName(slot.no, slot.no2));
  n->setAnchors(kTopCentre, kTopCentre);
  n->setAnchoredPosition(setup_.layout.slotCentre(index));
  if (auto* button = n->getComponent<ListItemButton>()) {
    button->args = std::to_string(slot.no) + "_" + std::to_string(slot.no2);
    button->target = setup_.target;
  }
  if (eng::Node* photo = n->find(kPhoto)) photo->setActive(slot.picture >= 0);
  // An unfound slot ends here, so its name is never filled in or switched on.
  if (slot.picture < 0) return;
  if (eng::Node* name = n->find(kName)) {
    int no = slot.no, no2 = slot.no2, charCount = 0;
    std::string plain, marked;
    Catalog::objectName(no, no2, plain, marked, charCount);
    if (auto* t = name->getComponent<eng::Text>()) {
      t->setText(marked);
      // Names in a language that breaks anywhere (Japanese) stay on one line under their
      // reading aids, each character about one font size wide; names broken at spaces may take
      // two lines of characters about half as wide. Either shrinks to fit the card.
      const bool wordsBreakAtSpaces = Language::record().breaksAtSpaces;
      t->wrap = wordsBreakAtSpaces;
      // A count of zero would divide by zero below, so the template's font size stays.
      if (charCount > 0) {
        const float room = (name->rectSize().x - kNameMargin) * (wordsBreakAtSpaces ? 2.0f : 1.0f);
        const float perChar = wordsBreakAtSpaces ? kLatinWidthShare : 1.0f;
        // For a name 172 wide the room is 160 a line. Broken at spaces, 20 characters give 320 /
        // (20 * 0.55), so size 29; on one line, 8 characters give 160 / 8 = 20.
        const float fit = room / (static_cast<float>(charCount) * perChar);
        // The template's own size is the upper limit, so short names are never enlarged. That size
        // must be at least kMinNameFont, as std::clamp needs its bounds in order.
        t->fontSize = std::clamp(static_cast<int>(fit), kMinNameFont, t->fontSize);
      }
    }
    name->setActive(true);  // the reading aids are laid out as the name comes on
  }
}

// Meant to run repeatedly while the page is open: it compares each slot's place with the current
// scroll and binds or frees what has changed, so scrolling needs no events of its own.
void CollectionPage::refresh(float deltaTime) {
  if (!open_ || !setup_.view) return;
  const float viewHeight = setup_.view->viewHeight();
  const float scroll = setup_.view->scroll();
  // Counts just the thumbnails started in this call, so slots that come into view together get
  // turns 0, 1, 2 and load one after the other.
  int loadTurn = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.node) continue;
    if (!setup_.layout.slotInView(static_cast<int>(i), scroll, viewHeight, viewHeight * kMarginShare)) {
      release(s);
    } else if (s.picture >= 0) {
      if (!s.thumbLoaded) showThumbnail(s, loadTurn++);
    } else if (!s.look) {
      showLook(s);
    }
    if (s.wiggle > 0) {
      s.wiggle = std::max(0.0f, s.wiggle - deltaTime);
      // `done` runs from 0 to 1 while the swing fades. A quarter of the way through, sin(1.5 pi) =
      // -1 gives -9 * 0.75 = -6.75 degrees; at the end the angle is 0, so the card is left
      // upright.
      const float done = 1 - s.wiggle / kWiggleSeconds;
      const float angle = std::sin(done * kWiggleTurns * 2 * std::numbers::pi_v<float>) *
                          kWiggleDegrees * (1 - done);
      s.node.get()->setLocalEulerAngles({0, 0, angle});
    }
  }
}

// Needs a found slot, since slot.picture is used as an index unchecked.
void CollectionPage::showThumbnail(Slot& slot, int loadTurn) {
  eng::Node* photo = slot.node.get()->find(kPhoto);
  if (!photo || !pictures_) return;
  const BookEntry& p = (*pictures_)[static_cast<std::size_t>(slot.picture)];
  if (auto* loader = photo->getComponent<DelayedPictureLoad>()) {
    // release() switches the loader off, so a slot coming back into view has to switch it on
    // again.
    loader->setEnabled(true);
    loader->arm(loadTurn, p.file, kLoadInterval);
  }
  // Marks the load as asked for, not finished; it keeps refresh() from arming the loader again.
  slot.thumbLoaded = true;
}

void CollectionPage::showLook(Slot& slot) {
  eng::Node* holder = slot.node.get()->find(kLook);
  if (!holder) return;
  const std::string name = Spawner::templateName(slot.no);
  if (!eng::runtime().resources->hasTemplate(name)) return;  // no look to hint with
  eng::Node* made = eng::instantiateTemplate({name}, holder);
  if (!made) return;
  SpaceObject* object = made->getComponent<SpaceObject>();
  if (object) {
    object->setNumbers(slot.no, slot.no2);
    object->setUp(setup_.info, holder, {0, 0});
  }
  // Comes after the object is set up; parts added to the look later would not be darkened or
  // switched off.
  makeSilhouette(made);
  const eng::Vec2 size = made->rectSize();
  const float longest = std::max(size.x, size.y);
  // Scales by the longer side to keep the shape: a look of 280 by 200 with lookSize 140 gets 0.5
  // and ends as 140 by 100. A look without a size stays at scale 1.
  const float k = longest > 0 ? setup_.lookSize / longest : 1;
  made->setLocalScale({k, k, 1});
  slot.look = made;
}

// Does nothing for a slot that holds neither look nor thumbnail, so refresh() can call it each
// time for slots out of view.
void CollectionPage::release(Slot& slot) {
  if (slot.look) {
    slot.look.get()->destroy();
    slot.look = {};
  }
  if (slot.thumbLoaded) {
    if (eng::Node* photo = slot.node.get()->find(kPhoto)) {
      if (auto* raw = photo->getComponent<eng::RawImage>()) raw->clearPicture();
      // Switched off along with clearing the picture, as the load may still be waiting its turn.
      if (auto* loader = photo->getComponent<DelayedPictureLoad>()) loader->setEnabled(false);
    }
    slot.thumbLoaded = false;
  }
}

// The pointer leads into slots_, so it must not be kept across open() or close().
CollectionPage::Slot* CollectionPage::findSlot(int no, int no2) {
  for (Slot& s : slots_) {
    if (s.no == no && s.no2 == no2) return &s;
  }
  return nullptr;
}

void CollectionPage::wiggle(Slot& slot) {
  // Just starts the timer; refresh() does the turning. Another tap during a shake starts it over
  // at full swing.
  if (slot.picture < 0) slot.wiggle = kWiggleSeconds;
}
