// SPDX-License-Identifier: GPL-3.0-or-later
// The title hub: its switches, the picture reset behind its confirmation and the gate, the back
// ladder, the buttons that have somewhere to go, and the first-play queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "catalog/picture_store.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "tests/title/title_scene_fixture.h"
#include "widgets/sliding_knob.h"

namespace title_test {
namespace {

namespace fs = std::filesystem;

// Drives the real title scene through its button handlers and the back key, then checks what is
// shown, stored, erased and heard. A test sets any stored values first, calls open(), acts, and
// runs frames where a slide, a queued key or a timed sign needs them. The list of started sounds
// is shared through the fixture and emptied by reading it, so a test reads it once just before the
// action it wants to judge. Windows and buttons are looked up by their path under the body panel.
class Title : public TitleSceneTest {
 public:
  float knobX(SlidingKnob* sld) { return sld->knob->anchoredPosition().x; }
  // Reading takes the recorded starts away, so call it once for each press; a second call would no
  // longer find the same click.
  bool heardClick() {
    for (const std::string& clip : soundsStarted()) {
      if (clip == "se_button") return true;
    }
    return false;
  }
  // The key is only queued here; the frame that follows lets the scene see it.
  void back() {
    rt().input.queueKey(eng::InputKey::back);
    frames(1);
  }
  // Adds true as 1 and false as 0, so subfolders are not counted. The folder must exist, or the
  // iterator throws.
  int fileCount(const fs::path& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file();
    return n;
  }
};

TEST_F(Title, TheEffectsSwitchClicksOnlyWhenSwitchedOnAndSlidesItsKnob) {
  open();
  title().PushSetting();
  ASSERT_TRUE(shows("winSetting"));
  SlidingKnob* sld = title().effectsSwitch;
  // startEnd is the knob's place for on, finishEnd its place for off.
  EXPECT_FLOAT_EQ(knobX(sld), sld->startEnd.x);  // on at first start
  // Drops the sounds started so far, so that the next heardClick() judges PushSE() alone.
  soundsStarted();

  EXPECT_FALSE(shows("winSetting/Window/RowSE/Switch/Track/TrackOff"));  // green while on

  title().PushSE();
  EXPECT_FALSE(heardClick());
  EXPECT_EQ(SoundSwitches::effects(), SoundSwitches::kOff);
  EXPECT_TRUE(shows("winSetting/Window/RowSE/Switch/Track/TrackOff"));  // grey once off
  // Half a second at 60 frames a second, enough for the knob to come to rest on the exact end.
  frames(30);
  EXPECT_FLOAT_EQ(knobX(sld), sld->finishEnd.x);

  title().PushSE();
  EXPECT_TRUE(heardClick());
  EXPECT_EQ(SoundSwitches::effects(), SoundSwitches::kOn);
  EXPECT_FALSE(shows("winSetting/Window/RowSE/Switch/Track/TrackOff"));
  frames(30);
  EXPECT_FLOAT_EQ(knobX(sld), sld->startEnd.x);
}

TEST_F(Title, TheMusicSwitchPausesAndResumesTheMusic) {
  open();
  AudioSourceNode* music = title().asBgm;
  // Ends the test on a null source, since the lines below go through the pointer.
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->isPlaying());
  title().PushBGM();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(SoundSwitches::music(), SoundSwitches::kOff);
  title().PushBGM();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(SoundSwitches::music(), SoundSwitches::kOn);
}

TEST_F(Title, StoredSwitchesAreShownAtStart) {
  // Stored before open(), because the scene puts its knobs and music in place as it starts.
  SoundSwitches::setEffects(SoundSwitches::kOff);
  SoundSwitches::setMusic(SoundSwitches::kOff);
  open();
  EXPECT_FLOAT_EQ(knobX(title().effectsSwitch), title().effectsSwitch->finishEnd.x);
  EXPECT_FLOAT_EQ(knobX(title().musicSwitch), title().musicSwitch->finishEnd.x);
  EXPECT_FALSE(title().asBgm->isPlaying());
  // The window has to be open first: shows() is true only when the node and all its parents are
  // active.
  title().PushSetting();
  EXPECT_TRUE(shows("winSetting/Window/RowSE/Switch/Track/TrackOff"));  // grey
  EXPECT_TRUE(shows("winSetting/Window/RowBGM/Switch/Track/TrackOff"));
  EXPECT_FALSE(shows("winSetting/Window/RowTestMode"));  // the shipped game has no test mode
}

TEST_F(Title, TheResetErasesEveryPictureOnlyAfterTheRightAnswer) {
  open();
  // Two pictures go into each folder, under two forms of name, so the counts before the reset are
  // 2 and 2.
  for (const fs::path& dir : {PictureStore::fullFolder(), PictureStore::thumbFolder()}) {
    for (const char* name : {"PIC_V02_240101000000_000000.jpg", "PIC_V01_230101000000_1.jpg"}) {
      // The temporary stream closes at the end of the statement, so the file is complete before
      // anything counts it.
      std::ofstream(dir / name) << "jpeg";
    }
  }
  Prefs::setString(PrefKeys::kBookOpened, "240101000000");
  SoundSwitches::setEffects(SoundSwitches::kOff);
  // Kept to show that erasing the pictures leaves the first-play queue as it was.
  const int queued = Prefs::getInt("APPDEF_NEXTOBJ1", -1);

  title().PushSetting();
  title().PushDicReset();
  EXPECT_TRUE(shows("winDicReset"));
  EXPECT_FALSE(shows("winSetting"));
  title().PushDicResetRun();
  EXPECT_TRUE(shows("winSetting"));  // the confirmation gives the settings back
  // Types the product plus one; both folders must then still hold their two files.
  answerGate(false);
  EXPECT_FALSE(shows("resetDone"));
  EXPECT_EQ(fileCount(PictureStore::fullFolder()), 2);
  EXPECT_EQ(fileCount(PictureStore::thumbFolder()), 2);

  title().PushDicReset();
  title().PushDicResetRun();
  // Effects go on again, in the stored switch and in the player, so that the sound of the finished
  // reset can start.
  SoundSwitches::setEffects(SoundSwitches::kOn);
  if (title().snd) title().snd->setSound(SoundSwitches::kOn);
  soundsStarted();
  answerGate(true);
  EXPECT_EQ(fileCount(PictureStore::fullFolder()), 0);
  EXPECT_EQ(fileCount(PictureStore::thumbFolder()), 0);
  // The emptied book's picture and a soft sound say it is done, then the sign goes.
  EXPECT_TRUE(shows("resetDone"));
  // Taken once into a local, because both the count and the failure message need the list.
  const std::vector<std::string> heard = soundsStarted();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se_reset_done"), 1) << testing::PrintToString(heard);
  // 150 frames are 2.5 seconds, longer than the sign stays.
  frames(150);
  EXPECT_FALSE(shows("resetDone"));
  SoundSwitches::setEffects(SoundSwitches::kOff);
  EXPECT_EQ(Prefs::getString(PrefKeys::kBookOpened, ""), "240101000000");
  EXPECT_EQ(SoundSwitches::effects(), SoundSwitches::kOff);
  EXPECT_EQ(Prefs::getInt("APPDEF_NEXTOBJ1", -1), queued);
}

TEST_F(Title, BackClimbsFromTheResetToTheSettingsToTheTitleAndThenAsks) {
  open();
  title().PushSetting();
  title().PushDicReset();
  // One press climbs one step: reset to settings, settings to title, title to the quit question.
  back();
  EXPECT_TRUE(shows("winSetting"));
  EXPECT_FALSE(shows("winDicReset"));
  back();
  EXPECT_FALSE(shows("winSetting"));
  EXPECT_FALSE(rt().quitRequested);
  back();
  EXPECT_TRUE(shows("winQuit"));
  EXPECT_FALSE(rt().quitRequested);
}

TEST_F(Title, BackClosesTheGateAndEachWindowButNotTheReviewRequest) {
  open();
  title().PushSetting();
  title().PushDicReset();
  title().PushDicResetRun();
  back();  // the gate first: nothing is erased
  EXPECT_FALSE(gate().isOpen());
  EXPECT_TRUE(shows("winSetting"));
  back();
  // Member pointers paired with the window each one opens, so both windows go through the same
  // steps.
  for (const auto& [show, win] : {std::pair{&TitleScene::PushCredit, "winCredit"},
                                  std::pair{&TitleScene::PushLine, "winLine"}}) {
    (title().*show)();
    back();
    EXPECT_FALSE(shows(win)) << win;
  }
  EXPECT_FALSE(rt().quitRequested);
  title().PushReviewDialogOpen();
  back();
  EXPECT_TRUE(shows("winQuit"));  // asked over the review request, which stays
  EXPECT_TRUE(shows("winReviewDialog"));
  EXPECT_FALSE(rt().quitRequested);
}

TEST_F(Title, BackOnTheBareTitleAsksAndOnlyAGrownUpsYesQuits) {
  // The question is in pictures; the back key answers no, so a child mashing it never quits.
  enum class Answer { back, no, yesWrongGate, yesRightGate };
  struct Case {
    const char* name;
    Answer answer;
    bool quits;
  };
  // The quitting case stays last: quitRequested belongs to the runtime that all the cases share,
  // and nothing here clears it.
  const Case cases[] = {{"back again", Answer::back, false},
                        {"no", Answer::no, false},
                        {"yes, the gate answered wrongly", Answer::yesWrongGate, false},
                        {"yes, the gate answered", Answer::yesRightGate, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    back();
    ASSERT_TRUE(shows("winQuit"));
    switch (c.answer) {
      case Answer::back: back(); break;
      case Answer::no: title().PushQuitWinClose(); break;
      case Answer::yesWrongGate:
      case Answer::yesRightGate:
        title().PushQuitRun();
        answerGate(c.answer == Answer::yesRightGate);
        break;
    }
    frames(1);
    EXPECT_FALSE(shows("winQuit"));
    EXPECT_EQ(rt().quitRequested, c.quits);
    // A granted quit also sets isUpdateDisable; after the other answers it must still be false.
    EXPECT_EQ(title().isUpdateDisable, c.quits);
  }
}

TEST_F(Title, WithNoQuitBackOnTheBareTitleDoesNothing) {
  open();
  rt().platform->noQuit = true;
  back();
  frames(1);
  EXPECT_FALSE(rt().quitRequested);
  EXPECT_FALSE(title().isUpdateDisable);
}

TEST_F(Title, ButtonsWithoutAnAddressAreHidden) {
  struct Case {
    const char* language;
    bool links;
    bool maker, lineSend, lineFriend, twitter;
  };
  const Case cases[] = {
      {"ja", false, false, false, false, false},
      {"ja", true, true, true, true, true},
      {"en", true, true, false, false, true},  // LINE is offered in Japanese only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.links ? " with links" : ""));
    open(c.language, c.links ? allLinks() : LinkSettings{});
    // Opens the window that holds the copy, LINE and Twitter buttons; while it is closed none of
    // them would count as shown.
    title().PushLine();
    EXPECT_EQ(shows("btnTarvic"), c.maker);
    EXPECT_TRUE(shows("winLine/Window/btnCopy"));
    EXPECT_EQ(shows("winLine/Window/btnLineSend"), c.lineSend);
    EXPECT_EQ(shows("winLine/Window/btnLineFriend"), c.lineFriend);
    EXPECT_EQ(shows("winLine/Window/btnTwitter"), c.twitter);
    EXPECT_FALSE(shows("btnPictureBook"));  // waits for the remote settings
  }
}

TEST_F(Title, EachStartWritesTheFirstPlayQueueOnce) {
  EXPECT_EQ(Prefs::getInt("APPDEF_FIRSTPLAY", 0), 0);
  open();
  EXPECT_EQ(Prefs::getInt("APPDEF_FIRSTPLAY", 0), 1);
  // The fallback differs from the expected value, here and after the restart, so a missing key
  // fails the check.
  EXPECT_EQ(Prefs::getInt("APPDEF_NEXTOBJ1", -1), 1600);
  Prefs::setInt("APPDEF_NEXTOBJ1", -1);  // the first entry taken by a game
  // Same engine and same stored values, only the scene is loaded again; a second write of the
  // queue would bring 1600 back.
  restart();
  EXPECT_EQ(Prefs::getInt("APPDEF_NEXTOBJ1", 0), -1);
}

}  // namespace
}  // namespace title_test
