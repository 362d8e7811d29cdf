// SPDX-License-Identifier: GPL-3.0-or-later
// Clips made on the audio system's background worker: the main thread takes finished samples and
// never makes a clip a second time, whoever asks first.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace eng {
namespace {

constexpr int kFrames = 441;

// Stands in for the synthesiser: counts its runs and notes the thread of each; a gated one
// holds its run until the test opens the gate, so a play can meet the worker mid-render.
class CountingMaker {
 public:
  explicit CountingMaker(bool gated = false) : gated_(gated) {}

  SampleLoader loader() {
    return [this](SampleFormat format) {
      threads_.push_back(std::this_thread::get_id());
      ++runs_;
      started_.set_value();
      if (gated_) gate_.get_future().wait();
      return std::vector<int16_t>(static_cast<size_t>(kFrames * format.channels), 100);
    };
  }
  void waitUntilStarted() { started_.get_future().wait(); }
  void open() { gate_.set_value(); }
  int runs() const { return runs_; }
  bool ranOnMainThread() const {
    return !threads_.empty() && threads_.front() == mainThread_;
  }

 private:
  bool gated_;
  std::atomic<int> runs_{0};
  std::vector<std::thread::id> threads_;  // written by the one run, read after it
  std::promise<void> started_, gate_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

class ClipWorkerTest : public ::testing::Test {
 protected:
  ClipWorkerTest() { audio->makeClipsInBackground(/*inStep=*/false); }
  std::unique_ptr<AudioSystem> audio = std::make_unique<AudioSystem>(/*noSound=*/true);
};

TEST_F(ClipWorkerTest, AClipTheWorkerMadeIsTakenNotMadeAgain) {
  CountingMaker maker;
  auto clip = audio->makeClip("made", maker.loader());
  audio->betweenFrames();  // given to the worker
  maker.waitUntilStarted();
  while (!clip->takeMadeSamples()) std::this_thread::yield();

  AudioSource source(*audio, "as1");
  source.playOneShot(clip);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(clip->frameCount(), kFrames);
  EXPECT_EQ(maker.runs(), 1);
  EXPECT_FALSE(maker.ranOnMainThread());
}

TEST_F(ClipWorkerTest, APlayMeetingTheWorkerOnItsClipWaitsForItsSamples) {
  CountingMaker maker(/*gated=*/true);
  auto clip = audio->makeClip("racing", maker.loader());
  audio->betweenFrames();
  maker.waitUntilStarted();  // the worker is inside the render
  EXPECT_FALSE(clip->takeMadeSamples()) << "taking never waits";
  std::thread opener([&] { maker.open(); });
  AudioSource source(*audio, "as1");
  source.playOneShot(clip);  // takes the worker's result, whenever the gate opens
  opener.join();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(clip->frameCount(), kFrames);
  EXPECT_EQ(maker.runs(), 1);
  EXPECT_FALSE(maker.ranOnMainThread());
}

TEST_F(ClipWorkerTest, AClipPlayedBeforeTheWorkerReachesItIsMadeOnceOnTheMainThread) {
  CountingMaker first(/*gated=*/true), second;
  auto busy = audio->makeClip("busy", first.loader());
  auto wanted = audio->makeClip("wanted", second.loader());
  audio->betweenFrames();  // the worker is on the first clip
  first.waitUntilStarted();
  EXPECT_EQ(wanted->frameCount(), kFrames);  // wanted now: made now
  EXPECT_TRUE(second.ranOnMainThread());
  first.open();
  while (!busy->takeMadeSamples()) std::this_thread::yield();
  audio->betweenFrames();  // the worker is free again, and the second clip is made already
  audio->betweenFrames();
  EXPECT_EQ(first.runs() + second.runs(), 2);
}

TEST_F(ClipWorkerTest, HeldSoundsStartOnceTheWorkerHasTheirClip) {
  audio->holdLoadsUntilFirstFrame();
  CountingMaker music(/*gated=*/true);
  AudioSource bgm(*audio, "bgm");
  auto song = audio->makeClip("song", music.loader());
  bgm.setClip(song);
  bgm.setLoop(true);
  bgm.play();
  audio->betweenFrames();  // the first frame is shown: the song is made off the main thread
  music.waitUntilStarted();
  audio->betweenFrames();  // the next frame does not wait for it
  EXPECT_FALSE(song->loaded());
  EXPECT_TRUE(bgm.isPlaying()) << "a held start counts as playing while its clip is made";
  music.open();
  for (int frame = 0; !song->loaded() && frame < 100000; ++frame) {
    audio->betweenFrames();
    std::this_thread::yield();
  }
  EXPECT_TRUE(song->loaded());
  EXPECT_EQ(bgm.soundCount(), 1) << "started once, no longer held";
  EXPECT_EQ(audio->takeStarts().size(), 1u) << "recorded once, when asked";
  EXPECT_FALSE(music.ranOnMainThread());
}

TEST_F(ClipWorkerTest, QuittingDuringARenderFinishesItWhetherOrNotTheClipIsStillWanted) {
  for (bool keepClip : {true, false}) {
    SCOPED_TRACE(keepClip ? "clip kept" : "clip dropped");
    auto system = std::make_unique<AudioSystem>(/*noSound=*/true);
    system->makeClipsInBackground(false);
    CountingMaker maker(/*gated=*/true);
    auto clip = system->makeClip("late", maker.loader());
    system->betweenFrames();
    maker.waitUntilStarted();
    if (!keepClip) clip.reset();
    std::thread opener([&] { maker.open(); });
    system.reset();  // waits for the render in hand
    opener.join();
    EXPECT_EQ(maker.runs(), 1);
    if (clip) {
      EXPECT_EQ(clip->frameCount(), kFrames) << "the finished render is kept";
    }
  }
}

}  // namespace
}  // namespace eng
