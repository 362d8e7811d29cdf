// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/book_scene.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "base/language.h"
#include "base/parse.h"
#include "base/scene_names.h"
#include "book/keep_photo.h"
#include "book/research_summary.h"
#include "catalog/book_badge.h"
#include "catalog/book_list.h"
#include "catalog/catalog.h"
#include "catalog/object_queues.h"
#include "catalog/picture_date.h"
#include "catalog/picture_store.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frame/scene_flow.h"
#include "services/parental_gate.h"
#include "sound/sound_player.h"

// Binds the scene's data and button messages to this class by name. The quoted strings are
// independent of the C++ identifiers, so renaming a member without its string still compiles,
// while changing a string breaks whatever refers to it by that name.
void BookScene::describe(eng::Schema<BookScene>& s) {
  describeCommon(s);
  s.field("listPanel", &BookScene::listPanel)
      .field("listViewport", &BookScene::listViewport)
      .field("listContent", &BookScene::listContent)
      .field("listItemTemplate", &BookScene::listItemTemplate)
      .field("noPictureText", &BookScene::noPictureText)
      .field("filterPanel", &BookScene::filterPanel)
      .field("filterItems", &BookScene::filterItems)
      .field("filterMarker", &BookScene::filterMarker)
      .field("detailPanel", &BookScene::detailPanel)
      .field("detailImage", &BookScene::detailImage)
      .field("detailLine1", &BookScene::detailLine1)
      .field("detailLine2", &BookScene::detailLine2)
      .field("detailLine3", &BookScene::detailLine3)
      .field("detailDate", &BookScene::detailDate)
      .field("researchButton", &BookScene::researchButton)
      .field("eraseConfirm", &BookScene::eraseConfirm)
      .field("summary", &BookScene::summary)
      .field("newOpenSound", &BookScene::newOpenSound)
      .field("listColumns", &BookScene::listColumns)
      .field("listCell", &BookScene::listCell)
      .field("collectionPanel", &BookScene::collectionPanel)
      .field("collectionViewport", &BookScene::collectionViewport)
      .field("collectionContent", &BookScene::collectionContent)
      .field("collectionSlotTemplate", &BookScene::collectionSlotTemplate)
      .field("collectionHeaderTemplate", &BookScene::collectionHeaderTemplate)
      .field("collectionColumns", &BookScene::collectionColumns)
      .field("collectionCell", &BookScene::collectionCell)
      .field("collectionHeaderHeight", &BookScene::collectionHeaderHeight)
      .field("collectionLookSize", &BookScene::collectionLookSize)
      .field("notYetSound", &BookScene::notYetSound)
      .field("keepButton", &BookScene::keepButton)
      .field("keepFlash", &BookScene::keepFlash)
      .field("keepCheck", &BookScene::keepCheck)
      .field("keepCross", &BookScene::keepCross)
      .field("keptWhere", &BookScene::keptWhere)
      .field("keepSound", &BookScene::keepSound);
  // Handlers with and without a text argument are registered alike; those that take one receive it
  // as raw text and must parse and range-check it themselves.
  s.message("PushBack", &BookScene::PushBack)
      .message("PushSort", &BookScene::PushSort)
      .message("PushSortWinClose", &BookScene::PushSortWinClose)
      .message("PushSortItem", &BookScene::PushSortItem)
      .message("PushItem", &BookScene::PushItem)
      .message("PushBack2", &BookScene::PushBack2)
      .message("PushBackDeleteWinClose", &BookScene::PushBackDeleteWinClose)
      .message("PushErase", &BookScene::PushErase)
      .message("PushErase2", &BookScene::PushErase2)
      .message("PushResearch", &BookScene::PushResearch)
      .message("PushSummary", &BookScene::PushSummary)
      .message("PushCollection", &BookScene::PushCollection)
      .message("PushCollectionClose", &BookScene::PushCollectionClose)
      .message("PushCollectionSlotTouch", &BookScene::PushCollectionSlotTouch)
      .message("PushCollectionSlot", &BookScene::PushCollectionSlot)
      .message("PushKeepPhoto", &BookScene::PushKeepPhoto);
}
PLOMET_COMPONENT(BookScene);

namespace {
// Accepts null, so a scene that leaves out an optional node needs no check at each call.
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
// A missing node counts as closed. It reads the node's own flag, the one setActive changes.
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

// Order matters here: the viewport's original offset is read before the first layout changes it,
// both pages are set up before anything is shown in them, and the pictures are loaded last.
void BookScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kBook});
  if (listViewport) {
    // Saved before layOutList overwrites this same offset; every later layout starts from this
    // value.
    listViewportBottom = listViewport->offsetMin().y;
    scroll_ = listViewport->getComponent<eng::ScrollView>();
  }
  layOutList();
  if (summary) summary->Init(scrInfo);

  filterCategory = Category::kAll;
  if (filterMarker) {
    markerPosition = filterMarker->anchoredPosition();
    // The mirrored place, for long filter entries: a marker at x -120 moves to x 120 at the same
    // height.
    markerPositionWide = {-markerPosition.x, markerPosition.y};
  }
  setActive(filterPanel, false);
  setActive(detailPanel, false);
  setActive(eraseConfirm, false);
  setActive(collectionPanel, false);
  setActive(keepFlash, false);
  setActive(keepCheck, false);
  setActive(keepCross, false);
  if (keptWhere) setActive(keptWhere->node(), false);
  // The button is hidden when keeping is switched off; PushKeepPhoto checks the setting again for
  // itself.
  setActive(keepButton, keepPhotoSettings().enabled);
  if (collectionViewport) collectionScroll_ = collectionViewport->getComponent<eng::ScrollView>();
  CollectionLayout layout;
  // A column count of 0 or less in the scene data becomes 1, so the layout never gets an empty
  // row.
  layout.columns = std::max(1, collectionColumns);
  layout.cell = collectionCell;
  layout.headerHeight = collectionHeaderHeight;
  collection_.setup({.content = collectionContent,
                     .view = collectionScroll_,
                     .slotTemplate = collectionSlotTemplate,
                     .headerTemplate = collectionHeaderTemplate,
                     .target = node(),
                     .info = &scrInfo,
                     .lookSize = collectionLookSize,
                     .layout = layout});
  if (summary) summary->enableCollection(node());

  ThumbGrid grid;
  grid.columns = std::max(1, listColumns);
  grid.cell = listCell;
  list_.setup({.content = listContent,
               .view = scroll_,
               .itemTemplate = listItemTemplate,
               .target = node(),
               .grid = grid});
  // The game's badge goes off, the pictures since the previous opening are new, and only then
  // does this opening become the previous one.
  BookBadge::setStatus(false);
  pictures = BookList::make(BookBadge::lastOpened());
  BookBadge::markOpened();
  rebuildList();
}

// Fits the list to the current banner and body size. It may run any number of times, because the
// results come from the saved offset and the current sizes, not from the previous result.
void BookScene::layOutList() {
  if (listViewport) {
    // Adds the banner to the saved offset, not to the current one: with 20 saved and a banner of
    // 100 the bottom is 120 after each call, where adding to the current value would climb to 220.
    listViewport->setOffsetMin({0, listViewportBottom + scrInfo.AdSize2Per});
    listViewport->setOffsetMax({0, 0});
  }
  if (listPanel && panelBody) {
    const eng::Vec2 body = panelBody->rectSize();
    // Takes the body's full width. The height is the panel's y plus half the body: y 300 in a body
    // 1000 high gives 800, which is the distance down to the lower edge when y counts from the
    // body's middle.
    listPanel->setRectSize({body.x, listPanel->anchoredPosition().y + body.y / 2});
  }
}

// The base class goes first, so the layout reads the banner size as the base leaves it.
void BookScene::onBannerChanged() {
  SceneController::onBannerChanged();
  layOutList();
}

void BookScene::onScreenChanged() {
  SceneController::onScreenChanged();
  layOutList();
}

// When controllerUpdate returns false the whole frame is skipped, so the research button's delay
// stands still too.
void BookScene::update() {
  if (!controllerUpdate()) return;
  // PushItem starts this countdown. With 0.01 left and a frame of 0.016 the wait drops to -0.006,
  // the button appears, and later frames skip the block until another picture is opened.
  if (researchButtonWait > 0) {
    researchButtonWait -= eng::gameTime().deltaTime;
    if (researchButtonWait <= 0) setActive(researchButton, true);
  }
  list_.refresh();
  collection_.refresh(eng::gameTime().deltaTime);
}

// Erased entries stay in the pictures vector, so this test is what keeps them out of the list.
bool BookScene::isShown(const BookEntry& p, int category) {
  return p.shown && !p.erased && p.inCategory(category);
}

// Sorting changes positions in the vector, and the list, openPicture and the collection's slots
// all refer to pictures by position. The list is therefore emptied first, and a sort while a
// picture or the collection is open would make them point at other photographs.
void BookScene::rebuildList() {
  list_.clear();
  // Newest first; pictures of one second in name order. Unlike a stable sort, this needs no
  // copy of the list on the side, which a book of many pictures would feel.
  std::sort(pictures.begin(), pictures.end(), [](const BookEntry& a, const BookEntry& b) {
    // The index settles equal dates, so the order is the same on each run: of two pictures from
    // one second, index 3 comes before index 7.
    return a.date != b.date ? a.date > b.date : a.index < b.index;
  });
  showFilteredList();
}

// Hands the list positions in the vector, not copies of entries: with four pictures of which the
// second is erased, the unfiltered list gets 0, 2, 3.
void BookScene::showFilteredList() {
  std::vector<int> shown;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (isShown(pictures[i], filterCategory)) shown.push_back(static_cast<int>(i));
  }
  // Must be read before the vector is moved into the list, after which its content can't be relied
  // on.
  const bool none = shown.empty();
  list_.show(pictures, std::move(shown));
  setActive(noPictureText, none);
}

// Moves the marker onto the entry of the current category. Does nothing if the scene has no entry
// node for it.
void BookScene::placeMarker() {
  if (!filterMarker || filterCategory >= static_cast<int>(filterItems.size()) || !filterItems[filterCategory]) return;
  filterMarker->setParent(filterItems[filterCategory], false);
  // These two entries use the mirrored position, and just in languages whose text breaks at
  // spaces; otherwise the marker keeps its normal place.
  const bool longEntry = filterCategory == Category::kFloating || filterCategory == Category::kConstellation;
  filterMarker->setAnchoredPosition(Language::record().breaksAtSpaces && longEntry ? markerPositionWide
                                                                                  : markerPosition);
}

void BookScene::PushSort() {
  placeMarker();
  setActive(filterPanel, true);
}

void BookScene::PushSortWinClose() { setActive(filterPanel, false); }

// Text that is no number falls back to all pictures, while a number out of range is ignored. The
// filter window stays open, with the marker on the new choice.
void BookScene::PushSortItem(std::string_view arg) {
  const int category = Parse::numberOr(arg, Category::kAll);
  if (category < 0 || category >= Category::kCount) return;  // no such category: nothing changes
  // Compared before the assignment below; choosing the current category again keeps the scroll
  // offset.
  const bool isNewFilter = category != filterCategory;
  filterCategory = category;
  placeMarker();
  showFilteredList();
  // Another category is another list: it opens at its top, not at the old list's offset.
  if (isNewFilter && scroll_) scroll_->setScroll(0);
}

// The sentence is translated with its placeholder still in it, so each translation can put the
// date where its grammar needs it.
std::string BookScene::dateLine(const PictureDate& date) {
  return fillPlaceholder(Language::translate("shooting date:{date}"), "date",
                         date.formatDay(Language::record().dateFormat));
}

void BookScene::setCaption(eng::Text* text, const std::string& marked) {
  if (!text) return;
  // Off and on again, so the reading aids are rebuilt from the new marked text.
  const bool wasActive = text->node()->activeSelf();
  // The earlier state is restored at the end, so a hidden caption gets its text without becoming
  // visible.
  text->node()->setActive(false);
  text->setText(marked);
  text->node()->setActive(wasActive);
}

// The argument is the picture's own index, not its place in the vector. The place is looked up
// here and kept in openPicture for research, erase and keep.
void BookScene::PushItem(std::string_view arg) {
  if (scroll_ && scroll_->pressStoppedCoasting()) return;  // that touch only stopped the list
  // The lowest int marks unreadable text, so 0 and ordinary negative numbers still go through the
  // lookup.
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int index = Parse::numberOr(arg, kNotANumber);
  if (index == kNotANumber) return;
  auto found =
      std::find_if(pictures.begin(), pictures.end(), [index](const auto& p) { return p.index == index; });
  if (found == pictures.end()) {
    // With -1, the range checks in research, erase and keep reject the position.
    openPicture = -1;
    return;
  }
  openPicture = static_cast<int>(found - pictures.begin());
  const BookEntry& p = *found;
  if (detailImage) {
    // Without this, a load that sets no image would leave the previous photograph above the new
    // captions.
    detailImage->clearPicture();
    PictureStore::showFile(detailImage, PictureStore::fullPath(p.file));
  }
  const auto lines = p.captionLines();
  setCaption(detailLine1, lines[0]);
  setCaption(detailLine2, lines[1]);
  setCaption(detailLine3, lines[2]);
  if (detailDate) detailDate->setText(dateLine(p.date));
  // Hidden again for each picture, and the delay starts over, even if an earlier countdown was
  // still running.
  setActive(researchButton, false);
  researchButtonWait = kResearchButtonDelay;
  if (summary) summary->forceActive(false);
  setActive(detailPanel, true);
  if (p.isNew && snd) snd->PlaySoundSE2(newOpenSound);
}

// Goes to the game with the photograph's first subject as the research target; further subjects
// are not used, and a picture without subjects does nothing.
void BookScene::PushResearch() {
  if (isUpdateDisable) return;  // on its way out already
  if (openPicture < 0 || openPicture >= static_cast<int>(pictures.size())) return;
  const BookEntry& p = pictures[static_cast<std::size_t>(openPicture)];
  const std::vector<Vector2Int> subjects = p.subjects();
  if (subjects.empty()) return;
  // Stored before the fade starts, so the request is in place by the time the next scene runs.
  ResearchRequest::set(subjects.front().x, subjects.front().y);
  // Takes the result of the fade: if it returns false, the buttons keep working here.
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kGame);
}

void BookScene::PushErase() { setActive(eraseConfirm, true); }

void BookScene::PushErase2() {
  // An erased photograph cannot come back: a grown-up answers the gate first. A wrong answer
  // leaves the picture open in the detail window.
  setActive(eraseConfirm, false);
  // Copied now, because the gate may answer later; eraseChosen compares it with the picture open
  // at that moment.
  const int chosen = openPicture;
  ParentalGate::guard([this, chosen] { eraseChosen(chosen); });
}

// The entry is marked, not taken out of the vector, so positions held elsewhere stay valid. The
// list and an open collection are then refreshed.
void BookScene::eraseChosen(int chosen) {
  if (chosen != openPicture) return;  // the window moved on while the gate was open
  if (chosen >= 0 && chosen < static_cast<int>(pictures.size())) {
    BookEntry& p = pictures[static_cast<std::size_t>(chosen)];
    PictureStore::remove(p.file);
    p.erased = true;
    showFilteredList();
    reopenCollection();
  }
  setActive(detailPanel, false);
  if (detailImage) detailImage->clearPicture();
  // The summary returns unless the collection is open underneath, which keeps it hidden.
  if (summary) summary->forceActive(!collection_.isOpen());
}

void BookScene::PushBackDeleteWinClose() { setActive(eraseConfirm, false); }

void BookScene::PushBack2() {
  setActive(detailPanel, false);
  if (detailImage) detailImage->clearPicture();
  if (summary) summary->forceActive(!collection_.isOpen());
}

// Closes one layer for each press, topmost first. With the erase question over a picture opened
// from the collection, three presses close the question, the picture and the collection, and a
// fourth leaves the scene.
void BookScene::PushBack() {
  if (ParentalGate* gate = ParentalGate::find(); gate && gate->isOpen())
    gate->close();
  else if (isOpen(eraseConfirm))
    PushBackDeleteWinClose();
  else if (isOpen(detailPanel))
    PushBack2();
  else if (collection_.isOpen())
    PushCollectionClose();
  else if (!isUpdateDisable)  // not while on its way to the game already
    isUpdateDisable = SceneFlow::loadNowUnremembered(SceneNames::kLoading);
}

void BookScene::PushSummary() {
  if (!summary) return;
  summary->summaryDisp = !summary->summaryDisp;
  summary->setting();
}

// No argument means all categories. Unlike in PushSortItem, unreadable text becomes -1 and is
// rejected by the range check.
void BookScene::PushCollection(std::string_view arg) {
  const int category = arg.empty() ? Category::kAll : Parse::numberOr(arg, -1);
  if (category < Category::kAll || category >= Category::kCount) return;
  // Remembered so that reopenCollection can rebuild the same page after an erase.
  collectionCategory_ = category;
  if (summary) {
    summary->summaryDisp = false;
    summary->setting();
    summary->forceActive(false);
  }
  setActive(collectionPanel, true);
  collection_.open(pictures, category);
}

void BookScene::PushCollectionClose() {
  collection_.close();
  setActive(collectionPanel, false);
  if (summary) summary->forceActive(true);
}

// Rebuilds the open page so an erased photograph leaves its slot. The scroll offset is read before
// and set again after, so the page stays where the child left it.
void BookScene::reopenCollection() {
  if (!collection_.isOpen()) return;
  const float scroll = collectionScroll_ ? collectionScroll_->scroll() : 0;
  collection_.open(pictures, collectionCategory_);
  if (collectionScroll_) collectionScroll_->setScroll(scroll);
}

// Splits the argument at its first underscore: "12_3" looks up slot 12, 3. Text without an
// underscore, or with either half unreadable, gives null.
CollectionPage::Slot* BookScene::collectionSlot(std::string_view arg) {
  const std::size_t cut = arg.find('_');
  if (cut == std::string_view::npos) return nullptr;
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int no = Parse::numberOr(arg.substr(0, cut), kNotANumber);
  const int no2 = Parse::numberOr(arg.substr(cut + 1), kNotANumber);
  if (no == kNotANumber || no2 == kNotANumber) return nullptr;
  return collection_.findSlot(no, no2);
}

// Gives the feedback for the touch; opening the picture is left to PushCollectionSlot. A negative
// picture means the slot has no photograph yet, so it wiggles and plays its own sound.
void BookScene::PushCollectionSlotTouch(std::string_view arg) {
  CollectionPage::Slot* slot = collectionSlot(arg);
  if (!slot) return;
  if (slot->picture >= 0) {
    PushBtnSound();
  } else {
    collection_.wiggle(*slot);
    if (snd) snd->PlaySoundSE2(notYetSound);
  }
}

void BookScene::PushCollectionSlot(std::string_view arg) {
  const CollectionPage::Slot* slot = collectionSlot(arg);
  if (!slot || slot->picture < 0 || slot->picture >= static_cast<int>(pictures.size())) return;
  // The slot holds a position, PushItem expects an index: position 4 holding index 17 sends "17",
  // which is looked up back to position 4.
  PushItem(std::to_string(pictures[static_cast<std::size_t>(slot->picture)].index));
}

// Both ways end in keepChosen, at once or after the gate, with the position copied before the gate
// opens.
void BookScene::PushKeepPhoto() {
  if (!keepPhotoSettings().enabled) return;
  const int chosen = openPicture;
  if (keepPhotoSettings().behindGate) ParentalGate::guard([this, chosen] { keepChosen(chosen); });
  else keepChosen(chosen);
}

void BookScene::keepChosen(int chosen) {
  // The window may have moved on while the gate was open.
  if (chosen != openPicture || chosen < 0 || chosen >= static_cast<int>(pictures.size())) return;
  const BookEntry& p = pictures[static_cast<std::size_t>(chosen)];
  const std::filesystem::path folder = keptPhotoFolder(keepPhotoSettings().picturesFolder);
  const KeepResult result = keepPhoto(p, folder);
  // Off and on again, so a sign still fading starts over.
  auto show = [](eng::Node* sign) {
    setActive(sign, false);
    setActive(sign, true);
  };
  // A failure shows just the cross and returns before the flash, the check mark and the sound.
  if (result.outcome == KeepOutcome::failed) {
    show(keepCross);
    return;
  }
  // Kept now or before, it looks the same to the child: the flash and the check mark.
  show(keepFlash);
  show(keepCheck);
  if (snd) snd->PlaySoundSE2(keepSound);
  // A browser's download says itself where it went; a copy in a folder is named here.
  if (result.outcome == KeepOutcome::kept && keptWhere && !keepPhotoSettings().behindGate) {
    // The folder and its parent, as a file manager shows them: "Pictures/Plomet".
    keptWhere->setText((folder.parent_path().filename() / folder.filename()).generic_string());
    // Shown for a new copy but not for one kept earlier, and not when keeping is behind the gate.
    show(keptWhere->node());
  }
}
