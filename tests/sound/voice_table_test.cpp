// SPDX-License-Identifier: GPL-3.0-or-later
// Voice tables: plain voices, face codes mapped by the number of eyes, and the tool sounds.

#include <gtest/gtest.h>

#include "engine/runtime/resources.h"
#include "engine/scene/node.h"
#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"
#include "sound/tool_sounds.h"
#include "sound/voice_table.h"
#include "tests/app/headless_game.h"

namespace {

using game::test::HeadlessGame;
using Bug = VoiceTable::BUG_VOICES;
using Sea = VoiceTable::SEA_VOICES;

// A table of `count` clips named "test_<prefix><index>".
VoiceTable::Clips clips(eng::Resources& res, const std::string& prefix, int count) {
  VoiceTable::Clips out;
  // The number in a clip's name is its place in the table, so an expected name such as
  // "test_bug22" also says which entry was played.
  for (int i = 0; i < count; ++i) out.push_back(res.clip("test_" + prefix + std::to_string(i)));
  return out;
}

// The voice table sits on a node with an audio source of its own, and a child node carries a
// second source for loops. The tables are filled by hand in SetUp, but Init is left to each test,
// so that a test can change the switches before it.
class SoundVoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.open());
    eng::Node* n = game.rt().scenes.active()->addRoot(std::make_unique<eng::Node>("Voices"));
    n->addComponent<AudioSourceNode>();
    loopSource = n->createChild("Loop")->addComponent<AudioSourceNode>();
    voice = n->addComponent<VoiceTable>();
    n->goLive();
    voice->asLoop = loopSource;
    // The sizes matter to the face cases below: 25 bug clips run from 0 to 24 and 14 sea clips
    // from 0 to 13, so the highest sea clip expected there, "test_sea13", is the last one in its
    // table.
    voice->voicesBugs = clips(*game.rt().resources, "bug", 25);
    voice->voicesSeas = clips(*game.rt().resources, "sea", 14);
    voice->comeouts = clips(*game.rt().resources, "comeout", 2);
    voice->loops = clips(*game.rt().resources, "loop", 3);
  }

  HeadlessGame game;
  // Both pointers are borrowed. The node that carries the components is handed to the game's
  // active scene, so they hold only as long as that scene keeps it.
  VoiceTable* voice = nullptr;
  AudioSourceNode* loopSource = nullptr;
};

// One code is cast to both voice enums, so a single row checks the bug table and the sea table
// together.
struct FaceCase {
  int code;
  int eyeno;
  const char* bug;  // clip the bug table plays, "" for none
  const char* sea;
};

TEST_F(SoundVoiceTest, FaceCodesPickAVoiceByTheNumberOfEyes) {
  // The mapping does not simply rise with the code. Without eyes, 102 gives bug clip 21 and 103
  // gives 22, but 104 goes back to 21. With one eye, 100 and 101 share clip 22, 102 and 103 share
  // 23, and 104 is silent. The sea clip for a face code is the bug clip less ten, for example 23
  // and 13.
  const FaceCase cases[] = {
      {100, 2, "test_bug23", "test_sea13"}, {101, 2, "", ""},
      {100, 1, "test_bug22", "test_sea12"}, {101, 1, "test_bug22", "test_sea12"},
      {102, 1, "test_bug23", "test_sea13"}, {103, 1, "test_bug23", "test_sea13"},
      {104, 1, "", ""},
      {100, 0, "test_bug21", "test_sea11"}, {101, 0, "test_bug21", "test_sea11"},
      {102, 0, "test_bug21", "test_sea11"}, {104, 0, "test_bug21", "test_sea11"},
      {103, 0, "test_bug22", "test_sea12"}, {105, 0, "test_bug22", "test_sea12"},
      {106, 0, "test_bug23", "test_sea13"}, {106, 3, "", ""},
      {-1, 0, "", ""}, {107, 0, "", ""},
      {5, 0, "test_bug5", "test_sea5"},  // a plain voice plays as itself
  };
  voice->Init();
  // Reading the started clips also empties the list, which the comparison in the loop relies on.
  // This call drops whatever was recorded before the first case.
  game.startedClips();
  for (const FaceCase& c : cases) {
    voice->PlayVoiceBugs(static_cast<Bug>(c.code), c.eyeno);
    voice->PlayVoiceSeas(static_cast<Sea>(c.code), c.eyeno);
    std::vector<std::string> expected;
    // An empty name adds nothing, so a silent row such as code 101 with two eyes expects an empty
    // list. Bugs come before seas because they are played in that order.
    if (*c.bug) expected.push_back(c.bug);
    if (*c.sea) expected.push_back(c.sea);
    EXPECT_EQ(game.startedClips(), expected) << "code " << c.code << ", eyes " << c.eyeno;
    EXPECT_EQ(voice->n, c.code);
  }
}

TEST_F(SoundVoiceTest, EffectsOffSilencesVoicesAndLoopsButNotTheLastNumbers) {
  // Effects are already off when Init runs. A switch thrown after Init is not what this test
  // covers.
  SoundSwitches::setEffects(SoundSwitches::kOff);
  voice->Init();
  voice->PlayVoiceBugs(Bug::KUWA);
  voice->PlayVoiceBugs(Bug::FACE_BA, 0);
  voice->PlayVoiceSeas(Sea::TAKO);
  voice->PlayLoop(VoiceTable::LOOP_SOUND::TRAIN_DRAG);
  voice->PlayLoopOneShot(VoiceTable::LOOP_SOUND::T1_DRAGSOUND);
  // One check covers all five calls above: a plain voice, a face code, a sea voice, a loop and a
  // one-shot loop.
  EXPECT_TRUE(game.startedClips().empty());
  EXPECT_EQ(voice->n2, 0);
  EXPECT_FLOAT_EQ(loopSource->volume, 0);
}

TEST_F(SoundVoiceTest, ComeOutVoicesAndLoops) {
  voice->Init();
  // B is asked for before A, so the expected order "test_comeout1", "test_comeout0" ties each type
  // to its own clip, and NOTHING between them adds none.
  voice->PlayVoiceComeOut(VoiceTable::COMEOUT::TYPE_B);
  voice->PlayVoiceComeOut(VoiceTable::COMEOUT::NOTHING);
  voice->PlayVoiceComeOut(VoiceTable::COMEOUT::TYPE_A);
  voice->PlayLoop(VoiceTable::LOOP_SOUND::TRAIN_DRAG);
  // NOTHING starts no clip and does not stop the running loop either: the source still plays below
  // until PlayLoopStop.
  voice->PlayLoop(VoiceTable::LOOP_SOUND::NOTHING);
  EXPECT_EQ(game.startedClips(), (std::vector<std::string>{"test_comeout1", "test_comeout0", "test_loop2"}));
  EXPECT_EQ(voice->n2, -1);
  EXPECT_TRUE(loopSource->isPlaying());
  voice->PlayLoopStop();
  EXPECT_FALSE(loopSource->isPlaying());
}

TEST(SoundVoiceNames, BugVoiceNamesForTheLogLine) {
  EXPECT_EQ(VoiceTable::bugVoiceName(3), "KUWA");
  EXPECT_EQ(VoiceTable::bugVoiceName(-1), "NOTHING");
  EXPECT_EQ(VoiceTable::bugVoiceName(106), "FACE_BI");
  // A number without a name comes back as its digits. 50 lies between the plain voices and the
  // face codes that are tested here.
  EXPECT_EQ(VoiceTable::bugVoiceName(50), "50");
}

class SoundSubsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.open());
    eng::Node* n = game.rt().scenes.active()->addRoot(std::make_unique<eng::Node>("Tools"));
    source = n->addComponent<AudioSourceNode>();
    subs = n->addComponent<ToolSounds>();
    n->goLive();
    // Drawing uses clips 0 to 2 and zooming uses 3 and 4, so the tests below need all five
    // entries.
    subs->loops = clips(*game.rt().resources, "tool", 5);
    subs->Init();
  }

  HeadlessGame game;
  AudioSourceNode* source = nullptr;
  ToolSounds* subs = nullptr;
};

TEST_F(SoundSubsTest, ToolsStartTheirLoopOrTheirEndShot) {
  // Bucket Tool is the odd one: silent while drawing, with its sound at the end. The last two
  // tools make no sound at either point.
  const struct { const char* tool; const char* atStart; const char* atEnd; } cases[] = {
      {"Pencil Tool", "test_tool0", ""}, {"Crayon Tool", "test_tool0", ""},
      {"Ink Tool", "test_tool1", ""},    {"Brush Tool", "test_tool1", ""},
      {"Eraser Tool", "test_tool1", ""}, {"Bucket Tool", "", "test_tool2"},
      {"Magnifier", "", ""},             {"Stamp Tool", "", ""},
  };
  for (const auto& c : cases) {
    subs->drawStart(c.tool);
    EXPECT_EQ(game.startedClips(), *c.atStart ? std::vector<std::string>{c.atStart} : std::vector<std::string>{})
        << c.tool;
    EXPECT_EQ(source->isPlaying(), *c.atStart != 0) << c.tool;
    subs->drawEnd();
    // The list was emptied by the check after drawStart, so what is read here was started by
    // drawEnd alone.
    EXPECT_EQ(game.startedClips(), *c.atEnd ? std::vector<std::string>{c.atEnd} : std::vector<std::string>{})
        << c.tool;
    EXPECT_FALSE(subs->isLooping) << c.tool;
    source->stop();  // the end shot must not sound into the next case
  }
}

TEST_F(SoundSubsTest, ASecondDrawStartIsIgnoredUntilTheDrawEnds) {
  // Bucket Tool goes first because it is silent at the start. Had the second call been taken,
  // "test_tool0" would sound at once and the end shot "test_tool2" would be missing.
  subs->drawStart("Bucket Tool");
  subs->drawStart("Pencil Tool");
  EXPECT_TRUE(game.startedClips().empty());
  subs->drawEnd();
  EXPECT_EQ(game.startedClips(), std::vector<std::string>{"test_tool2"});
}

TEST_F(SoundSubsTest, ZoomLoops) {
  subs->zoomStart(true);
  // Unlike a second drawStart, a second zoomStart takes effect without an end in between: true
  // plays clip 3, then false plays clip 4.
  subs->zoomStart(false);
  EXPECT_EQ(game.startedClips(), (std::vector<std::string>{"test_tool3", "test_tool4"}));
  subs->zoomEnd();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
