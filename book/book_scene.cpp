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

void BookScene::describe(eng::Schema<BookScene>& s) {
  describeCommon(s);
  s.field("lstPanel", &BookScene::lstPanel)
      .field("lstViewPort", &BookScene::lstViewPort)
      .field("lstParent", &BookScene::lstParent)
      .field("prehabListItem", &BookScene::prehabListItem)
      .field("imgNoPictureText", &BookScene::imgNoPictureText)
      .field("panelSort", &BookScene::panelSort)
      .field("sortItems", &BookScene::sortItems)
      .field("sortItemArrow", &BookScene::sortItemArrow)
      .field("panelDetail", &BookScene::panelDetail)
      .field("imgDetail", &BookScene::imgDetail)
      .field("txtTitle1", &BookScene::txtTitle1)
      .field("txtTitle2", &BookScene::txtTitle2)
      .field("txtTitle3", &BookScene::txtTitle3)
      .field("txtTimeDetail", &BookScene::txtTimeDetail)
      .field("btnResearch", &BookScene::btnResearch)
      .field("panelDelete", &BookScene::panelDelete)
      .field("csSummary", &BookScene::csSummary)
      .field("newOpenSound", &BookScene::newOpenSound)
      .field("listColumns", &BookScene::listColumns)
      .field("listCell", &BookScene::listCell)
      .field("panelCollection", &BookScene::panelCollection)
      .field("collectionViewPort", &BookScene::collectionViewPort)
      .field("collectionParent", &BookScene::collectionParent)
      .field("prehabCollectionSlot", &BookScene::prehabCollectionSlot)
      .field("prehabCollectionHeader", &BookScene::prehabCollectionHeader)
      .field("collectionColumns", &BookScene::collectionColumns)
      .field("collectionCell", &BookScene::collectionCell)
      .field("collectionHeaderHeight", &BookScene::collectionHeaderHeight)
      .field("collectionLookSize", &BookScene::collectionLookSize)
      .field("notYetSound", &BookScene::notYetSound)
      .field("btnKeepPhoto", &BookScene::btnKeepPhoto)
      .field("keepFlash", &BookScene::keepFlash)
      .field("keepCross", &BookScene::keepCross)
      .field("keepSound", &BookScene::keepSound);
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
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

void BookScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kBook});
  if (lstViewPort) {
    lstViewPortOffesetMinY = lstViewPort->offsetMin().y;
    scroll_ = lstViewPort->getComponent<eng::ScrollView>();
  }
  layOutList();
  if (csSummary) csSummary->Init(scrInfo);

  sortNo = Category::kAll;
  if (sortItemArrow) {
    sortItemArrowPos = sortItemArrow->anchoredPosition();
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
  layout.columns = std::max(1, collectionColumns);
  layout.cell = collectionCell;
  layout.headerHeight = collectionHeaderHeight;
  collection_.setup({.content = collectionParent,
                     .view = collectionScroll_,
                     .slotTemplate = prehabCollectionSlot,
                     .headerTemplate = prehabCollectionHeader,
                     .target = node(),
                     .info = &scrInfo,
                     .lookSize = collectionLookSize,
                     .layout = layout});
  if (csSummary) csSummary->enableCollection(node());

  ThumbGrid grid;
  grid.columns = std::max(1, listColumns);
  grid.cell = listCell;
  list_.setup({.content = lstParent,
               .view = scroll_,
               .itemTemplate = prehabListItem,
               .target = node(),
               .grid = grid});
  // The game's badge goes off, the pictures since the previous opening are new, and only then
  // does this opening become the previous one.
  BookBadge::setStatus(false);
  PictureStore::restoreMissingThumbnails();  // a photograph whose save was cut short still shows
  worklst = BookList::make(BookBadge::lastOpened());
  BookBadge::markOpened();
  makeThumList();
}

void BookScene::layOutList() {
  if (lstViewPort) {
    lstViewPort->setOffsetMin({0, lstViewPortOffesetMinY + scrInfo.AdSize2Per});
    lstViewPort->setOffsetMax({0, 0});
  }
  if (lstPanel && panelBody) {
    const eng::Vec2 body = panelBody->rectSize();
    lstPanel->setRectSize({body.x, lstPanel->anchoredPosition().y + body.y / 2});
  }
}

void BookScene::onBannerChanged() {
  SceneController::onBannerChanged();
  layOutList();
}

void BookScene::update() {
  if (!controllerUpdate()) return;
  if (researchbtnDispTime > 0) {
    researchbtnDispTime -= eng::gameTime().deltaTime;
    if (researchbtnDispTime <= 0) setActive(btnResearch, true);
  }
  list_.refresh();
  collection_.refresh(eng::gameTime().deltaTime);
}

bool BookScene::isShown(const BookEntry& p, int sortNo) {
  return p.shown && !p.erased && sortNo >= 0 && sortNo < Category::kCount &&
         p.inCategory[static_cast<std::size_t>(sortNo)];
}

void BookScene::makeThumList() {
  list_.clear();
  std::stable_sort(
      worklst.begin(), worklst.end(),
      [](const BookEntry& a, const BookEntry& b) { return a.date > b.date; });
  makeThumList2();
}

void BookScene::makeThumList2() {
  std::vector<int> shown;
  for (std::size_t i = 0; i < worklst.size(); ++i) {
    if (isShown(worklst[i], sortNo)) shown.push_back(static_cast<int>(i));
  }
  const bool none = shown.empty();
  list_.show(worklst, std::move(shown));
  setActive(imgNoPictureText, none);
}

void BookScene::placeArrow() {
  if (!sortItemArrow || sortNo >= static_cast<int>(sortItems.size()) || !sortItems[sortNo]) return;
  sortItemArrow->setParent(sortItems[sortNo], false);
  const bool longEntry = sortNo == Category::kFloating || sortNo == Category::kConstellation;
  sortItemArrow->setAnchoredPosition(!Language::isJapanese() && longEntry ? sortItemArrowPos2
                                                                              : sortItemArrowPos);
}

void BookScene::PushSort() {
  placeArrow();
  setActive(panelSort, true);
}

void BookScene::PushSortWinClose() { setActive(panelSort, false); }

void BookScene::PushSortItem(std::string_view arg) {
  const int no = Parse::numberOr(arg, Category::kAll);
  if (no < 0 || no >= Category::kCount) return;  // no such category: nothing changes
  const bool isNewFilter = no != sortNo;
  sortNo = no;
  placeArrow();
  makeThumList2();
  // Another category is another list: it opens at its top, not at the old list's offset.
  if (isNewFilter && scroll_) scroll_->setScroll(0);
}

std::string BookScene::dateLine(const PictureDate& dt, bool japanese) {
  char buf[64];
  if (japanese)
    std::snprintf(buf, sizeof buf, "さつえい：%04d/%02d/%02d", dt.year, dt.month, dt.day);
  else
    std::snprintf(buf, sizeof buf, "shooting date:%02d/%02d/%04d", dt.month, dt.day, dt.year);
  return buf;
}

void BookScene::setCaption(eng::Text* text, const std::string& marked) {
  if (!text) return;
  // Off and on again, so the reading aids are rebuilt from the new marked text.
  const bool wasActive = text->node()->activeSelf();
  text->node()->setActive(false);
  text->setText(marked);
  text->node()->setActive(wasActive);
}

void BookScene::PushItem(std::string_view arg) {
  if (scroll_ && scroll_->pressStoppedCoasting()) return;  // that touch only stopped the list
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int sno = Parse::numberOr(arg, kNotANumber);
  if (sno == kNotANumber) return;
  auto found =
      std::find_if(worklst.begin(), worklst.end(), [sno](const auto& p) { return p.index == sno; });
  if (found == worklst.end()) {
    selectNo = -1;
    return;
  }
  selectNo = static_cast<int>(found - worklst.begin());
  const BookEntry& p = *found;
  if (imgDetail) {
    imgDetail->clearPicture();
    PictureStore::showFile(imgDetail, PictureStore::fullPath(p.file));
  }
  setCaption(txtTitle1, p.captionLines[0]);
  setCaption(txtTitle2, p.captionLines[1]);
  setCaption(txtTitle3, p.captionLines[2]);
  if (txtTimeDetail) txtTimeDetail->setText(dateLine(p.date, Language::isJapanese()));
  setActive(btnResearch, false);
  researchbtnDispTime = kResearchButtonDelay;
  if (csSummary) csSummary->forceActive(false);
  setActive(panelDetail, true);
  if (p.isNew && snd) snd->PlaySoundSE2(newOpenSound);
}

void BookScene::PushResearch() {
  if (selectNo < 0 || selectNo >= static_cast<int>(worklst.size())) return;
  const BookEntry& p = worklst[static_cast<std::size_t>(selectNo)];
  if (p.subjects.empty()) return;
  ResearchRequest::set(p.subjects.front().x, p.subjects.front().y);
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kGame);
}

void BookScene::PushErase() { setActive(panelDelete, true); }

void BookScene::PushErase2() {
  // An erased photograph cannot come back: a grown-up answers the gate first. A wrong answer
  // leaves the picture open in the detail window.
  setActive(panelDelete, false);
  const int chosen = selectNo;
  ParentalGate::guard([this, chosen] { eraseChosen(chosen); });
}

void BookScene::eraseChosen(int chosen) {
  if (chosen != selectNo) return;  // the window moved on while the gate was open
  if (chosen >= 0 && chosen < static_cast<int>(worklst.size())) {
    BookEntry& p = worklst[static_cast<std::size_t>(chosen)];
    PictureStore::remove(p.file);
    p.erased = true;
    makeThumList2();
    reopenCollection();
  }
  setActive(panelDetail, false);
  if (imgDetail) imgDetail->clearPicture();
  if (csSummary) csSummary->forceActive(!collection_.isOpen());
}

void BookScene::PushBackDeleteWinClose() { setActive(panelDelete, false); }

void BookScene::PushBack2() {
  setActive(panelDetail, false);
  if (imgDetail) imgDetail->clearPicture();
  if (csSummary) csSummary->forceActive(!collection_.isOpen());
}

void BookScene::PushBack() {
  if (ParentalGate* gate = ParentalGate::find(); gate && gate->isOpen())
    gate->close();
  else if (isOpen(panelDelete))
    PushBackDeleteWinClose();
  else if (isOpen(panelDetail))
    PushBack2();
  else if (collection_.isOpen())
    PushCollectionClose();
  else
    isUpdateDisable = SceneFlow::loadNowUnremembered(SceneNames::kLoading);
}

void BookScene::PushSummary() {
  if (!csSummary) return;
  csSummary->summaryDisp = !csSummary->summaryDisp;
  csSummary->setting();
}

void BookScene::PushCollection(std::string_view arg) {
  const int category = arg.empty() ? Category::kAll : Parse::numberOr(arg, -1);
  if (category < Category::kAll || category >= Category::kCount) return;
  collectionCategory_ = category;
  if (csSummary) {
    csSummary->summaryDisp = false;
    csSummary->setting();
    csSummary->forceActive(false);
  }
  setActive(panelCollection, true);
  collection_.open(worklst, category);
}

void BookScene::PushCollectionClose() {
  collection_.close();
  setActive(panelCollection, false);
  if (csSummary) csSummary->forceActive(true);
}

void BookScene::reopenCollection() {
  if (!collection_.isOpen()) return;
  const float scroll = collectionScroll_ ? collectionScroll_->scroll() : 0;
  collection_.open(worklst, collectionCategory_);
  if (collectionScroll_) collectionScroll_->setScroll(scroll);
}

CollectionPage::Slot* BookScene::collectionSlot(std::string_view arg) {
  const std::size_t cut = arg.find('_');
  if (cut == std::string_view::npos) return nullptr;
  constexpr int kNotANumber = std::numeric_limits<int>::min();
  const int no = Parse::numberOr(arg.substr(0, cut), kNotANumber);
  const int no2 = Parse::numberOr(arg.substr(cut + 1), kNotANumber);
  if (no == kNotANumber || no2 == kNotANumber) return nullptr;
  return collection_.findSlot(no, no2);
}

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
  if (!slot || slot->picture < 0 || slot->picture >= static_cast<int>(worklst.size())) return;
  PushItem(std::to_string(worklst[static_cast<std::size_t>(slot->picture)].index));
}

void BookScene::PushKeepPhoto() {
  if (!keepPhotoSettings().enabled) return;
  const int chosen = selectNo;
  if (keepPhotoSettings().behindGate) ParentalGate::guard([this, chosen] { keepChosen(chosen); });
  else keepChosen(chosen);
}

void BookScene::keepChosen(int chosen) {
  // The window may have moved on while the gate was open.
  if (chosen != selectNo || chosen < 0 || chosen >= static_cast<int>(worklst.size())) return;
  const BookEntry& p = worklst[static_cast<std::size_t>(chosen)];
  const bool kept =
      keepPhoto(p, keptPhotoFolder(keepPhotoSettings().picturesFolder)).has_value();
  // Off and on again, so a sign still fading starts over.
  eng::Node* sign = kept ? keepFlash : keepCross;
  setActive(sign, false);
  setActive(sign, true);
  if (kept && snd) snd->PlaySoundSE2(keepSound);
}
