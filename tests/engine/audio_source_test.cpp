// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/audio_source.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/audio_system.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// Writes a 16-bit PCM WAV file of a quiet square wave.
void writeWav(const std::filesystem::path& path, int sampleRate, int channels, int frames) {
  // RIFF fields are little-endian, and both helpers write a value's bytes as they lie in memory,
  // so the header is right only on a little-endian host.
  auto put32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
  auto put16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
  // Two bytes a sample: a tenth of a second of 22050 Hz mono is 2205 frames, so 4410 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, then the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<uint16_t>(channels));
  put32(out, static_cast<uint32_t>(sampleRate));
  put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  put16(out, static_cast<uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  // 0xF448 is -3000 as a signed 16-bit value, so the wave swings evenly around zero. The index
  // counts interleaved samples: each level lasts 50 frames in mono but 25 in stereo.
  for (int i = 0; i < frames * channels; ++i) put16(out, (i / 50) % 2 ? 3000 : 0xF448);
}

// Builds a quiet sine at the buffer's default sample rate, one value per frame. A fraction of a
// sample at the end is cut off.
PcmBuffer tonePcm(double seconds) {
  PcmBuffer pcm;
  pcm.samples.resize(static_cast<size_t>(seconds * pcm.sampleRate));
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    pcm.samples[i] = 0.2f * static_cast<float>(std::sin(i * 0.06));
  }
  return pcm;
}

// Runs every case on the real mixer (SDL's dummy driver in tests) and on the simulated one.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  bool noSound() const { return GetParam(); }

  // A null clip only records a failure here and is still returned, so the calling test runs on.
  std::shared_ptr<const AudioClip> tone(const std::string& name, double seconds) {
    auto clip = audio.makeClip(name, tonePcm(seconds));
    EXPECT_NE(clip, nullptr);
    return clip;
  }

  // Lets sound time pass (real and simulated alike) until `done` holds, for at most ten
  // seconds; the bound only keeps a broken build from hanging.
  bool waitUntil(const std::function<bool()>& done) {
    // The condition is tested before any time passes, so one that already holds costs nothing.
    // 1000 steps of 0.01 s give the ten seconds, and the last step gets its own check after the
    // loop.
    for (int step = 0; step < 1000; ++step) {
      if (done()) return true;
      passTime(0.01);
    }
    return done();
  }

  // The simulated mixer moves only by advanceTime and the real one only by the wall clock, so both
  // are moved by the same amount and one test body serves either.
  void passTime(double seconds) {
    audio.advanceTime(seconds);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

  // Built from the test parameter before the test body runs. As a fixture member it outlives the
  // sources, which are locals of the tests.
  AudioSystem audio{noSound()};
};

TEST_P(AudioSourceTest, OpensTheDummyDeviceUnlessToldNoSound) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (noSound()) {
    // With any other driver, or none named, the mixer case checks nothing, since whether a device
    // opens then depends on the host.
    EXPECT_FALSE(audio.hasDevice());
  } else if (driver && std::strcmp(driver, "dummy") == 0) {
    EXPECT_TRUE(audio.hasDevice());
  }
}

TEST_P(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
  AudioSource source(audio, "as1");
  source.setClip(tone("beep", 0.15));
  EXPECT_FALSE(source.isPlaying());
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); }));
}

TEST_P(AudioSourceTest, WavFilesLoadUnderTheirFileNameAndPlay) {
  struct Case {
    const char* name;
    int sampleRate;
    int channels;
  };
  const Case cases[] = {{"chirp", 22050, 1}, {"bell", 44100, 2}};  // converted and as played
  test::ScratchFolder folder;
  AudioSource source(audio, "as1");
  for (const Case& c : cases) {
    const auto path = folder / (std::string(c.name) + ".wav");
    writeWav(path, c.sampleRate, c.channels, c.sampleRate / 10);
    auto clip = audio.loadClip(path.string());
    // Fatal, unlike the checks after it, because the next lines dereference the clip.
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_NEAR(clip->seconds(), 0.1, 0.002) << c.name;
    source.playOneShot(clip);
    EXPECT_TRUE(source.isPlaying()) << c.name;
    // Also clears the source for the next case: a sound left over would make isPlaying() true
    // whether or not the next file played.
    EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); })) << c.name;
  }
}

TEST_P(AudioSourceTest, UnreadableFilesAndBuffersGiveNoClip) {
  test::ScratchFolder folder;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loadClip reads it.
  std::ofstream(folder / "noise.wav") << "RIFF but nothing a decoder could use";
  EXPECT_EQ(audio.loadClip((folder / "missing.wav").string()), nullptr);
  EXPECT_EQ(audio.loadClip((folder / "noise.wav").string()), nullptr);
  EXPECT_EQ(audio.makeClip("empty", PcmBuffer{}), nullptr);
}

TEST_P(AudioSourceTest, StopAndPauseTouchOnlyTheirOwnSource) {
  auto loop = tone("hum", 0.2);
  AudioSource a(audio, "a");
  AudioSource b(audio, "b");
  for (AudioSource* source : {&a, &b}) {
    source->setClip(loop);
    // Looping sounds never run out, so any silence seen below comes from stop() or pause() and not
    // from the clip ending.
    source->setLoop(true);
    source->play();
  }
  a.stop();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());

  b.pause();
  EXPECT_FALSE(b.isPlaying());
  // Starting one source again must not wake the other's paused sound.
  a.play();
  EXPECT_TRUE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  b.unPause();
  EXPECT_TRUE(b.isPlaying());
}

TEST_P(AudioSourceTest, PausedSoundResumesWhereItWas) {
  AudioSource source(audio, "voice");
  source.setClip(tone("word", 0.1));
  source.play();
  source.pause();
  passTime(0.3);  // longer than the clip: it would have ended unless held
  source.unPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); }));
}

TEST_P(AudioSourceTest, HeldOutputStopsEverySoundWhereItIsAndKeepsTheSourcesOwnPauses) {
  if (noSound()) GTEST_SKIP() << "simulated sounds follow the frame clock, which stops with the frames";
  auto word = tone("word", 0.1);
  AudioSource playing(audio, "music"), paused(audio, "voice");
  playing.setClip(word);
  paused.setClip(word);
  playing.play();
  paused.play();
  paused.pause();
  audio.holdOutput(true);
  // A held sound reports that it is not playing, though its source never paused it.
  EXPECT_FALSE(playing.isPlaying());
  passTime(0.3);  // longer than the clip: it would have ended unless held
  audio.holdOutput(false);
  EXPECT_TRUE(playing.isPlaying());
  EXPECT_FALSE(paused.isPlaying()) << "the game paused it: letting go of the output must not resume it";
  EXPECT_TRUE(waitUntil([&] { return !playing.isPlaying(); }));
}

TEST_P(AudioSourceTest, OneShotsOverlapWhilePlayRestarts) {
  AudioSource source(audio, "as1");
  source.setClip(tone("music", 0.2));
  source.setLoop(true);
  source.play();
  source.play();
  EXPECT_EQ(source.soundCount(), 1) << "play() replaces the clip's previous play";

  auto blip = tone("blip", 0.05);
  source.playOneShot(blip);
  source.playOneShot(blip, 0.5f);
  // The loop plus two plays of the same blip: one-shots add up where play() replaces.
  EXPECT_EQ(source.soundCount(), 3);
  EXPECT_TRUE(waitUntil([&] { return source.soundCount() == 1; }));
  EXPECT_TRUE(source.isPlaying()) << "the looping clip outlasts its one-shots";

  source.stop();
  EXPECT_EQ(source.soundCount(), 0) << "stop() ends one-shots too";
}

TEST_P(AudioSourceTest, ChannelsGrowWhenEveryOneIsBusy) {
  AudioSource source(audio, "crowd");
  // A second is long enough that no clap ends while the others are being started, which would
  // lower the count.
  auto clip = tone("clap", 1.0);
  // More than twice the initial number, so a pool that grew by doubling just once would still fall
  // short.
  const int wanted = VoicePool::kInitialChannels * 2 + 3;
  for (int i = 0; i < wanted; ++i) source.playOneShot(clip);
  EXPECT_EQ(source.soundCount(), wanted);
}

TEST_P(AudioSourceTest, PitchTwoHalvesTheResampledSound) {
  auto clip = tone("whistle", 0.2);
  EXPECT_EQ(clip->frameCountAt(2.0f), clip->frameCount() / 2);
  EXPECT_NEAR(clip->secondsAt(2.0f), clip->seconds() / 2, 1e-4);
  // Chunks are checked only with a device, while the frame counts and lengths above hold for both
  // backends.
  if (audio.hasDevice()) {
    const Mix_Chunk* normal = clip->chunkAt(1.0f);
    const Mix_Chunk* doubled = clip->chunkAt(2.0f);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(doubled, nullptr);
    // alen counts bytes, so half the length means half the frames in the same format.
    EXPECT_EQ(doubled->alen, normal->alen / 2);
    // 2.0004 against 2.0 is a ratio of 1.0002, about 0.35 cent. The same pointer shows that the
    // resampled chunk is kept and reused.
    EXPECT_EQ(clip->chunkAt(2.0004f), doubled) << "pitches within a cent share one chunk";
  }
  AudioSource source(audio, "loop");
  source.setPitch(2.0f);
  source.setClip(clip);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); }));
}

TEST_P(AudioSourceTest, RecordsEveryStartWithItsFrame) {
  AudioSource as1(audio, "as1");
  AudioSource silent(audio, "silent");
  auto fanfare = tone("fanfare", 0.05);
  as1.setClip(tone("button", 0.05));

  audio.setFrame(7);
  as1.play();
  silent.play();  // no clip: nothing starts, nothing is recorded
  // Muting silences the output but must not stop starts from being recorded: the fanfare below is
  // still expected.
  audio.setMuted(true);
  if (audio.hasDevice()) {
    // A volume of -1 asks for the master volume without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
  }
  int frame = 9;
  // From here the frame is read through the callback at each start, in place of the 7 set above,
  // so the fanfare is stamped 9.
  audio.setFrameSource([&] { return frame; });
  as1.playOneShot(fanfare);

  const std::vector<SoundStart> expected = {{"as1", "button", 7}, {"as1", "fanfare", 9}};
  EXPECT_EQ(audio.takeStarts(), expected);
  // Taking the starts empties the list, so each is handed out once.
  EXPECT_TRUE(audio.takeStarts().empty());
}

TEST_P(AudioSourceTest, DestroyingAPlayingSourceStopsOnlyItsSounds) {
  auto clip = tone("engine", 0.2);
  AudioSource keeper(audio, "music");
  keeper.setClip(clip);
  keeper.setLoop(true);
  keeper.play();
  {
    AudioSource doomed(audio, "doomed");
    doomed.setClip(clip);
    doomed.setLoop(true);
    doomed.play();
    doomed.playOneShot(clip);
    // One loop of the keeper, and a loop and a one-shot of the doomed source. Leaving the scope
    // must end the last two and leave 1.
    EXPECT_EQ(audio.busyCount(), 3);
  }
  EXPECT_EQ(audio.busyCount(), 1);
  EXPECT_TRUE(keeper.isPlaying());
  AudioSource next(audio, "next");
  next.playOneShot(clip);
  EXPECT_TRUE(next.isPlaying());
}

TEST_P(AudioSourceTest, OneShotKeepsItsClipAliveUntilItEnds) {
  AudioSource source(audio, "as1");
  source.playOneShot(tone("temporary", 0.1));  // the only owner is the playing sound
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); }));
}

// A clip whose samples come from a loader, counting how often it ran.
struct CountedLoader {
  int calls = 0;
  // The returned loader points back at this counter, so the counter must outlive any clip that may
  // still load.
  SampleLoader make(double seconds) {
    return [this, seconds](SampleFormat format) {
      ++calls;
      return toDeviceSamples(tonePcm(seconds), format);
    };
  }
};

TEST_P(AudioSourceTest, LoaderClipsLoadWhenFirstPlayedOrOneAFrameAfterwards) {
  // Declared before the clips and the source, so the counters are destroyed after them.
  CountedLoader first, second, played, empty;
  auto a = audio.makeClip("a", first.make(0.05));
  auto b = audio.makeClip("b", second.make(0.05));
  auto c = audio.makeClip("c", played.make(0.05));
  auto silent = audio.makeClip("silent", [&](SampleFormat) {
    ++empty.calls;
    return std::vector<int16_t>{};
  });
  EXPECT_FALSE(a->loaded());

  AudioSource source(audio, "as1");
  source.playOneShot(c);  // wanted now: loads now
  EXPECT_EQ(played.calls, 1);
  EXPECT_TRUE(source.isPlaying());

  audio.betweenFrames();  // one clip a frame, oldest first
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
  audio.betweenFrames();
  EXPECT_EQ(second.calls, 1);
  // Two more turns must reach the empty loader, and run it once only: an empty result counts as
  // loaded and is not asked for again.
  audio.betweenFrames();
  audio.betweenFrames();
  EXPECT_EQ(empty.calls, 1);
  EXPECT_EQ(first.calls + second.calls + played.calls, 3) << "a clip loads once";
  EXPECT_NEAR(a->seconds(), 0.05, 1e-3);

  // Without this, the earlier one-shot could still be sounding and hide whether the silent clip
  // plays.
  source.stop();
  source.playOneShot(silent);  // recorded, but a clip without samples sounds nothing
  EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, StartsBeforeTheFirstFrameSoundAfterItAsAsked) {
  // Must come before the clips are played: from here until the first betweenFrames(), a start that
  // needs a loader is held instead of loading at once.
  audio.holdLoadsUntilFirstFrame();
  CountedLoader music;
  auto song = audio.makeClip("song", music.make(0.2));
  AudioSource bgm(audio, "bgm"), paused(audio, "paused"), stopped(audio, "stopped"), ready(audio, "ready");
  for (AudioSource* source : {&bgm, &paused, &stopped}) {
    source->setClip(song);
    source->setLoop(true);
    source->play();
  }
  // Both act on a start that is only held so far, and must still count when the sound is really
  // started.
  paused.pause();
  stopped.stop();
  ready.playOneShot(tone("tap", 1.0));  // a clip already made plays at once
  {
    AudioSource gone(audio, "gone");  // a held start goes with its source
    gone.setClip(song);
    gone.play();
  }
  EXPECT_EQ(music.calls, 0) << "nothing loads before the first frame";
  // A held start already reports as playing, so game code sees the same state as for a sound that
  // has begun.
  EXPECT_TRUE(bgm.isPlaying());
  EXPECT_FALSE(paused.isPlaying());
  EXPECT_FALSE(stopped.isPlaying());
  EXPECT_TRUE(ready.isPlaying());
  // Counts bgm, paused, stopped, ready and gone: stopping a source or destroying it does not take
  // back its record.
  EXPECT_EQ(audio.takeStarts().size(), 5u) << "every start is recorded when asked";

  // Ends the hold. The song loads once for all the sources that share it, and the held starts then
  // begin.
  audio.betweenFrames();
  EXPECT_EQ(music.calls, 1);
  EXPECT_EQ(bgm.soundCount(), 1);
  EXPECT_FALSE(paused.isPlaying());
  EXPECT_FALSE(stopped.isPlaying());
  // A paused sound still occupies its channel, so it is counted. The stopped and destroyed sources
  // add nothing.
  EXPECT_EQ(audio.busyCount(), 3) << "bgm, the paused one and the tap";
  paused.unPause();
  EXPECT_TRUE(paused.isPlaying());
  EXPECT_TRUE(audio.takeStarts().empty()) << "a held start is not recorded twice";

  bgm.play();  // after the first frame, play() starts at once
  EXPECT_EQ(bgm.soundCount(), 1);
}

// A replayed run must hear its sounds end on the same frames: a frame-timed system plays on the
// mixer, but a sound lasts its clip's length of frame time, however far the device has got.
TEST(FrameTimedAudioTest, SoundsEndByTheFrameClockNotTheDevice) {
  // The final 0 keeps a driver already named in the environment. It must be set before the audio
  // system opens its device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that plays in real time, as headless runs have
  AudioSystem audio(/*noSound=*/false, /*frameTimed=*/true);
  if (!audio.hasDevice()) GTEST_SKIP() << "no sound device";
  AudioSource source(audio, "as1");
  source.setClip(audio.makeClip("long", tonePcm(5)));
  source.play();
  // No real time is waited for: 4.9 s of frame time is short of the 5 s clip, and 0.2 s more makes
  // 5.1 s, past its end.
  audio.advanceTime(4.9);
  EXPECT_TRUE(source.isPlaying());
  audio.advanceTime(0.2);
  EXPECT_FALSE(source.isPlaying()) << "the device has played a moment of five seconds";
}

// Each test runs twice, and the name generator ends its name in Mixer for false and Simulated for
// true.
INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Simulated" : "Mixer"; });

}  // namespace
}  // namespace eng
