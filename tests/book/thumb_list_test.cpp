// SPDX-License-Identifier: GPL-3.0-or-later
// The book's list stays virtual: a long book holds items only for the rows in and near the
// view, reuses them while scrolling, loads thumbnails a few at a time as items come into view
// and gives them back when items leave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "tests/book/book_scene_fixture.h"

namespace book_test {
namespace {

constexpr int kPictures = 240;

class LongBook : public BookSceneTest {
 protected:
  void SetUp() override {
    BookSceneTest::SetUp();
    // One picture a minute from 1 May 2024 08:00 on; the last is the newest.
    for (int i = 0; i < kPictures; ++i) {
      char date[16];
      std::snprintf(date, sizeof date, "240501%02d%02d00", 8 + i / 60, i % 60);
      files_.push_back(saveShot({date, {kPlanet}, 0x3aa0ffu + static_cast<unsigned>(i) * 97}, 24));
      ASSERT_FALSE(files_.back().empty());
    }
    open();
    scroll_ = book().listViewport->getComponent<eng::ScrollView>();
    ASSERT_NE(scroll_, nullptr);
  }
  int heldWithThumbnail() {
    int n = 0;
    for (const auto& child : book().listContent->children()) {
      eng::Node* img = child->find("Image");
      if (img && img->getComponent<eng::RawImage>()->hasPicture()) ++n;
    }
    return n;
  }
  int thumbnailsOfFreeItems() {
    int n = 0;
    for (const auto& child : book().listContent->children()) {
      if (child->activeSelf()) continue;
      if (child->find("Image")->getComponent<eng::RawImage>()->hasPicture()) ++n;
    }
    return n;
  }

  std::vector<std::string> files_;  // oldest first
  eng::ScrollView* scroll_ = nullptr;
};

TEST_F(LongBook, HoldsItemsOnlyNearTheViewAndReusesThemToTheEnd) {
  // The rows a view with its margins can reach, plus one cut by its edges.
  const float reach = scroll_->viewHeight() * (1 + 2 * ThumbList::kMarginShare);
  const int bound = 3 * (static_cast<int>(std::ceil(reach / 300)) + 1);
  ASSERT_LT(bound, kPictures / 4);
  EXPECT_GT(book().thumbList().itemCount(), 0);
  EXPECT_LE(book().thumbList().itemCount(), bound);
  EXPECT_EQ(heldItems().front(), files_.back());
  EXPECT_EQ(book().listContent->rectSize().y, 20 + (kPictures / 3) * 300 + 160);

  // Thumbnails come in turns: not all at the first frame, all once their turns have passed.
  EXPECT_LT(heldWithThumbnail(), static_cast<int>(heldItems().size()));
  frames(30);
  EXPECT_EQ(heldWithThumbnail(), static_cast<int>(heldItems().size()));

  for (float at = 0; at < scroll_->maxScroll(); at += 700) {  // page by page to the end
    scroll_->setScroll(at);
    frames(2);
    EXPECT_LE(book().thumbList().itemCount(), bound) << at;
    EXPECT_EQ(thumbnailsOfFreeItems(), 0) << at;
  }
  scroll_->setScroll(scroll_->maxScroll());
  frames(30);
  const std::vector<std::string> held = heldItems();
  EXPECT_EQ(held.back(), files_.front());  // the oldest picture at the bottom
  EXPECT_EQ(std::find(held.begin(), held.end(), files_.back()), held.end());
  EXPECT_EQ(heldWithThumbnail(), static_cast<int>(held.size()));
  EXPECT_EQ(thumbnailsOfFreeItems(), 0);
}

TEST_F(LongBook, ChangingTheFilterKeepsTheListWithinItsEnds) {
  scroll_->setScroll(scroll_->maxScroll());
  frames(2);
  book().PushSortItem(std::to_string(Category::kAlien));  // no aliens in this book
  frames(2);
  EXPECT_EQ(scroll_->scroll(), 0);
  EXPECT_TRUE(heldItems().empty());
  EXPECT_TRUE(shows("imgNoPictureText"));
  book().PushSortItem(std::to_string(Category::kPlanet));
  frames(2);
  EXPECT_EQ(heldItems().front(), files_.back());
}


// A book of 25 pictures where the newest is erased again and again: every item left must move
// up into the cell its place in the list gives it, and the list must shrink with it.
class ErasedBook : public BookSceneTest {
 protected:
  static constexpr int kCount = 25;
  void SetUp() override {
    BookSceneTest::SetUp();
    for (int i = 0; i < kCount; ++i) {
      char date[16];
      std::snprintf(date, sizeof date, "2405010800%02d", i);
      ASSERT_FALSE(saveShot({date, {kPlanet}, 0x3aa0ffu + static_cast<unsigned>(i) * 97}, 24).empty());
    }
    open();
  }
  void eraseNewest() {
    const auto newest = std::find_if(book().pictures.begin(), book().pictures.end(),
                                     [](const auto& p) { return !p.erased; });
    ASSERT_NE(newest, book().pictures.end());
    book().PushItem(std::to_string(newest->index));
    book().PushErase2();
    answerGate();
    frames(2);
  }
};

TEST_F(ErasedBook, EveryItemMovesIntoItsNewCellAfterEachErase) {
  ThumbGrid grid;
  grid.columns = book().listColumns;
  grid.cell = book().listCell;
  for (int erased = 1; erased <= 16; ++erased) {
    eraseNewest();
    const int left = kCount - erased;
    EXPECT_EQ(book().listContent->rectSize().y, grid.contentHeight(left)) << erased;
    int slot = 0;
    for (const auto& child : book().listContent->children()) {
      if (!child->activeSelf()) continue;
      EXPECT_EQ(child->anchoredPosition(), grid.slotCentre(slot))
          << child->name() << " after " << erased << " erases";
      ++slot;
    }
    EXPECT_GT(slot, 0);
  }
  // The last nine all stand inside the list, down to the oldest.
  auto* scroll = book().listViewport->getComponent<eng::ScrollView>();
  scroll->setScroll(scroll->maxScroll());
  frames(2);
  const std::vector<std::string> held = heldItems();
  ASSERT_EQ(held.size(), 9u);
  for (const auto& child : book().listContent->children()) {
    if (!child->activeSelf()) continue;
    EXPECT_GE(child->anchoredPosition().y, -book().listContent->rectSize().y) << child->name();
  }
}

}  // namespace
}  // namespace book_test
