// SPDX-License-Identifier: GPL-3.0-or-later
// The effects player: the overlapping and the cutting source, the numbered table and the switch.

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/resources.h"
#include "frame/scene_sound.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "tests/app/headless_game.h"

namespace {

using game::test::HeadlessGame;

// The game's own sound object, made the way the first scene makes it.
class MainSoundTest : public ::testing::Test {
 protected:
  // Each test calls this first: it brings the game up, makes the player under the given switch and
  // leaves the list of started clips empty, so a test counts only its own plays.
  void open(int effectsSwitch) {
    ASSERT_TRUE(game.open());
    SoundSwitches::setEffects(effectsSwitch);
    AudioSourceNode* asBgm = nullptr;
    // The switch has to be set before this call, because the player is made here and
    // EffectsOffAtCreationPlayNothing looks at the source volumes without ever calling setSound.
    SceneSound::attach(snd, asBgm, -1);
    ASSERT_NE(snd, nullptr);
    ASSERT_NE(snd->overlappingSource, nullptr);
    ASSERT_NE(snd->cuttingSource, nullptr);
    tap = game.rt().resources->clip("test_tap");
    // Reading the list also empties it, so the result is dropped here to forget whatever opening
    // the game started.
    game.startedClips();
  }

  // Members are destroyed in reverse order, so the clip handle is let go before the game; keep the
  // game declared first.
  HeadlessGame game;
  SoundPlayer* snd = nullptr;
  std::shared_ptr<const eng::AudioClip> tap;
};

TEST_F(MainSoundTest, NumberedEffectsAreTheGameClips) {
  open(SoundSwitches::kOn);
  snd->PlaySoundSE(SoundPlayer::_SE_BUTTON);
  snd->PlaySoundSE(SoundPlayer::_SE_FANFARE);
  snd->PlaySoundSE2(SoundPlayer::_SE_BUTTON_PEN);
  EXPECT_EQ(game.startedClips(), (std::vector<std::string>{"se_button", "se_fanfare", "se_button_pen"}));
}

TEST_F(MainSoundTest, NumbersOutsideTheTablePlayNothing) {
  open(SoundSwitches::kOn);
  const int table = static_cast<int>(snd->effects.size());
  // Both edges of the table are tried: -1 lies just before the first entry, and the table's size
  // is the first number past the last one.
  for (int n : {-1, table, table + 5}) {
    snd->PlaySoundSE(n);
    snd->PlaySoundSE2(n);
  }
  EXPECT_TRUE(game.startedClips().empty());
}

TEST_F(MainSoundTest, OverlappingAndCuttingSources) {
  open(SoundSwitches::kOn);
  snd->PlaySoundSE(tap);
  snd->PlaySoundSE(tap);
  EXPECT_EQ(game.rt().audio->busyCount(), 2);
  snd->PlaySoundSE2(tap);
  snd->PlaySoundSE2(tap);
  EXPECT_EQ(game.rt().audio->busyCount(), 3);  // two overlapping, only the second cutting
  // This counts starts, not sounds still playing: 2 overlapping and 2 cutting make 4, although the
  // first cutting one was cut short and only 3 are busy.
  EXPECT_EQ(game.startedClips().size(), 4u);
}

TEST_F(MainSoundTest, IfStopDropsTheSoundWhileOneSounds) {
  open(SoundSwitches::kOn);
  snd->PlaySoundSEifStop(tap);
  // The first play is still sounding here, so this one is dropped rather than queued or
  // overlapped.
  snd->PlaySoundSEifStop(tap);
  EXPECT_EQ(game.startedClips().size(), 1u);
  snd->PlaySoundSE_Stop();
  snd->PlaySoundSEifStop(tap);
  // The read before the stop emptied the list, so the 1 here is the play after the stop alone.
  EXPECT_EQ(game.startedClips().size(), 1u);
}

TEST_F(MainSoundTest, AllStopSilencesBothSources) {
  open(SoundSwitches::kOn);
  snd->PlaySoundSE(tap);
  snd->PlaySoundSE2(tap);
  snd->allStop();
  EXPECT_FALSE(snd->overlappingSource->isPlaying());
  EXPECT_FALSE(snd->cuttingSource->isPlaying());
}

// Every way of playing an effect, for the switch-off cases.
const std::vector<std::pair<const char*, std::function<void(SoundPlayer&, const SoundPlayer::Clip&)>>> kPlays = {
    {"PlaySoundSE(n)", [](SoundPlayer& s, const SoundPlayer::Clip&) { s.PlaySoundSE(SoundPlayer::_SE_BUTTON); }},
    {"PlaySoundSE2(n)", [](SoundPlayer& s, const SoundPlayer::Clip&) { s.PlaySoundSE2(SoundPlayer::_SE_BUTTON); }},
    {"PlaySoundSE(clip)", [](SoundPlayer& s, const SoundPlayer::Clip& c) { s.PlaySoundSE(c); }},
    {"PlaySoundSE2(clip)", [](SoundPlayer& s, const SoundPlayer::Clip& c) { s.PlaySoundSE2(c); }},
    {"PlaySoundSEifStop", [](SoundPlayer& s, const SoundPlayer::Clip& c) { s.PlaySoundSEifStop(c); }},
};

TEST_F(MainSoundTest, EffectsOffAtCreationPlayNothing) {
  open(SoundSwitches::kOff);
  EXPECT_FALSE(snd->isSoundOK());
  EXPECT_FLOAT_EQ(snd->overlappingSource->volume, 0);
  EXPECT_FLOAT_EQ(snd->cuttingSource->volume, 0);
  for (const auto& [name, play] : kPlays) {
    play(*snd, tap);
    EXPECT_TRUE(game.startedClips().empty()) << name;
  }
}

TEST_F(MainSoundTest, SetSoundSwitchesOffAndOnAgain) {
  open(SoundSwitches::kOn);
  snd->setSound(SoundSwitches::kOff);
  for (const auto& [name, play] : kPlays) {
    play(*snd, tap);
    EXPECT_TRUE(game.startedClips().empty()) << name;
  }
  // The same player object is switched back on, which has to restore the volume as well as let
  // plays through.
  snd->setSound(SoundSwitches::kOn);
  EXPECT_FLOAT_EQ(snd->overlappingSource->volume, 1);
  snd->PlaySoundSE(tap);
  // Exactly 1 also shows that none of the five plays made while the switch was off was kept back
  // and started later.
  EXPECT_EQ(game.startedClips().size(), 1u);
}

}  // namespace
