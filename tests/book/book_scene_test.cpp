// SPDX-License-Identifier: GPL-3.0-or-later
// The picture book over prepared picture folders: order and new badges, the filters and their
// marker, the detail window, research, erasing and the back ladder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/scene_names.h"
#include "book/research_summary.h"
#include "catalog/book_badge.h"
#include "catalog/catalog.h"
#include "catalog/object_queues.h"
#include "catalog/picture_store.h"
#include "catalog/vector2_int.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/book/book_scene_fixture.h"

namespace book_test {
namespace {

namespace fs = std::filesystem;

// The prepared book, by the dates of its pictures (newest first).
const std::string kVehicleAlien = "PIC_V02_240501120000_014000021000.jpg";
// After the date come six digits per subject, three for each of its two numbers: 006001 is {6, 1},
// and the 014000021000 of kVehicleAlien is {14, 0} followed by {21, 0}.
const std::string kAlien2 = "PIC_V02_240401090000_022000.jpg";
const std::string kPlanet = "PIC_V02_240310100000_006001.jpg";
const std::string kZodiac = "PIC_V02_240201080000_003000.jpg";
// No digits after the date, so the shot names no subject. It is listed under kAll alone and gives
// research nothing to start with.
const std::string kGalaxy = "PIC_V02_240115070000_.jpg";
const std::string kStrangeShot = "PIC_V02_231201060000_018000.jpg";
// Subject {0, 0} is a real entry, not an empty one: the kFloating filter must find this picture,
// while kGalaxy belongs to no category.
const std::string kFloatingShot = "PIC_V02_231101050000_000000.jpg";
// Copies the names above while the file's globals are initialised, which runs from top to bottom,
// so it has to stay below them. The erase test relies on kFloatingShot being last.
const std::vector<std::string> kNewestFirst = {kVehicleAlien, kAlien2,      kPlanet,      kZodiac,
                                               kGalaxy,       kStrangeShot, kFloatingShot};

class Book : public BookSceneTest {
 protected:
  // Everything is written before the scene opens, because the book reads its folder and the
  // previous opening date then. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void openMixed(const std::string& language = "ja") {
    writeJunk();
    // The names given back by saving must equal the constants above; otherwise each later lookup
    // by file name would miss.
    ASSERT_EQ(saveMixedBook(), kNewestFirst);
    open(language);
  }
  // The file must be in the book's list, since the record is dereferenced unchecked. The number is
  // the record's own index field, passed as text the way PushItem takes it.
  std::string indexOf(const std::string& file) { return std::to_string(record(file)->index); }
  void openDetail(const std::string& file) { book().PushItem(indexOf(file)); }
  std::vector<std::string> listed() {
    std::vector<std::string> files;
    for (const auto& p : book().pictures) files.push_back(p.file);
    return files;
  }
};

TEST_F(Book, ListsNewestFirstAndMarksThePicturesSinceThePreviousOpening) {
  openMixed();
  EXPECT_EQ(listed(), kNewestFirst);  // the junk beside the pictures is passed over
  EXPECT_EQ(heldItems(), kNewestFirst);
  for (const auto& p : book().pictures) {
    // These two are new because the saved previous opening falls between the stamps of kPlanet and
    // kAlien2.
    const bool takenSince = p.file == kVehicleAlien || p.file == kAlien2;
    EXPECT_EQ(p.isNew, takenSince) << p.file;
    // The badge node is checked apart from the record's flag, so a right flag with a badge left
    // showing still fails.
    EXPECT_EQ(shows("lstPanel/lstViewPort/lstParent/" + p.file + "/imgNew"), takenSince) << p.file;
  }
  EXPECT_FALSE(shows("imgNoPictureText"));
  EXPECT_FALSE(BookBadge::showsNew());

  // The first visit now counts as the previous opening, so the same seven pictures come back with
  // none of them new.
  reopen();
  EXPECT_EQ(listed(), kNewestFirst);
  EXPECT_TRUE(std::none_of(book().pictures.begin(), book().pictures.end(),
                           [](const auto& p) { return p.isNew; }));
}

TEST_F(Book, WithoutPicturesTheNoticeShows) {
  // Files that are not pictures must not keep the notice away.
  writeJunk();
  open();
  EXPECT_TRUE(book().pictures.empty());
  EXPECT_TRUE(heldItems().empty());
  EXPECT_TRUE(shows("imgNoPictureText"));
}

TEST_F(Book, EachFilterShowsItsCategoryAndNothingErased) {
  openMixed();
  struct Case {
    int filterCategory;
    std::vector<std::string> shown;
  };
  // A picture belongs to the category of each of its subjects, so kVehicleAlien is expected under
  // both kAlien and kVehicle.
  const std::vector<Case> cases = {
      {Category::kAll, kNewestFirst},        {Category::kAlien, {kVehicleAlien, kAlien2}},
      {Category::kVehicle, {kVehicleAlien}}, {Category::kFloating, {kFloatingShot}},
      {Category::kPlanet, {kPlanet}},        {Category::kConstellation, {kZodiac}},
      {Category::kStrange, {kStrangeShot}},
  };
  for (const Case& c : cases) {
    book().PushSortItem(std::to_string(c.filterCategory));
    frames(1);
    EXPECT_EQ(book().filterCategory, c.filterCategory);
    EXPECT_EQ(heldItems(), c.shown) << "filter " << c.filterCategory;
    EXPECT_FALSE(shows("imgNoPictureText")) << "filter " << c.filterCategory;
  }
  // Not a category: "x" means 0, a number past the last category changes nothing.
  book().PushSortItem("2");
  // Starting from filter 2 tells an ignored argument, which leaves 2, from one read as 0, which
  // would give kAll.
  book().PushSortItem("9");
  EXPECT_EQ(book().filterCategory, Category::kVehicle);
  book().PushSortItem("x");
  EXPECT_EQ(book().filterCategory, Category::kAll);
}

TEST_F(Book, ANewFilterStartsAtTheTopOfItsList) {
  for (const Shot& shot : longBook()) ASSERT_FALSE(saveShot(shot, 16).empty());
  open();
  auto* scroll = book().listViewport->getComponent<eng::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  // Without room to scroll, the later check for 0 would pass even if choosing a filter never moved
  // the list.
  ASSERT_GT(scroll->maxScroll(), 0) << "the whole book is longer than the view";
  scroll->setScroll(scroll->maxScroll());
  frames(2);
  book().PushSortItem(std::to_string(Category::kAlien));
  frames(2);
  EXPECT_EQ(scroll->scroll(), 0) << "a new filter";
  scroll->setScroll(200);
  frames(2);
  book().PushSortItem(std::to_string(Category::kAlien));
  frames(2);
  EXPECT_EQ(scroll->scroll(), 200) << "the same filter again keeps the place";
}

TEST_F(Book, CardTitlesKeepAMarginFromTheCardEdges) {
  constexpr float kMargin = 12;
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    openMixed(language);
    frames(2);
    int titles = 0;
    for (const auto& item : book().listContent->children()) {
      // Hidden children of the list are passed over, so the count below covers just the cards on
      // screen.
      if (!item->activeSelf()) continue;
      eng::Node* title = item->find("txtTitle");
      ASSERT_NE(title, nullptr);
      auto* text = title->getComponent<eng::Text>();
      ASSERT_NE(text, nullptr);
      // Positions are taken from the card's middle: a card 200 wide gives 100 - 12 = 88, so its
      // glyphs must lie between -88 and 88.
      const float half = item->rectSize().x / 2 - kMargin;
      for (const eng::GlyphQuad& g : text->glyphs()) {
        const float left = title->anchoredPosition().x + g.min.x, right = title->anchoredPosition().x + g.max.x;
        EXPECT_GE(left, -half) << text->text;
        EXPECT_LE(right, half) << text->text;
      }
      ++titles;
    }
    // Guards against an empty pass: with no cards on screen the glyph checks above would never
    // run.
    EXPECT_EQ(titles, static_cast<int>(kNewestFirst.size()));
  }
}

TEST_F(Book, FilterMarkerSitsOnTheChosenEntryFurtherRightForLongEnglishEntries) {
  openMixed();
  book().PushSort();
  EXPECT_TRUE(shows("panelSort"));
  const eng::Vec2 home = book().markerPosition;
  // The mirrored place below is -home.x, which lies further right only while home.x is negative;
  // at 0 both places would be the same.
  ASSERT_LT(home.x, 0) << "the marker's home is the entry's left corner";
  for (const char* language : {"ja", "en"}) {
    // The scene is not reopened here, so the marker's place has to follow the language at the
    // moment of each choice.
    rt().platform->language = language;
    for (int k = 0; k < Category::kCount; ++k) {
      book().PushSortItem(std::to_string(k));
      const bool shifted = std::string(language) == "en" && (k == 3 || k == 5);
      // The marker is moved under the chosen entry, which makes its position relative to that
      // entry: one home serves them all, and {-40, 30} would become {40, 30} when shifted.
      EXPECT_EQ(book().filterMarker->parent(), book().filterItems[k]) << language << " " << k;
      // Further right means the entry's other top corner: a smaller shift would put the
      // marker on the icon in the middle of the entry.
      const eng::Vec2 want = shifted ? eng::Vec2{-home.x, home.y} : home;
      EXPECT_EQ(book().filterMarker->anchoredPosition(), want) << language << " " << k;
    }
  }
  EXPECT_TRUE(shows("panelSort"));  // choosing keeps the window open
  book().PushSortWinClose();
  EXPECT_FALSE(shows("panelSort"));
}

TEST_F(Book, DetailShowsThePictureItsCaptionAndItsDate) {
  struct Case {
    const char* language;
    const char* date;
    const char* subject;
  };
  openMixed();
  // The name looked for is the alien's, the second subject of the shot, so a caption naming only
  // the first would fail.
  for (const Case& c : {Case{"ja", "さつえい：2024/05/01", "つけまリボン星人"},
                        Case{"en", "shooting date:05/01/2024", "Dolly Ribbon"},
                        Case{"fr", "photo du 01/05/2024", "Madame Ruban"}}) {
    SCOPED_TRACE(c.language);
    rt().platform->language = c.language;
    reopen();  // captions are made in the language of the opening
    openDetail(kVehicleAlien);
    EXPECT_TRUE(shows("panelDetail"));
    EXPECT_TRUE(book().detailImage->hasPicture());
    EXPECT_EQ(book().detailDate->text, c.date);
    // The lines are joined because the name may stand on any of the three.
    std::string caption = book().detailLine1->text + book().detailLine2->text + book().detailLine3->text;
    EXPECT_NE(caption.find(c.subject), std::string::npos) << caption;
    EXPECT_EQ(caption.find('['), std::string::npos) << "reading aids shown as markup: " << caption;
  }
}

TEST_F(Book, APictureWhoseFullFileIsGoneOpensEmptyNotWithThePreviousOne) {
  openMixed();
  // Removed after the book has opened, so the record is still listed and can be tapped though its
  // full file is gone.
  fs::remove(PictureStore::fullPath(kPlanet));
  openDetail(kVehicleAlien);
  ASSERT_TRUE(book().detailImage->hasPicture());
  book().PushBack2();
  openDetail(kPlanet);
  EXPECT_TRUE(shows("panelDetail"));
  EXPECT_FALSE(book().detailImage->hasPicture());
}

TEST_F(Book, ResearchButtonWaitsAndTheSummaryStepsAsideWhileAPictureIsOpen) {
  openMixed();
  eng::Node* summaryPanel = book().summary->panel;
  for (int round = 0; round < 2; ++round) {  // every opening waits again
    openDetail(kVehicleAlien);
    EXPECT_FALSE(summaryPanel->activeSelf());
    // Frames count as 1/60 s: 84 make 1.4 s and 12 more make 1.6 s, so the button has to appear
    // between the two.
    frames(84);  // 1.4 s
    EXPECT_FALSE(shows("panelDetail/Window/btnResearch"));
    frames(12);  // 1.6 s
    EXPECT_TRUE(shows("panelDetail/Window/btnResearch"));
    book().PushBack2();
    EXPECT_FALSE(shows("panelDetail"));
    EXPECT_TRUE(summaryPanel->activeSelf());
  }
}

TEST_F(Book, OpeningANewPictureSoundsEachTimeAnOldOneNever) {
  openMixed();
  // Empties the record of started sounds, so those of opening the book are not counted below.
  soundsStarted();
  const std::string clip = book().newOpenSound->name();
  auto count = [&](const std::vector<std::string>& names) {
    return std::count(names.begin(), names.end(), clip);
  };
  openDetail(kVehicleAlien);
  book().PushBack2();
  openDetail(kVehicleAlien);
  // Looking at a new picture does not make it old within the same visit, hence two sounds for two
  // openings.
  EXPECT_EQ(count(soundsStarted()), 2);
  book().PushBack2();
  openDetail(kPlanet);
  EXPECT_EQ(count(soundsStarted()), 0);
}

TEST_F(Book, ItemArgumentsThatNameNoPictureChangeNothing) {
  openMixed();
  // Unlike the filter, which reads "x" as 0, an unreadable item must not fall back to picture 0,
  // nor may "1x" pass as 1.
  for (const char* arg : {"", "abc", "1x", "999"}) {
    book().PushItem(arg);
    EXPECT_FALSE(shows("panelDetail")) << arg;
  }
  EXPECT_EQ(book().openPicture, -1);
}

TEST_F(Book, ResearchStartsAGameWithThePicturesFirstSubject) {
  openMixed();
  openDetail(kGalaxy);  // nothing named: no research
  book().PushResearch();
  // The flag is raised once the book starts to leave, so false means that the tap did nothing.
  EXPECT_FALSE(book().isUpdateDisable);
  int no = 0, no2 = 0;
  EXPECT_FALSE(ResearchRequest::take(no, no2));
  book().PushBack2();

  openDetail(kVehicleAlien);
  book().PushResearch();
  EXPECT_TRUE(book().isUpdateDisable);
  ASSERT_TRUE(ResearchRequest::take(no, no2));
  EXPECT_EQ((Vector2Int{no, no2}), kVehicle);  // the first of the shot, not the alien
}

TEST_F(Book, ErasingRemovesBothFilesAndTheItemAndTheLastOfAFilterLeavesTheNotice) {
  openMixed();
  // This filter holds a single picture, so erasing it empties the view while six others remain in
  // the book.
  book().PushSortItem(std::to_string(Category::kFloating));
  openDetail(kFloatingShot);
  book().PushErase();
  EXPECT_TRUE(shows("panelDelete"));
  // Confirming only brings up the gate; the files go once it is answered.
  book().PushErase2();
  answerGate();
  frames(1);
  EXPECT_FALSE(fs::exists(PictureStore::thumbPath(kFloatingShot)));
  EXPECT_FALSE(fs::exists(PictureStore::fullPath(kFloatingShot)));
  EXPECT_TRUE(fs::exists(PictureStore::thumbPath(kStrangeShot)));
  EXPECT_TRUE(heldItems().empty());
  EXPECT_TRUE(shows("imgNoPictureText"));
  EXPECT_FALSE(shows("panelDelete"));
  EXPECT_FALSE(shows("panelDetail"));
  EXPECT_TRUE(book().summary->panel->activeSelf());

  book().PushSortItem(std::to_string(Category::kAll));
  frames(1);
  std::vector<std::string> rest = kNewestFirst;
  // Drops kFloatingShot, the oldest and so the last in the order.
  rest.pop_back();
  EXPECT_EQ(heldItems(), rest);
  EXPECT_FALSE(shows("imgNoPictureText"));
}

TEST_F(Book, AnEraseWaitsForTheGrownUpsGateAndAWrongAnswerOrBackKeepsThePicture) {
  openMixed();
  openDetail(kPlanet);
  book().PushErase();
  book().PushErase2();
  ParentalGate* gate = ParentalGate::find();
  ASSERT_TRUE(gate && gate->isOpen());
  EXPECT_FALSE(shows("panelDelete"));
  gate->PushGateKey(std::to_string(gate->numberA * gate->numberB + 1));
  gate->PushGateOk();
  // A wrong answer closes the gate as well, so the erase has to be asked for again from its first
  // step.
  EXPECT_FALSE(gate->isOpen());
  book().PushErase();
  book().PushErase2();
  book().PushBack();  // the gate closes first
  EXPECT_FALSE(gate->isOpen());
  EXPECT_TRUE(shows("panelDetail"));
  // Gives an erase still pending a frame to run before the files are looked at.
  frames(1);
  EXPECT_TRUE(fs::exists(PictureStore::thumbPath(kPlanet)));
  EXPECT_TRUE(fs::exists(PictureStore::fullPath(kPlanet)));
  EXPECT_EQ(heldItems(), kNewestFirst);
}

TEST_F(Book, BackClosesTheEraseWindowThenTheDetailThenLeaves) {
  openMixed();
  openDetail(kPlanet);
  book().PushErase();
  book().PushBack();
  EXPECT_FALSE(shows("panelDelete"));
  EXPECT_TRUE(shows("panelDetail"));
  book().PushBack();
  EXPECT_FALSE(shows("panelDetail"));
  EXPECT_FALSE(book().isUpdateDisable);
  book().PushBack();
  EXPECT_TRUE(book().isUpdateDisable);
  // Leaving takes effect over the next frames. From here the loading scene is active, so book(),
  // which dereferences its lookup, must not be called again.
  frames(2);
  EXPECT_EQ(rt().scenes.activeName(), SceneNames::kLoading);
  EXPECT_TRUE(
      fs::exists(PictureStore::thumbPath(kPlanet)));  // closing the erase window erased nothing
}

TEST_F(Book, SummaryButtonShowsAndHidesThePanel) {
  openMixed();
  ResearchSummary& summary = *book().summary;
  book().PushSummary();
  EXPECT_TRUE(summary.summaryDisp);
  // Two seconds of frames let the panel finish sliding before its place is compared.
  frames(120);
  EXPECT_NEAR(summary.panel->anchoredPosition().y, summary.shownPosition.y, 1);
  book().PushSummary();
  frames(120);
  // Hidden: at its hidden place, or lower where the banner lift would leave its top in sight.
  EXPECT_LE(summary.panel->anchoredPosition().y, summary.hiddenPosition.y + 1);
  eng::Node* root = summary.panel->parent();
  const float lift = root->anchoredPosition().y;
  // Adds the root's lift, the panel's y and its height to get the panel's top: with a lift of 60
  // and a height of 300, y has to be -359 or lower.
  EXPECT_LE(lift + summary.panel->anchoredPosition().y + summary.panel->rectSize().y, 1)
      << "the panel's top stays below the bottom edge";
}

}  // namespace
}  // namespace book_test
