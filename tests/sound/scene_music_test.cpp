// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's music at each scene start: which clip plays on, restarts or falls silent.

#include <gtest/gtest.h>

#include "base/scene_names.h"
#include "engine/scene/node.h"
#include "frame/scene_sound.h"
#include "sound/audio_source_node.h"
#include "sound/music_table.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "tests/app/headless_game.h"

namespace {

using game::test::HeadlessGame;

// A sound object like the game's, with a small table: 0 and 1 share a clip, 2 has the stop flag,
// 3 another clip, 4 an empty entry; 5 and beyond are not in the table.
nlohmann::json soundObjectScene() {
  // The stop flags cover only the first three entries, so entry 3 also shows that a missing flag
  // means the music plays. The object is persistent because the tests switch scenes and expect to
  // find the same one again.
  return nlohmann::json::parse(R"({"nodes": [{
    "name": "FadeManager", "persistent": true,
    "components": [
      {"type": "AudioSourceNode", "loop": true},
      {"type": "SoundPlayer", "overlappingSource": "FadeManager/SE1", "cuttingSource": "FadeManager/SE2"},
      {"type": "MusicTable",
       "clips": ["test_music_a", "test_music_a", "test_music_a", "test_music_b", null],
       "silencedAtStart": [false, false, true],
       "volumes": [0.3, 0.8, 0.5, 0.6, 0.7]}],
    "children": [{"name": "SE1", "components": [{"type": "AudioSourceNode"}]},
                 {"name": "SE2", "components": [{"type": "AudioSourceNode"}]}]}]})");
}

// A case is two scene starts in a row; the fields from playing on say what must hold after the
// second.
struct MusicCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  int musicSwitch;  // the "BGM" preference
  int first;        // music number of the first scene, -1 for no music before
  int second;       // music number of the next scene
  bool playing;
  std::vector<std::string> startsInSecond;
  const char* clip;  // the source's clip after the second scene start
  float volume;
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class SceneMusicTest : public ::testing::TestWithParam<MusicCase> {};

// Attaches the sound object in the first scene, switches scenes, attaches again with the second
// number and compares the music source with the case.
TEST_P(SceneMusicTest, SecondSceneStart) {
  const MusicCase& c = GetParam();
  HeadlessGame game;
  game.scenes["first"] = soundObjectScene();
  ASSERT_TRUE(game.open("first"));
  // Set before the first attach, because the switch decides there whether the music starts.
  SoundSwitches::setMusic(c.musicSwitch);
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  // With -1 nothing is attached, so both pointers stay null until the second scene's attach fills
  // them.
  if (c.first >= 0) SceneSound::attach(snd, asBgm, c.first);
  game.frames(3);
  game.switchTo("second");
  // Reading the list also empties it. The starts of the first scene are dropped here, so that the
  // later check sees those of the second alone.
  game.startedClips();

  eng::Node* object = SceneSound::attach(snd, asBgm, c.second);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name(), "FadeManager");
  ASSERT_NE(asBgm, nullptr);
  EXPECT_NE(snd, nullptr);
  game.frames(1);
  EXPECT_EQ(asBgm->isPlaying(), c.playing);
  EXPECT_EQ(game.startedClips(), c.startsInSecond);
  // A source without a clip compares as an empty name instead of being dereferenced.
  EXPECT_EQ(asBgm->clip ? asBgm->clip->name() : "", c.clip);
  EXPECT_FLOAT_EQ(asBgm->volume, c.volume);
}

const int on = SoundSwitches::kOn, off = SoundSwitches::kOff;
// Clip, volume and playing change separately. An empty entry stops the music and takes its volume,
// 0.7, but leaves the old clip in the source; a number beyond the table stops it and leaves the
// volume at 0.3 as well. The stop flag and the music switch prevent the start only: clip and
// volume are still set, ready for a later start.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneMusicTest,
    ::testing::Values(
        MusicCase{"SharedClipPlaysOnWithTheNewVolume", on, 0, 1, true, {}, "test_music_a", 0.8f},
        MusicCase{"SameNumberPlaysOn", on, 0, 0, true, {}, "test_music_a", 0.3f},
        MusicCase{"OtherClipRestarts", on, 0, 3, true, {"test_music_b"}, "test_music_b", 0.6f},
        MusicCase{"FirstMusicStarts", on, -1, 0, true, {"test_music_a"}, "test_music_a", 0.3f},
        MusicCase{"StopFlagSilencesTheSameClip", on, 0, 2, false, {}, "test_music_a", 0.5f},
        MusicCase{"StopFlagDoesNotStartIt", on, -1, 2, false, {}, "test_music_a", 0.5f},
        MusicCase{"EmptyEntrySilences", on, 0, 4, false, {}, "test_music_a", 0.7f},
        MusicCase{"NumberBeyondTheTableSilences", on, 0, 6, false, {}, "test_music_a", 0.3f},
        MusicCase{"MusicOffLoadsButDoesNotStart", off, -1, 3, false, {}, "test_music_b", 0.6f},
        MusicCase{"MusicOffStartsNothingOnChange", off, 0, 3, false, {}, "test_music_b", 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });

// No scene here supplies a sound object, so the first attach has to make it. The second must
// return that same object, or two of them would play music over each other.
TEST(SceneMusic, FirstSceneMakesTheSoundObjectThatOutlivesSceneLoads) {
  HeadlessGame game;
  ASSERT_TRUE(game.open());
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  eng::Node* made = SceneSound::attach(snd, asBgm, MusicNumbers::kTitle);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(snd, nullptr);
  ASSERT_NE(asBgm, nullptr);
  EXPECT_EQ(made->name(), "FadeManager");
  // This also empties the list, so the check after the scene switch is about the second attach
  // only.
  EXPECT_EQ(game.startedClips().size(), 1u);

  game.switchTo("next");
  // Compares the address, not just the name: a new object of the same name would fail.
  EXPECT_EQ(game.rt().scenes.find("FadeManager"), made);
  EXPECT_EQ(SceneSound::attach(snd, asBgm, MusicNumbers::kTitle), made);
  EXPECT_TRUE(asBgm->isPlaying());
  EXPECT_TRUE(game.startedClips().empty());
}

// The first picture waits for no music: the title's music is made once that frame is shown,
// and the other clips named so far on the frames after, one a frame.
TEST(SceneMusic, MusicIsMadeOnlyOnceTheFirstFrameIsShown) {
  // Three states in order: asked for but not loaded, still not loaded after the first frame,
  // loaded after the second. The frames must be run one at a time to tell them apart.
  HeadlessGame game;
  ASSERT_TRUE(game.open());
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  SceneSound::attach(snd, asBgm, MusicNumbers::kTitle);
  ASSERT_NE(asBgm, nullptr);
  ASSERT_TRUE(asBgm->clip);
  EXPECT_TRUE(asBgm->isPlaying()) << "asked for, so playing, even before it sounds";
  EXPECT_EQ(game.startedClips(), std::vector<std::string>{asBgm->clip->name()});

  game.frames(1);
  EXPECT_FALSE(asBgm->clip->loaded()) << "the first frame is drawn without it";
  game.frames(1);
  EXPECT_TRUE(asBgm->clip->loaded());
  EXPECT_TRUE(asBgm->isPlaying());
  EXPECT_TRUE(game.startedClips().empty()) << "its start is recorded once, when asked";

  ASSERT_NE(snd, nullptr);
  ASSERT_FALSE(snd->effects.empty());
  // At one clip a frame this many frames are the least the effects need; the 40 more leave room
  // for other clips waiting in the same queue.
  game.frames(static_cast<int>(snd->effects.size()) + 40);
  // The list may hold empty entries, which count as done. The name after the check is evaluated
  // only on failure, when the clip can't be null.
  for (const auto& clip : snd->effects) EXPECT_TRUE(!clip || clip->loaded()) << clip->name();
}

// The same call starts the clip while the switch is on, and stops the source without a new start
// once it is off.
TEST(SceneMusic, BgmChangeFollowsTheMusicSwitch) {
  HeadlessGame game;
  game.scenes["first"] = soundObjectScene();
  ASSERT_TRUE(game.open("first"));
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  SceneSound::attach(snd, asBgm, 0);
  auto other = game.rt().resources->clip("test_music_b");

  SoundSwitches::changeMusic(asBgm, other);
  // The list was not read after the attach, so it holds that start too, ahead of the one from the
  // change.
  EXPECT_EQ(game.startedClips(), (std::vector<std::string>{"test_music_a", "test_music_b"}));
  SoundSwitches::setMusic(off);
  // The clip is the one already playing, so the stop must come from the switch and not from a
  // change of clip.
  SoundSwitches::changeMusic(asBgm, other);
  EXPECT_FALSE(asBgm->isPlaying());
  EXPECT_TRUE(game.startedClips().empty());
}

// The order of the steps matters, since each starts from the volume the last one left: 7 keeps the
// 0 set by off, and -5 keeps the 1 set by on. On gives full volume, not the 0.3 that the table has
// for this music.
TEST(SceneMusic, SetBgmVolumeSilencesOrRestoresOnlyForSwitchValues) {
  HeadlessGame game;
  game.scenes["first"] = soundObjectScene();
  ASSERT_TRUE(game.open("first"));
  SoundPlayer* snd = nullptr;
  AudioSourceNode* asBgm = nullptr;
  SceneSound::attach(snd, asBgm, 0);
  const struct { int value; float volume; } steps[] = {{off, 0}, {7, 0}, {on, 1}, {-5, 1}};
  for (const auto& s : steps) {
    SoundSwitches::applyMusicVolume(asBgm, s.value);
    EXPECT_FLOAT_EQ(asBgm->volume, s.volume) << s.value;
  }
}

}  // namespace
