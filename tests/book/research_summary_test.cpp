// SPDX-License-Identifier: GPL-3.0-or-later
// The research summary panel on a small scene: counts, gauges and tip from the picture files,
// in both languages; its sound; showing, hiding, switching off and on; the banner lift.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "book/research_summary.h"
#include "catalog/photo_subject.h"
#include "catalog/picture_store.h"
#include "catalog/ruby_text.h"
#include "catalog/vector2_int.h"
#include "engine/image/picture.h"
#include "engine/ui/text.h"
#include "frame/screen_info.h"
#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"
#include "tests/app/headless_game.h"

namespace {

using nlohmann::json;

// Resting y of the hidden panel relative to its root. With the panel's pivot at its bottom and a
// height of 500, its top then lies 100 units below the root's bottom, so a lift of up to 100 still
// leaves it out of sight.
constexpr float kHideY = -600;
constexpr float kPanelH = 500;
// Used both as the gauge nodes' starting width and as the component's `gaugeWidth`, so a gauge
// reaches this width when every entry of its category is found.
constexpr float kGageMax = 220;
constexpr float kGageHeight = 20;
constexpr const char* kClip = "test_summary";
// Must equal the length of `kTotals` and of each `found` list, because `expectContents` indexes
// both up to this bound without a check.
constexpr int kCategories = 6;
// Catalog entries per category, in the panel's order.
const std::vector<int> kTotals = {22, 17, 31, 39, 60, 5};

// Builds a one-panel scene in a headless game and gives the tests short access to its nodes. Call
// `open` first and go on only if it returned true: the accessors look nodes up by path on each
// call and dereference the result unchecked.
class SummaryScene {
 public:
  bool open(const std::string& language, float lift = 0) {
    json panelChildren = json::array();
    panelChildren.push_back({{"name", "Msg"},
                             {"size", {700, 120}},
                             {"components",
                              {{{"type", "Text"}, {"fontSize", 32}, {"alignment", "MiddleCenter"}},
                               {{"type", "RubyText"}}}}});
    json gages = json::array(), counts = json::array();
    // Gauge and count paths are appended in the same turn, so index k means the same category in
    // both lists, in `gage(k)` and in `count(k)`.
    for (int k = 0; k < kCategories; ++k) {
      const std::string gage = "Gage" + std::to_string(k), count = "Count" + std::to_string(k);
      panelChildren.push_back({{"name", gage}, {"size", {kGageMax, kGageHeight}}});
      // The "?" is a marker that the panel itself never counts to: a test that still reads it
      // knows the contents have not been filled.
      panelChildren.push_back({{"name", count}, {"components", {{{"type", "Text"}, {"text", "?"}}}}});
      gages.push_back("Canvas/Summary/Panel/" + gage);
      counts.push_back("Canvas/Summary/Panel/" + count);
    }
    // Laid out like the game's panel: the root stands on the bottom edge of the canvas (lifted
    // by `lift`), the panel on the root's bottom, so at kHideY it is just out of sight.
    json summary = {
        {"name", "Summary"},
        {"anchorMin", {0.5, 0}}, {"anchorMax", {0.5, 0}}, {"pivot", {0.5, 0}}, {"pos", {0, lift}},
        {"size", {750, kPanelH}},
        {"components",
         {{{"type", "AudioSourceNode"}, {"clip", kClip}, {"loop", true}},
          {{"type", "ResearchSummary"},
           {"sound", "Canvas/Summary"},
           {"panel", "Canvas/Summary/Panel"},
           {"hiddenY", kHideY},
           {"tipText", "Canvas/Summary/Panel/Msg"},
           {"gaugeWidth", kGageMax},
           {"gauges", gages},
           {"foundCounts", counts},
           {"closer", "Canvas/Summary/Closer"}}}},
        {"children",
         {{{"name", "Closer"}, {"size", {8000, 8000}}, {"components", {{{"type", "Image"}}}}},
          {{"name", "Panel"}, {"anchorMin", {0.5, 0}}, {"anchorMax", {0.5, 0}}, {"pivot", {0.5, 0}},
           {"size", {750, kPanelH}}, {"children", panelChildren}}}}};
    json nodes = json::array();
    nodes.push_back({{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 5}}}}});
    nodes.push_back({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {summary}}});
    game.scenes["summary"] = {{"nodes", nodes}};
    if (!game.open("summary")) return false;
    // Set once the scene is open but before the first frame and `Init`, so both already run in the
    // language under test.
    game.rt().platform->language = language;
    game.frames(1);
    ctrl().Init(ScreenInfo{});
    // Reading the started clips also empties the record, so whatever began during set-up is
    // dropped here and each test sees just its own sounds.
    game.startedClips();
    return true;
  }

  ResearchSummary& ctrl() { return *find("Canvas/Summary")->getComponent<ResearchSummary>(); }
  eng::Node* panel() { return find("Canvas/Summary/Panel"); }
  eng::Node* closer() { return find("Canvas/Summary/Closer"); }
  eng::Text& tip() { return *find("Canvas/Summary/Panel/Msg")->getComponent<eng::Text>(); }
  eng::Node* gage(int k) { return find("Canvas/Summary/Panel/Gage" + std::to_string(k)); }
  std::string count(int k) {
    return find("Canvas/Summary/Panel/Count" + std::to_string(k))->getComponent<eng::Text>()->text;
  }
  bool soundPlaying() { return find("Canvas/Summary")->getComponent<AudioSourceNode>()->isPlaying(); }
  // Counts the tip's child nodes that bear the label template's name, whether or not they are
  // active.
  int readingLabels() {
    int n = 0;
    for (const auto& child : find("Canvas/Summary/Panel/Msg")->children()) {
      if (child->name() == RubyText::kLabelTemplate) ++n;
    }
    return n;
  }
  /// Lets the panel slide for two seconds.
  void settle() { game.frames(120); }

  /// A picture of these subjects in the data folder, as the camera saves it.
  static void savePicture(const std::vector<Vector2Int>& subjects) {
    // The pair is carried over as x to `no` and y to `no2`, so {14, 3} becomes subject 14 with
    // second number 3.
    std::vector<PhotoSubject> lst;
    for (const Vector2Int& s : subjects) {
      PhotoSubject subject;
      subject.no = s.x;
      subject.no2 = s.y;
      lst.push_back(subject);
    }
    // A plain grey image, 16 by 16 pixels with three bytes each, 768 in all. The counts asserted
    // in these tests come from the subjects, not from the pixels.
    eng::Picture picture{16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 128)};
    // A fatal assertion leaves just this helper, which is why it returns void; the calling test
    // records the failure but runs on.
    ASSERT_TRUE(PictureStore::save(picture, lst));
  }

  game::test::HeadlessGame game;

 private:
  eng::Node* find(const std::string& path) { return game.rt().scenes.active()->findPath(path); }
};

// Checks number and gauge together for each category. One find among the 22 entries of category 0
// gives the text "1" and a width of 220 * 1 / 22 = 10; one among the 5 of category 5 gives 44. The
// multiplication by the float comes first, so the division is not an integer one. The height must
// stay as built.
void expectContents(SummaryScene& s, const std::vector<int>& found, const std::string& what) {
  for (int k = 0; k < kCategories; ++k) {
    EXPECT_EQ(s.count(k), std::to_string(found[k])) << what << " category " << k;
    EXPECT_FLOAT_EQ(s.gage(k)->sizeDelta().x, kGageMax * found[k] / kTotals[k]) << what << " category " << k;
    EXPECT_FLOAT_EQ(s.gage(k)->sizeDelta().y, kGageHeight) << what << " category " << k;
  }
}

/// The tip is shown without its markup; in Japanese with reading aids over it.
void expectTip(SummaryScene& s, const std::string& language) {
  EXPECT_FALSE(s.tip().text.empty()) << language;
  // An opening square bracket left in the shown text is taken as the sign of unprocessed markup.
  EXPECT_EQ(s.tip().text.find('['), std::string::npos) << language << ": " << s.tip().text;
  if (language == "ja") {
    EXPECT_GT(s.readingLabels(), 0) << s.tip().text;
  } else {
    EXPECT_EQ(s.readingLabels(), 0) << s.tip().text;
  }
}

TEST(SummaryCtrlTest, CountsWhatThePicturesShowInEachLanguage) {
  struct Case {
    std::string language;
    std::vector<std::vector<Vector2Int>> pictures;
    std::vector<int> found;
  };
  // Alien 36, jellyfish UFO 14/3, diamond 2/7, constellation 99, planet 6/0, strange 17.
  const std::vector<std::vector<Vector2Int>> twoPictures = {
      {{36, 0}, {14, 3}, {2, 7}, {99, 4}}, {{6, 0}, {17, 0}, {36, 5}}};
  // Subject 36 is in both pictures, with second numbers 0 and 5, yet category 0 expects 1: a
  // repeated subject is not counted twice.
  const std::vector<Case> cases = {
      {"ja", {}, {0, 0, 0, 0, 0, 0}},
      {"en", {}, {0, 0, 0, 0, 0, 0}},
      {"ja", twoPictures, {1, 1, 1, 1, 1, 1}},
      // In English a picture counts only the three subjects its caption names.
      {"en", twoPictures, {1, 1, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SummaryScene s;
    ASSERT_TRUE(s.open(c.language));
    // Saved after the scene is open and before the button, so the counts must come from the
    // pictures present when the panel is shown.
    for (const auto& picture : c.pictures) SummaryScene::savePicture(picture);
    s.ctrl().summaryButton();
    s.game.frames(1);
    const std::string what = c.language + " with " + std::to_string(c.pictures.size()) + " pictures";
    expectContents(s, c.found, what);
    expectTip(s, c.language);
  }
}

TEST(SummaryCtrlTest, ToggleSlidesUpWithSoundAndBackSilently) {
  SummaryScene s;
  ASSERT_TRUE(s.open("en"));
  EXPECT_EQ(s.panel()->anchoredPosition(), (eng::Vec2{0, kHideY}));
  EXPECT_FALSE(s.soundPlaying());
  EXPECT_EQ(s.count(0), "?") << "contents are only filled when shown";

  s.ctrl().summaryButton();
  EXPECT_TRUE(s.ctrl().summaryDisp);
  // The comparison wants exactly one start, and the call empties the record, so the check at the
  // end of the test covers the closing alone.
  EXPECT_EQ(s.game.startedClips(), std::vector<std::string>{kClip});
  s.game.frames(1);
  // After a single frame the panel must be strictly between its two places, which tells a slide
  // from a jump.
  const float firstStep = s.panel()->anchoredPosition().y;
  EXPECT_GT(firstStep, kHideY);
  EXPECT_LT(firstStep, 0);
  s.settle();
  EXPECT_NEAR(s.panel()->anchoredPosition().y, 0, 0.5f);
  EXPECT_TRUE(s.soundPlaying());

  s.ctrl().summaryButton();
  EXPECT_FALSE(s.ctrl().summaryDisp);
  // Checked before any frame has run: the sound stops with the button press, not at the end of the
  // slide.
  EXPECT_FALSE(s.soundPlaying());
  s.settle();
  EXPECT_NEAR(s.panel()->anchoredPosition().y, kHideY, 0.5f);
  EXPECT_TRUE(s.game.startedClips().empty());
}

TEST(SummaryCtrlTest, StaysSilentWithSoundEffectsOff) {
  SummaryScene s;
  ASSERT_TRUE(s.open("en"));
  SoundSwitches::setEffects(SoundSwitches::kOff);
  s.ctrl().summaryButton();
  s.game.frames(1);
  EXPECT_FALSE(s.soundPlaying());
  EXPECT_TRUE(s.game.startedClips().empty());
  EXPECT_EQ(s.count(0), "0") << "the contents still show";
  // Off and on again while the panel is shown would normally start the clip anew, so this pair
  // tests the switch on that second path too.
  s.ctrl().forceActive(false);
  s.ctrl().forceActive(true);
  EXPECT_TRUE(s.game.startedClips().empty()) << "nor when switched on again";
}

TEST(SummaryCtrlTest, ForceActiveActsOnlyOnAChange) {
  SummaryScene s;
  ASSERT_TRUE(s.open("ja"));
  s.ctrl().summaryButton();
  // Discards the start caused by the button, so that the next check sees just what `forceActive`
  // does.
  s.game.startedClips();

  s.ctrl().forceActive(true);
  EXPECT_TRUE(s.game.startedClips().empty()) << "already on: the sound is not restarted";
  EXPECT_TRUE(s.soundPlaying());

  s.ctrl().forceActive(false);
  EXPECT_FALSE(s.panel()->activeSelf());
  EXPECT_FALSE(s.soundPlaying());
  EXPECT_TRUE(s.ctrl().summaryDisp) << "switching off keeps the shown state";

  // A picture taken while the panel was off counts as soon as it is back.
  SummaryScene::savePicture({{36, 0}});
  // A real change from off to on, with the shown state kept, starts the clip once more and fills
  // the contents again from the picture files.
  s.ctrl().forceActive(true);
  s.game.frames(1);
  EXPECT_TRUE(s.panel()->activeSelf());
  EXPECT_EQ(s.game.startedClips(), std::vector<std::string>{kClip});
  expectContents(s, {1, 0, 0, 0, 0, 0}, "after switching on again");
  expectTip(s, "ja");
}

// Here `summaryDisp` is false throughout, so switching on brings back the node but neither plays
// the clip nor fills the counts, which keep their "?".
TEST(SummaryCtrlTest, ForceActiveOnAHiddenPanelStaysSilent) {
  SummaryScene s;
  ASSERT_TRUE(s.open("en"));
  s.ctrl().forceActive(false);
  s.ctrl().forceActive(true);
  EXPECT_TRUE(s.panel()->activeSelf());
  EXPECT_FALSE(s.soundPlaying());
  EXPECT_TRUE(s.game.startedClips().empty());
  EXPECT_EQ(s.count(0), "?");
}

TEST(SummaryCtrlTest, SetBottomLiftsBothRestingPlaces) {
  struct Case {
    bool shown;
    float restsAt;
  };
  // With a bottom of 40 the hidden place moves from -600 to -560 and the shown one from 0 to 40.
  // Each case starts at one place and then toggles to the other, so both are checked from both
  // sides.
  for (const Case& c : {Case{false, kHideY + 40}, Case{true, 40}}) {
    SummaryScene s;
    ASSERT_TRUE(s.open("en"));
    if (c.shown) {
      s.ctrl().summaryButton();
      s.settle();
    }
    s.ctrl().setBottom(40);
    // No frame has run since `setBottom`, so the panel must have jumped there; the check after
    // settling then makes sure the slide does not pull it back to the old place.
    EXPECT_EQ(s.panel()->anchoredPosition(), (eng::Vec2{0, c.restsAt})) << "placed at once";
    s.settle();
    EXPECT_NEAR(s.panel()->anchoredPosition().y, c.restsAt, 0.5f);
    s.ctrl().summaryButton();
    s.settle();
    EXPECT_NEAR(s.panel()->anchoredPosition().y, c.shown ? kHideY + 40 : 40, 0.5f) << "the other place";
  }
}

TEST(SummaryCtrlTest, HiddenPanelGoesWhollyBelowTheBottomEdge) {
  struct Case {
    std::string name;
    float lift;    // of the panel's root, as a scene lifts it over the banner
    float bottom;  // setBottom, as the game scene lifts it
    // Expected resting y relative to the root. With the root lifted by 300, y = -600 would leave
    // the panel's top at 300 - 600 + 500 = 200 above the canvas edge, so it must go down to -800,
    // where the top meets the edge. With a bottom of 150 the plain sum is -450, whose top stands
    // 50 too high, hence -500. A bottom of 40 gives -560, which already hides it and is left
    // alone.
    float hiddenY;
  };
  const std::vector<Case> cases = {
      {"no lift: its own hidden place", 0, 0, kHideY},
      {"a small lift still hides it", 0, 40, kHideY + 40},
      {"a lifted root: lowered to the edge", 300, 0, -300 - kPanelH},
      {"a large setBottom: lowered to the edge", 0, 150, -kPanelH},
  };
  for (const Case& c : cases) {
    SummaryScene s;
    ASSERT_TRUE(s.open("en", c.lift)) << c.name;
    s.ctrl().setBottom(c.bottom);
    s.settle();
    EXPECT_NEAR(s.panel()->anchoredPosition().y, c.hiddenY, 0.5f) << c.name;
    s.ctrl().summaryButton();
    s.settle();
    // Lowering the hidden place must not shift the shown one, which stays at the bottom value in
    // each case.
    EXPECT_NEAR(s.panel()->anchoredPosition().y, c.bottom, 0.5f) << c.name << ": shown where it was";
    s.ctrl().summaryButton();
    s.settle();
    EXPECT_NEAR(s.panel()->anchoredPosition().y, c.hiddenY, 0.5f) << c.name << ": hidden again";
  }
}

// The closer node has to be active just when the panel is both shown and switched on; otherwise it
// would take taps meant for the scene. The handler is called directly here, without a simulated
// tap.
TEST(SummaryCtrlTest, ATapOutsideTheShownPanelClosesIt) {
  SummaryScene s;
  ASSERT_TRUE(s.open("ja"));
  EXPECT_FALSE(s.closer()->activeSelf()) << "hidden: taps go to the scene";
  s.ctrl().summaryButton();
  EXPECT_TRUE(s.closer()->activeSelf());
  s.ctrl().forceActive(false);
  EXPECT_FALSE(s.closer()->activeSelf()) << "switched off with the panel";
  // The shown state outlives the switching off, so the closer comes back without another button
  // press.
  s.ctrl().forceActive(true);
  EXPECT_TRUE(s.closer()->activeSelf());
  s.ctrl().closeByOutsideTap();
  EXPECT_FALSE(s.ctrl().summaryDisp);
  EXPECT_FALSE(s.closer()->activeSelf());
  EXPECT_FALSE(s.soundPlaying());
  // Unlike `summaryButton`, which toggles, this call can only close, so repeating it on a hidden
  // panel changes nothing.
  s.ctrl().closeByOutsideTap();
  EXPECT_FALSE(s.ctrl().summaryDisp) << "a stray second tap does not open it again";
}

}  // namespace
