// SPDX-License-Identifier: GPL-3.0-or-later
// The collection page: its layout, which entries it shows as found and with which picture, its
// counts against the research summary's, and what tapping a slot does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "book/collection_layout.h"
#include "book/collection_page.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/found_tally.h"
#include "catalog/vector2_int.h"
#include "tests/book/book_scene_fixture.h"

namespace book_test {
namespace {

TEST(CollectionLayout, GroupsStackHeaderThenRowsAndTheViewBandPicksTheirSlots) {
  CollectionLayout layout;
  layout.columns = 3;
  layout.cell = {100, 200};
  layout.headerHeight = 50;
  layout.padTop = 10;
  layout.padBottom = 40;
  layout.build({4, 0, 3});  // rows: 2, 0, 1
  ASSERT_EQ(layout.slotCount(), 7);
  ASSERT_EQ(layout.groups().size(), 3u);
  EXPECT_FLOAT_EQ(layout.groups()[0].headerY, -35);
  EXPECT_FLOAT_EQ(layout.groups()[1].headerY, -(10 + 50 + 400 + 25));
  EXPECT_FLOAT_EQ(layout.groups()[2].headerY, -(10 + 50 + 400 + 50 + 25));
  EXPECT_EQ(layout.groups()[2].first, 4);
  EXPECT_FLOAT_EQ(layout.contentHeight(), 10 + 50 + 400 + 50 + 50 + 200 + 40);
  struct Case {
    int slot;
    float x, y;
  };
  for (const Case& c : {Case{0, -100, -160}, Case{2, 100, -160}, Case{3, -100, -360},
                        Case{4, -100, -(10 + 50 + 400 + 100 + 100)}, Case{6, 100, -660}}) {
    EXPECT_FLOAT_EQ(layout.slotCentre(c.slot).x, c.x) << c.slot;
    EXPECT_FLOAT_EQ(layout.slotCentre(c.slot).y, c.y) << c.slot;
  }
  // A view of 100 at scroll 300 reaches rows 1 (260-460) only; a margin of 200 adds row 0.
  EXPECT_FALSE(layout.slotInView(0, 300, 100, 0));
  EXPECT_TRUE(layout.slotInView(3, 300, 100, 0));
  EXPECT_FALSE(layout.slotInView(4, 300, 100, 0));
  EXPECT_TRUE(layout.slotInView(0, 300, 100, 200));
}

class Collection : public BookSceneTest {
 protected:
  void openWith(const std::vector<Shot>& shots, const std::string& language = "ja") {
    for (const Shot& shot : shots) ASSERT_FALSE(saveShot(shot).empty());
    open(language);
  }
  const CollectionPage& page() { return book().collectionPage(); }
  const CollectionPage::Slot* slot(int no, int no2) {
    for (const auto& s : page().slots())
      if (s.no == no && s.no2 == no2) return &s;
    return nullptr;
  }
  std::string fileOfSlot(int no, int no2) {
    const CollectionPage::Slot* s = slot(no, no2);
    if (!s || s->picture < 0) return {};
    return book().pictures[static_cast<std::size_t>(s->picture)].file;
  }
  std::vector<Vector2Int> summaryCounts() {
    std::vector<Vector2Int> counts;
    FoundTally::summary(counts);
    return counts;
  }
};

// Two pictures of the same alien: the newer one is its slot's picture. The four-subject
// picture's last subject counts only in Japanese, where its caption names it.
const std::vector<Shot> kShots = {{"240101100000", {{21, 0}}, 0x335577},
                                  {"240301100000", {{21, 0}, {6, 1}}, 0x557733},
                                  {"240201100000", {{3, 0}, {14, 0}, {0, 0}, {22, 0}}, 0x775533}};

TEST_F(Collection, FoundEntriesShowTheirNewestPictureAndCountAsTheSummaryDoes) {
  openWith(kShots);
  for (const std::string language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    rt().platform->language = language;
    reopen();
    book().PushCollection("");
    ASSERT_TRUE(page().isOpen());
    std::size_t entries = 0;
    for (const auto& row : catalogRows) entries += row.size();
    EXPECT_EQ(page().slots().size(), entries);
    EXPECT_EQ(fileOfSlot(21, 0), "PIC_V02_240301100000_021000006001.jpg");
    EXPECT_EQ(fileOfSlot(6, 1), "PIC_V02_240301100000_021000006001.jpg");
    EXPECT_EQ(fileOfSlot(14, 0), "PIC_V02_240201100000_003000014000000000022000.jpg");
    EXPECT_EQ(fileOfSlot(22, 0).empty(), language == "en");
    EXPECT_EQ(fileOfSlot(6, 0), "");
    EXPECT_EQ(page().counts(), summaryCounts());
    // Found slots show their picture and name; the others their look, and no name.
    EXPECT_TRUE(shows("panelCollection/Window/ViewPort/Content/slot_21_0/Photo"));
    EXPECT_TRUE(shows("panelCollection/Window/ViewPort/Content/slot_21_0/Name"));
    EXPECT_FALSE(shows("panelCollection/Window/ViewPort/Content/slot_6_0/Photo"));
    EXPECT_FALSE(shows("panelCollection/Window/ViewPort/Content/slot_6_0/Name"));
    book().PushCollectionClose();
    EXPECT_FALSE(page().isOpen());
  }
}

// The wheel over the page scrolls it, a notch towards the user down the page, as over the list.
TEST_F(Collection, TheWheelOverThePageScrollsIt) {
  openWith(kShots);
  book().PushCollection("");
  frames(30);
  eng::ScrollView* view = book().collectionViewport->getComponent<eng::ScrollView>();
  ASSERT_NE(view, nullptr);
  const float top = view->scroll();
  const eng::Vec2 over{rt().renderer->width() / 2.0f, rt().renderer->height() / 2.0f};
  rt().input.queuePointer(over);
  rt().input.queueWheel(-3);
  frames(2);
  EXPECT_GT(view->scroll(), top);
  const float down = view->scroll();
  rt().input.queuePointer(over);
  rt().input.queueWheel(1);
  frames(2);
  EXPECT_LT(view->scroll(), down);
}

TEST_F(Collection, OneCategoryAtATimeWithItsOwnCount) {
  openWith(kShots);
  book().PushCollection("4");
  const std::vector<Vector2Int> all = summaryCounts();
  ASSERT_EQ(page().counts().size(), 1u);
  EXPECT_EQ(page().counts()[0], all[3]);
  for (const auto& s : page().slots()) EXPECT_EQ(s.category, Category::kPlanet);
  for (const std::string bad : {"7", "-1", "x"}) {
    book().PushCollection(bad);
    EXPECT_EQ(page().slots().front().category, Category::kPlanet) << bad;  // unchanged
  }
}

TEST_F(Collection, AFoundSlotOpensItsPictureAndAnUnfoundOneOnlyWiggles) {
  openWith(kShots);
  book().PushCollection("");
  soundsStarted();
  book().PushCollectionSlotTouch("6_0");
  book().PushCollectionSlot("6_0");
  EXPECT_FALSE(shows("panelDetail"));
  EXPECT_EQ(soundsStarted(), std::vector<std::string>{"se_not_yet"});
  EXPECT_GT(slot(6, 0)->wiggle, 0);
  frames(60);
  EXPECT_EQ(slot(6, 0)->wiggle, 0);

  book().PushCollectionSlot("21_0");
  ASSERT_TRUE(shows("panelDetail"));
  EXPECT_EQ(book().pictures[static_cast<std::size_t>(book().openPicture)].file,
            "PIC_V02_240301100000_021000006001.jpg");
  // Erasing it hands the slot to the older picture of the same alien; the page stays open.
  book().PushErase2();
  answerGate();
  EXPECT_FALSE(shows("panelDetail"));
  ASSERT_TRUE(page().isOpen());
  EXPECT_EQ(fileOfSlot(21, 0), "PIC_V02_240101100000_021000.jpg");
  EXPECT_EQ(fileOfSlot(6, 1), "");
  EXPECT_FALSE(shows("summaryPanel/Panel"));

  // Back: the page closes, then the book leaves.
  book().PushBack();
  EXPECT_FALSE(page().isOpen());
  EXPECT_TRUE(shows("summaryPanel/Panel"));
  for (const std::string bad : {"", "21", "21_", "x_0", "999_0"}) book().PushCollectionSlot(bad);
}

}  // namespace
}  // namespace book_test
