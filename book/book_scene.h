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

  /// The list: its panel, its scrolling view and content, and what an item is made from; the
  /// line shown instead when no picture passes the filter.
  eng::Node* listPanel = nullptr;
  eng::Node* listViewport = nullptr;
  eng::Node* listContent = nullptr;
  eng::TemplateRef listItemTemplate;
  eng::Node* noPictureText = nullptr;
  /// The filter window and the marker beside its chosen entry.
  eng::Node* filterPanel = nullptr;
  /// The filter entries, index = category.
  std::vector<eng::Node*> filterItems;
  eng::Node* filterMarker = nullptr;
  /// The detail window: the picture, its three caption lines and its date, the research
  /// button, and the window that asks before erasing.
  eng::Node* detailPanel = nullptr;
  eng::RawImage* detailImage = nullptr;
  eng::Text* detailLine1 = nullptr;
  eng::Text* detailLine2 = nullptr;
  eng::Text* detailLine3 = nullptr;
  eng::Text* detailDate = nullptr;
  eng::Node* researchButton = nullptr;
  eng::Node* eraseConfirm = nullptr;
  ResearchSummary* summary = nullptr;
  /// Played when a picture taken since the previous opening opens.
  std::shared_ptr<const eng::AudioClip> newOpenSound;
  /// The collection page: its window, its scrolling view and content, and what a slot and a
  /// group's header are made from.
  eng::Node* collectionPanel = nullptr;
  eng::Node* collectionViewport = nullptr;
  eng::Node* collectionContent = nullptr;
  eng::TemplateRef collectionSlotTemplate;
  eng::TemplateRef collectionHeaderTemplate;
  int collectionColumns = 4;
  eng::Vec2 collectionCell{180, 250};
  float collectionHeaderHeight = 110;
  float collectionLookSize = 140;
  /// Played when a slot still to be found is tapped.
  std::shared_ptr<const eng::AudioClip> notYetSound;
  /// The detail window's keep button, its flash over the picture, its check mark for a photo
  /// kept, its cross for a failure, and the line under it that names the folder a first keep
  /// wrote to (for the grown-up looking for it).
  eng::Node* keepButton = nullptr;
  eng::Node* keepFlash = nullptr;
  eng::Node* keepCheck = nullptr;
  eng::Node* keepCross = nullptr;
  eng::Text* keptWhere = nullptr;
  std::shared_ptr<const eng::AudioClip> keepSound;
  /// The list's grid: columns and the cell each item stands in.
  int listColumns = 3;
  eng::Vec2 listCell{240, 300};

  // runtime
  /// The pictures, newest first.
  std::vector<BookEntry> pictures;
  /// The category the list is filtered by (Category::kAll: none).
  int filterCategory = 0;
  eng::Vec2 markerPosition;
  /// The marker's place for the English filters with longer entries: further right, at the
  /// entry's other top corner, so that it stands beside the icon there too.
  eng::Vec2 markerPositionWide;
  /// The list view's bottom inset as the scene gives it, before the banner's lift.
  float listViewportBottom = 0;
  /// Index in `pictures` of the picture in the detail window, -1 when none.
  int openPicture = -1;
  /// Seconds left before the research button shows.
  float researchButtonWait = 0;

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

  /// Rebuilds the list from `pictures`, newest first.
  void rebuildList();
  /// Shows the pictures of the current filter that are not erased.
  void showFilteredList();
  /// The detail window's date line of a picture in the current language.
  static std::string dateLine(const PictureDate& date);
  /// Whether a picture belongs in the list under the filter `category`.
  static bool isShown(const BookEntry& p, int category);

  const ThumbList& thumbList() const { return list_; }
  const CollectionPage& collectionPage() const { return collection_; }

 protected:
  /// The banner's height changed: the body and the list are laid out again.
  void onBannerChanged() override;
  void onScreenChanged() override;

 private:
  /// The list's place between the header and the banner; again whenever the banner changes.
  void layOutList();
  void placeMarker();
  static void setCaption(eng::Text* text, const std::string& marked);

  /// The collection slot of an argument "<no>_<no2>", when it is on the page.
  CollectionPage::Slot* collectionSlot(std::string_view arg);
  /// Erases the picture `chosen` (an index into `pictures`) once the gate let it through.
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
