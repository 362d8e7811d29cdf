// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture book: every photograph, newest first, as a scrolling grid of thumbnails with a
// title and a badge for pictures taken since the book was last opened. A filter window narrows
// the list to one category; tapping a picture opens it large with its three caption lines and
// its date, from where it can be erased or researched (a game that starts with its first
// subject). The research summary slides up from the bottom. Back closes the topmost window,
// and with none open returns at once, through the loading scene, to the scene that opened it.

#include <memory>
#include <string_view>
#include <vector>

#include "book/collection_page.h"
#include "book/thumb_list.h"
#include "catalog/book_list.h"
#include "catalog/catalog.h"
#include "catalog/picture_date.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/field_reader.h"
#include "frame/scene_controller.h"

namespace eng {
class RawImage;
class Text;
class ScrollView;
}  // namespace eng
class ResearchSummary;

class BookScene : public SceneController {
 public:
  /// Seconds the research button stays hidden after a picture opens, so a quick second tap
  /// on the picture does not start a game by accident.
  static constexpr float kResearchButtonDelay = 1.5f;

  eng::Node* lstPanel = nullptr;
  eng::Node* lstViewPort = nullptr;
  eng::Node* lstParent = nullptr;
  eng::TemplateRef prehabListItem;
  eng::Node* imgNoPictureText = nullptr;
  eng::Node* panelSort = nullptr;
  /// The filter entries, index = category.
  std::vector<eng::Node*> sortItems;
  eng::Node* sortItemArrow = nullptr;
  eng::Node* panelDetail = nullptr;
  eng::RawImage* imgDetail = nullptr;
  eng::Text* txtTitle1 = nullptr;
  eng::Text* txtTitle2 = nullptr;
  eng::Text* txtTitle3 = nullptr;
  eng::Text* txtTimeDetail = nullptr;
  eng::Node* btnResearch = nullptr;
  eng::Node* panelDelete = nullptr;
  ResearchSummary* csSummary = nullptr;
  std::shared_ptr<const eng::AudioClip> newOpenSound;
  /// The collection page: its window, its scrolling view and content, and what a slot and a
  /// group's header are made from.
  eng::Node* panelCollection = nullptr;
  eng::Node* collectionViewPort = nullptr;
  eng::Node* collectionParent = nullptr;
  eng::TemplateRef prehabCollectionSlot;
  eng::TemplateRef prehabCollectionHeader;
  int collectionColumns = 4;
  eng::Vec2 collectionCell{180, 250};
  float collectionHeaderHeight = 110;
  float collectionLookSize = 140;
  /// Played when a slot still to be found is tapped.
  std::shared_ptr<const eng::AudioClip> notYetSound;
  /// The detail window's keep button, its flash over the picture and its cross for a failure.
  eng::Node* btnKeepPhoto = nullptr;
  eng::Node* keepFlash = nullptr;
  eng::Node* keepCross = nullptr;
  std::shared_ptr<const eng::AudioClip> keepSound;
  /// The list's grid: columns and the cell each item stands in.
  int listColumns = 3;
  eng::Vec2 listCell{240, 300};

  // runtime
  /// The pictures, newest first.
  std::vector<BookEntry> worklst;
  int sortNo = 0;
  eng::Vec2 sortItemArrowPos;
  /// The marker's place for the English filters with longer entries: further right, at the
  /// entry's other top corner, so that it stands beside the icon there too.
  eng::Vec2 sortItemArrowPos2;
  float lstViewPortOffesetMinY = 0;
  /// Index in worklst of the picture in the detail window, -1 when none.
  int selectNo = -1;
  float researchbtnDispTime = 0;

  static void describe(eng::Schema<BookScene>& s);
  void start() override;
  void update() override;

  void PushBack() override;
  void PushSort();
  void PushSortWinClose();
  void PushSortItem(std::string_view arg);
  void PushItem(std::string_view arg);
  void PushBack2();
  void PushBackDeleteWinClose();
  void PushErase();
  void PushErase2();
  void PushResearch();
  void PushSummary();
  /// Opens the collection page of category 1-6, or of every category for an empty argument.
  void PushCollection(std::string_view arg);
  void PushCollectionClose();
  /// A slot's touch ("<no>_<no2>"): its sound at once, and a wiggle when still to be found.
  void PushCollectionSlotTouch(std::string_view arg);
  /// A slot's tap, once its pulse has played: a found entry opens its newest photograph.
  void PushCollectionSlot(std::string_view arg);
  /// Copies the photograph in the detail window into the family's pictures folder.
  void PushKeepPhoto();

  /// Rebuilds the list from worklst, newest first.
  void makeThumList();
  /// Shows the pictures of the current filter that are not erased.
  void makeThumList2();
  /// The detail window's date line of a picture in the current language.
  static std::string dateLine(const PictureDate& dt, bool japanese);
  /// Whether a picture belongs in the list under filter `sortNo`.
  static bool isShown(const BookEntry& p, int sortNo);

  const ThumbList& thumList() const { return list_; }
  const CollectionPage& collectionPage() const { return collection_; }

 protected:
  /// The banner's height changed: the body and the list are laid out again.
  void onBannerChanged() override;

 private:
  /// The list's place between the header and the banner; again whenever the banner changes.
  void layOutList();
  void placeArrow();
  static void setCaption(eng::Text* text, const std::string& marked);

  /// The collection slot of an argument "<no>_<no2>", when it is on the page.
  CollectionPage::Slot* collectionSlot(std::string_view arg);
  /// Erases the picture `chosen` (an index into worklst) once the gate let it through.
  void eraseChosen(int chosen);
  /// Copies the picture `chosen` out of the game (see KeepPhotoSettings) once it may.
  void keepChosen(int chosen);
  /// Lays the open collection page out again over the pictures as they are now.
  void reopenCollection();

  ThumbList list_;
  eng::ScrollView* scroll_ = nullptr;
  CollectionPage collection_;
  eng::ScrollView* collectionScroll_ = nullptr;
  int collectionCategory_ = Category::kAll;
};
