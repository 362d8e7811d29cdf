// SPDX-License-Identifier: GPL-3.0-or-later
// The clips of a scene that has gone let their samples go, so another scene's music holds no
// memory; a clip the scene names or plays, or one still sounding, keeps them, and a clip let go
// is made again by its loader when it is wanted.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace eng {
namespace {

class ClipReleaseTest : public ::testing::Test {
 protected:
  // A clip of a tenth of a second whose loader counts its runs.
  std::shared_ptr<const AudioClip> clip(const char* name, int& runs) {
    return audio.makeClip(name, [&runs](SampleFormat format) {
      ++runs;
      return std::vector<int16_t>(static_cast<size_t>(format.sampleRate / 10 * format.channels), 100);
    });
  }
  // The frames the engine runs until the clips the scene wants are made.
  void makeWanted() {
    for (int frame = 0; frame < 100 && audio.hasClipsToMake(); ++frame) audio.betweenFrames();
  }

  AudioSystem audio{/*noSound=*/true};
};

TEST_F(ClipReleaseTest, ANewSceneLetsGoOfTheClipsItDoesNotUse) {
  int musicRuns = 0, tapRuns = 0;
  auto music = clip("title_music", musicRuns), tap = clip("tap", tapRuns);
  makeWanted();
  ASSERT_TRUE(music->loaded() && tap->loaded());
  audio.beginScene();
  audio.want(tap);  // the new scene names the tap
  audio.releaseUnwanted();
  EXPECT_FALSE(music->loaded());
  EXPECT_TRUE(tap->loaded());
  EXPECT_FALSE(audio.hasClipsToMake()) << "a clip of the last scene is not made again unasked";

  AudioSource source(audio, "Music");
  source.setClip(music);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(music->loaded());
  EXPECT_EQ(musicRuns, 2) << "made again by its loader";
  EXPECT_EQ(tapRuns, 1);
}

TEST_F(ClipReleaseTest, AClipStillSoundingKeepsItsSamplesUntilItStops) {
  int runs = 0;
  auto music = clip("title_music", runs);
  AudioSource source(audio, "Music");
  source.setLoop(true);
  source.setClip(music);
  source.play();
  audio.beginScene();
  audio.releaseUnwanted();
  EXPECT_TRUE(music->loaded()) << "the last scene's music fades out over the switch";
  source.stop();
  for (int frame = 0; frame < 200; ++frame) audio.betweenFrames();  // the look made every so often
  EXPECT_FALSE(music->loaded());
}

TEST_F(ClipReleaseTest, AClipLetGoIsMadeBetweenFramesWhenALaterSceneNamesIt) {
  int runs = 0;
  auto music = clip("game_music", runs);
  makeWanted();
  audio.beginScene();
  audio.releaseUnwanted();
  ASSERT_FALSE(music->loaded());
  audio.beginScene();
  audio.want(music);
  EXPECT_TRUE(audio.hasClipsToMake());
  makeWanted();
  EXPECT_TRUE(music->loaded()) << "ready before a touch plays it";
  EXPECT_EQ(runs, 2);
}

TEST_F(ClipReleaseTest, AClipMadeFromSamplesIsNeverLetGo) {
  PcmBuffer pcm;
  pcm.sampleRate = AudioSystem::kRequestedFormat.sampleRate;
  pcm.channels = 1;
  pcm.samples.assign(4410, 0.25f);
  auto recorded = audio.makeClip("recorded", pcm);
  ASSERT_TRUE(recorded);
  audio.beginScene();
  audio.releaseUnwanted();
  EXPECT_TRUE(recorded->loaded());
  EXPECT_GT(recorded->frameCount(), 0);
}

}  // namespace
}  // namespace eng
