// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/s06_book.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/android_info.h"
#include "book/keep_photo.h"
#include "book/summary_ctrl.h"
#include "services/parental_gate.h"
#include "catalog/app_define.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sound/main_sound.h"

// Runs the picture book screen over one vector, worklst, kept newest first. start fills it,
// makeThumList sorts it, and makeThumList2 passes the indices that match the filter to the
// thumbnail grid; the collection page is opened over the same vector. Taps arrive as text messages
// bound here by name, and PushItem turns one into selectNo, the index the research, erase and keep
// actions work on. Because the views and selectNo refer to pictures by index, erasing only marks
// an entry, and anything that reorders the vector must rebuild the views.
void s06Book::describe(eng::Schema<s06Book>& s) {
  describeCommon(s);
  s.field("lstPanel", &s06Book::lstPanel)
      .field("lstViewPort", &s06Book::lstViewPort)
      .field("lstParent", &s06Book::lstParent)
      .field("prehabListItem", &s06Book::prehabListItem)
      .field("imgNoPictureText", &s06Book::imgNoPictureText)
      .field("panelSort", &s06Book::panelSort)
      .field("sortItems", &s06Book::sortItems)
      .field("sortItemArrow", &s06Book::sortItemArrow)
      .field("panelDetail", &s06Book::panelDetail)
      .field("imgDetail", &s06Book::imgDetail)
      .field("txtTitle1", &s06Book::txtTitle1)
      .field("txtTitle2", &s06Book::txtTitle2)
      .field("txtTitle3", &s06Book::txtTitle3)
      .field("txtTimeDetail", &s06Book::txtTimeDetail)
      .field("btnResearch", &s06Book::btnResearch)
      .field("panelDelete", &s06Book::panelDelete)
      .field("csSummary", &s06Book::csSummary)
      .field("newOpenSound", &s06Book::newOpenSound)
      .field("listColumns", &s06Book::listColumns)
      .field("listCell", &s06Book::listCell)
      .field("panelCollection", &s06Book::panelCollection)
      .field("collectionViewPort", &s06Book::collectionViewPort)
      .field("collectionParent", &s06Book::collectionParent)
      .field("prehabCollectionSlot", &s06Book::prehabCollectionSlot)
      .field("prehabCollectionHeader", &s06Book::prehabCollectionHeader)
      .field("collectionColumns", &s06Book::collectionColumns)
      .field("collectionCell", &s06Book::collectionCell)
      .field("collectionHeaderHeight", &s06Book::collectionHeaderHeight)
      .field("collectionLookSize", &s06Book::collectionLookSize)
      .field("notYetSound", &s06Book::notYetSound)
      .field("btnKeepPhoto", &s06Book::btnKeepPhoto)
      .field("keepFlash", &s06Book::keepFlash)
      .field("keepCross", &s06Book::keepCross)
      .field("keepSound", &s06Book::keepSound);
  s.message("PushBack", &s06Book::PushBack)
      .message("PushSort", &s06Book::PushSort)
      .message("PushSortWinClose", &s06Book::PushSortWinClose)
      .message("PushSortItem", &s06Book::PushSortItem)
      .message("PushItem", &s06Book::PushItem)
      .message("PushBack2", &s06Book::PushBack2)
      .message("PushBackDeleteWinClose", &s06Book::PushBackDeleteWinClose)
      .message("PushErase", &s06Book::PushErase)
      .message("PushErase2", &s06Book::PushErase2)
      .message("PushResearch", &s06Book::PushResearch)
      .message("PushSummary", &s06Book::PushSummary)
      .message("PushCollection", &s06Book::PushCollection)
      .message("PushCollectionClose", &s06Book::PushCollectionClose)
      .message("PushCollectionSlotTouch", &s06Book::PushCollectionSlotTouch)
      .message("PushCollectionSlot", &s06Book::PushCollectionSlot)
      .message("PushKeepPhoto", &s06Book::PushKeepPhoto);
}
PLOMET_COMPONENT(s06Book);

namespace {
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

void s06Book::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Book});
  if (lstViewPort) {
    // The bottom offset set in the scene is saved before layOutList first overwrites it. Each
    // later layout starts from this value, so repeated banner changes do not add up.
    lstViewPortOffesetMinY = lstViewPort->offsetMin().y;
    scroll_ = lstViewPort->getComponent<eng::ScrollView>();
  }
  layOutList();
  if (csSummary) csSummary->Init(scrInfo);

  sortNo = AppDefine::_OF0_ALL;
  if (sortItemArrow) {
    sortItemArrowPos = sortItemArrow->anchoredPosition();
    // The second place is the first mirrored in x: (-80, 20) gives (80, 20).
    sortItemArrowPos2 = {-sortItemArrowPos.x, sortItemArrowPos.y};
  }
  setActive(panelSort, false);
  setActive(panelDetail, false);
  setActive(panelDelete, false);
  setActive(panelCollection, false);
  setActive(keepFlash, false);
  setActive(keepCross, false);
  setActive(btnKeepPhoto, keepPhotoSettings().enabled);
  if (collectionViewPort) collectionScroll_ = collectionViewPort->getComponent<eng::ScrollView>();
  CollectionLayout layout;
  // At least one column, so a zero or negative value from the scene never reaches the layout.
  layout.columns = std::max(1, collectionColumns);
  layout.cell = collectionCell;
  layout.headerHeight = collectionHeaderHeight;
  // The setup takes the scroll view pointer by value, so collectionScroll_ has to be looked up
  // before this point.
  collection_.setup({.content = collectionParent,
                     .view = collectionScroll_,
                     .slotTemplate = prehabCollectionSlot,
                     .headerTemplate = prehabCollectionHeader,
                     .target = node(),
                     .info = &scrInfo,
                     .lookSize = collectionLookSize,
                     .layout = layout});
  if (csSummary) csSummary->enableCollection(node());

  ThumGrid grid;
  grid.columns = std::max(1, listColumns);
  grid.cell = listCell;
  list_.setup({.content = lstParent,
               .view = scroll_,
               .itemTemplate = prehabListItem,
               .target = node(),
               .grid = grid});
  // The game's badge goes off, the pictures since the previous opening are new, and only then
  // does this opening become the previous one.
  AppFile::setDicNewDisp_Status(false);
  AppFile::restoreMissingThumbnails();  // a photograph whose save was cut short still shows
  worklst = AppFile::makeList(AppFile::getDicOpenDate());
  AppFile::setDicOpenDate();
  makeThumList();
}

void s06Book::layOutList() {
  if (lstViewPort) {
    // The bottom edge is lifted by the banner's height: a saved offset of 20 and a banner of 100
    // give 120.
    lstViewPort->setOffsetMin({0, lstViewPortOffesetMinY + scrInfo.AdSize2Per});
    lstViewPort->setOffsetMax({0, 0});
  }
  if (lstPanel && panelBody) {
    const eng::Vec2 body = panelBody->rectSize();
    // The height reaches from the panel's y down to the body's lower edge, with y counted from the
    // body's middle: y 300 in a body 1000 high gives 800.
    lstPanel->setRectSize({body.x, lstPanel->anchoredPosition().y + body.y / 2});
  }
}

void s06Book::onBannerChanged() {
  // The base class goes first, because layOutList reads the body's size and must see the new one.
  SceneController::onBannerChanged();
  layOutList();
}

void s06Book::update() {
  // While the base class returns false, the button's countdown, the grid and the collection page
  // all stand still.
  if (!controllerUpdate()) return;
  // The countdown acts once: when it reaches zero or less the button appears, and this block is
  // skipped until PushItem sets the time again.
  if (researchbtnDispTime > 0) {
    researchbtnDispTime -= eng::gameTime().deltaTime;
    if (researchbtnDispTime <= 0) setActive(btnResearch, true);
  }
  list_.refresh();
  collection_.refresh(eng::gameTime().deltaTime);
}

bool s06Book::isShown(const AppFile::dataFileInfo& p, int sortNo) {
  // The range tests stand before the array access, so a number outside the categories gives false
  // instead of reading past the filter flags.
  return p.isDisp && !p.isErase && sortNo >= 0 && sortNo < AppDefine::_ObjectFilterMax &&
         p.filter[static_cast<std::size_t>(sortNo)];
}

void s06Book::makeThumList() {
  // The grid was given indices into worklst, and the sort changes what they point to, so it is
  // emptied first.
  list_.clear();
  // The sort is stable, so pictures with equal dates keep the order they had.
  std::stable_sort(
      worklst.begin(), worklst.end(),
      [](const AppFile::dataFileInfo& a, const AppFile::dataFileInfo& b) { return a.dt > b.dt; });
  makeThumList2();
}

void s06Book::makeThumList2() {
  // Holds positions in worklst, not copies. Of five pictures where 1 is erased and 3 fails the
  // filter, it receives 0, 2 and 4.
  std::vector<int> shown;
  for (std::size_t i = 0; i < worklst.size(); ++i) {
    if (isShown(worklst[i], sortNo)) shown.push_back(static_cast<int>(i));
  }
  // Must be read before the move below, after which the contents of shown are unspecified.
  const bool none = shown.empty();
  list_.show(worklst, std::move(shown));
  setActive(imgNoPictureText, none);
}

void s06Book::placeArrow() {
  // There may be fewer entries than categories, or an empty one among them; the marker then stays
  // where it is. Only the upper bound is tested here, as PushSortItem turns away negative numbers.
  if (!sortItemArrow || sortNo >= static_cast<int>(sortItems.size()) || !sortItems[sortNo]) return;
  // The marker becomes a child of the chosen entry, so the position set below is relative to that
  // entry.
  sortItemArrow->setParent(sortItems[sortNo], false);
  const bool longEntry = sortNo == AppDefine::_OF3_FLOAT || sortNo == AppDefine::_OF5_ZODIAC;
  sortItemArrow->setAnchoredPosition(!AndroidInfo::isJapanLang() && longEntry ? sortItemArrowPos2
                                                                              : sortItemArrowPos);
}

void s06Book::PushSort() {
  placeArrow();
  setActive(panelSort, true);
}

void s06Book::PushSortWinClose() { setActive(panelSort, false); }

void s06Book::PushSortItem(std::string_view arg) {
  // Text that is not a number falls back to the category for all pictures, while a number out of
  // range is refused below.
  const int no = AndroidInfo::tryParse(arg, AppDefine::_OF0_ALL);
  if (no < 0 || no >= AppDefine::_ObjectFilterMax) return;  // no such category: nothing changes
  // Compared before sortNo is overwritten. Choosing the current category again rebuilds the list
  // but keeps its scroll position.
  const bool isNewFilter = no != sortNo;
  sortNo = no;
  placeArrow();
  makeThumList2();
  // Another category is another list: it opens at its top, not at the old list's offset.
  if (isNewFilter && scroll_) scroll_->setScroll(0);
}

std::string s06Book::dateLine(const PictureDate& dt, bool japanese) {
  char buf[64];
  // Japanese puts the year first, English the month: 24 December 2026 gives "shooting
  // date:12/24/2026" in English.
  if (japanese)
    std::snprintf(buf, sizeof buf, "さつえい：%04d/%02d/%02d", dt.year, dt.month, dt.day);
  else
    std::snprintf(buf, sizeof buf, "shooting date:%02d/%02d/%04d", dt.month, dt.day, dt.year);
  return buf;
}

void s06Book::setCaption(eng::Text* text, const std::string& marked) {
  if (!text) return;
  // Off and on again, so the reading aids are rebuilt from the new marked text.
  const bool wasActive = text->node()->activeSelf();
  text->node()->setActive(false);
  text->setText(marked);
  // The earlier state is restored rather than forced on, so a caption that was hidden stays
  // hidden.
  text->node()->setActive(wasActive);
}

void s06Book::PushItem(std::string_view arg) {
  if (scroll_ && scroll_->pressStoppedCoasting()) return;  // that touch only stopped the list
  // The smallest int marks unreadable text, so zero and ordinary negative numbers still go through
  // the lookup.
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int sno = AndroidInfo::tryParse(arg, kNotANumber);
  if (sno == kNotANumber) return;
  // The argument is the picture's own sno, not its place in the list, so the lookup does not
  // depend on the sort order or the filter.
  auto found =
      std::find_if(worklst.begin(), worklst.end(), [sno](const auto& p) { return p.sno == sno; });
  if (found == worklst.end()) {
    selectNo = -1;
    return;
  }
  selectNo = static_cast<int>(found - worklst.begin());
  const AppFile::dataFileInfo& p = *found;
  if (imgDetail) {
    imgDetail->clearPicture();
    AppFile::getImageToSpriteFpath(imgDetail, AppFile::getDataPath(p.file));
  }
  setCaption(txtTitle1, p.str[0]);
  setCaption(txtTitle2, p.str[1]);
  setCaption(txtTitle3, p.str[2]);
  if (txtTimeDetail) txtTimeDetail->setText(dateLine(p.dt, AndroidInfo::isJapanLang()));
  // Each opening hides the button and restarts the full delay, even if an earlier countdown was
  // still running; update shows it again.
  setActive(btnResearch, false);
  researchbtnDispTime = kResearchButtonDelay;
  if (csSummary) csSummary->forceActive(false);
  setActive(panelDetail, true);
  if (p.isNew && snd) snd->PlaySoundSE2(newOpenSound);
}

void s06Book::PushResearch() {
  if (selectNo < 0 || selectNo >= static_cast<int>(worklst.size())) return;
  const AppFile::dataFileInfo& p = worklst[static_cast<std::size_t>(selectNo)];
  // A picture without subjects has nothing to research, and front() below needs at least one.
  if (p.no_no2.empty()) return;
  // The subject is stored before the scene change, so that it is in place when the game scene
  // starts.
  AppDefine::setDicResearch(p.no_no2.front().x, p.no_no2.front().y);
  isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Game);
}

void s06Book::PushErase() { setActive(panelDelete, true); }

void s06Book::PushErase2() {
  // An erased photograph cannot come back: a grown-up answers the gate first. A wrong answer
  // leaves the picture open in the detail window.
  setActive(panelDelete, false);
  // The index is copied into the callback, since selectNo may have changed by the time the gate is
  // answered; eraseChosen compares the two.
  const int chosen = selectNo;
  ParentalGate::guard([this, chosen] { eraseChosen(chosen); });
}

void s06Book::eraseChosen(int chosen) {
  if (chosen != selectNo) return;  // the window moved on while the gate was open
  // The test above also passes when both are -1, so the range is still checked before the vector
  // is accessed.
  if (chosen >= 0 && chosen < static_cast<int>(worklst.size())) {
    AppFile::dataFileInfo& p = worklst[static_cast<std::size_t>(chosen)];
    AppFile::RemoveFile(p.file);
    // The entry stays in worklst and isShown leaves it out from now on. Removing it would shift
    // each later index, while marking keeps the order, so rebuilding the grid needs no new sort.
    p.isErase = true;
    makeThumList2();
    reopenCollection();
  }
  setActive(panelDetail, false);
  if (imgDetail) imgDetail->clearPicture();
  // The summary returns only when the detail window was opened from the grid; over an open
  // collection page it stays hidden, as PushCollection left it.
  if (csSummary) csSummary->forceActive(!collection_.isOpen());
}

void s06Book::PushBackDeleteWinClose() { setActive(panelDelete, false); }

void s06Book::PushBack2() {
  setActive(panelDetail, false);
  if (imgDetail) imgDetail->clearPicture();
  if (csSummary) csSummary->forceActive(!collection_.isOpen());
}

void s06Book::PushBack() {
  // The order of the tests is the stacking order, and one press closes one layer. With the delete
  // question over a picture opened from the collection page, three presses close them in turn and
  // the fourth leaves the book.
  if (ParentalGate* gate = ParentalGate::find(); gate && gate->isOpen())
    gate->close();
  else if (isOpen(panelDelete))
    PushBackDeleteWinClose();
  else if (isOpen(panelDetail))
    PushBack2();
  else if (collection_.isOpen())
    PushCollectionClose();
  else
    isUpdateDisable = AndroidInfo::goSceneNoSave(AppDefine::Scene_Loading);
}

void s06Book::PushSummary() {
  if (!csSummary) return;
  // The flag is flipped first, because setting() is what brings the summary in line with it.
  csSummary->summaryDisp = !csSummary->summaryDisp;
  csSummary->setting();
}

void s06Book::PushCollection(std::string_view arg) {
  // An empty argument means every category. Unreadable text becomes -1 and is refused by the range
  // test, unlike in PushSortItem, where it selects all.
  const int category = arg.empty() ? AppDefine::_OF0_ALL : AndroidInfo::tryParse(arg, -1);
  if (category < AppDefine::_OF0_ALL || category >= AppDefine::_ObjectFilterMax) return;
  // Remembered so that reopenCollection can lay out the same category after an erase.
  collectionCategory_ = category;
  if (csSummary) {
    // The summary is closed as well as hidden, so it is not still open when PushCollectionClose
    // shows it again.
    csSummary->summaryDisp = false;
    csSummary->setting();
    csSummary->forceActive(false);
  }
  setActive(panelCollection, true);
  collection_.open(worklst, category);
}

void s06Book::PushCollectionClose() {
  collection_.close();
  setActive(panelCollection, false);
  if (csSummary) csSummary->forceActive(true);
}

void s06Book::reopenCollection() {
  if (!collection_.isOpen()) return;
  // open() goes back to the top, so the offset is read before it and put back after, leaving the
  // reader at the same place.
  const float scroll = collectionScroll_ ? collectionScroll_->scroll() : 0;
  collection_.open(worklst, collectionCategory_);
  if (collectionScroll_) collectionScroll_->setScroll(scroll);
}

CollectionPage::Slot* s06Book::collectionSlot(std::string_view arg) {
  // "3_12" gives the pair 3 and 12. Text without an underscore, or with a part that is not a
  // number, gives null, and so does a pair that is not on the page.
  const std::size_t cut = arg.find('_');
  if (cut == std::string_view::npos) return nullptr;
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int no = AndroidInfo::tryParse(arg.substr(0, cut), kNotANumber);
  const int no2 = AndroidInfo::tryParse(arg.substr(cut + 1), kNotANumber);
  if (no == kNotANumber || no2 == kNotANumber) return nullptr;
  return collection_.findSlot(no, no2);
}

void s06Book::PushCollectionSlotTouch(std::string_view arg) {
  CollectionPage::Slot* slot = collectionSlot(arg);
  if (!slot) return;
  // A picture index of 0 or more means found; -1 means still to be found.
  if (slot->picture >= 0) {
    PushBtnSound();
  } else {
    collection_.wiggle(*slot);
    if (snd) snd->PlaySoundSE2(notYetSound);
  }
}

void s06Book::PushCollectionSlot(std::string_view arg) {
  const CollectionPage::Slot* slot = collectionSlot(arg);
  if (!slot || slot->picture < 0 || slot->picture >= static_cast<int>(worklst.size())) return;
  // The slot's index is turned into the picture's sno and sent through PushItem, so both ways of
  // opening share one path: index 4 holding sno 17 sends "17".
  PushItem(std::to_string(worklst[static_cast<std::size_t>(slot->picture)].sno));
}

void s06Book::PushKeepPhoto() {
  // The setting is checked here as well as at start, where it only decides whether the button
  // shows.
  if (!keepPhotoSettings().enabled || selectNo < 0 || selectNo >= static_cast<int>(worklst.size()))
    return;
  const AppFile::dataFileInfo& p = worklst[static_cast<std::size_t>(selectNo)];
  // Any failure, an unknown folder included, comes back as an empty optional and leads to the
  // cross instead of the flash.
  const bool kept =
      keepPhoto(p, keptPhotoFolder(keepPhotoSettings().picturesFolder)).has_value();
  // Off and on again, so a sign still fading starts over.
  eng::Node* sign = kept ? keepFlash : keepCross;
  setActive(sign, false);
  setActive(sign, true);
  // The sound goes with the flash only; a failed copy shows its cross in silence.
  if (kept && snd) snd->PlaySoundSE2(keepSound);
}
