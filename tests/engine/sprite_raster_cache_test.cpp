// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites: rasterised at exactly the size they are drawn once it settles (the nearest raster,
// or a quarter-octave step up, while it changes), kept on disk so a second start does not
// rasterise the same art again, and let go when no draw has used them for a while.

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <vector>

#include "engine/files/cache_folder.h"
#include "engine/render/raster_pool.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_raster_cache.h"
#include "engine/runtime/resources.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect width="200" height="100" fill="#ff0000"/></svg>)";

TEST(SpriteRaster, StepsAreQuarterOctavesAndNeverShrink) {
  struct Case { float pixels; int expected; };
  for (Case c : {Case{0, 8}, Case{-5, 8}, Case{8, 8}, Case{100, 108}, Case{128, 128}, Case{129, 152}}) {
    EXPECT_EQ(Sprite::quantisedPixels(c.pixels), c.expected) << c.pixels;
  }
}

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    renderer_ = Renderer::create({.headless = true, .width = 512, .height = 512});
    ASSERT_TRUE(renderer_);
    std::ofstream(folder_ / "art.svg") << kArt;
  }
  void TearDown() override {
    renderer_.reset();
    SDL_Quit();
  }
  // Draws the art once at 100 × 50 through a cache in folder_/cache; the files it stored.
  std::vector<std::filesystem::path> cachedEntries() {
    SpriteRasterCache cache(folder_ / "cache");
    auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
    sprite->texture(*renderer_, {100, 50});
    sprite->releaseTextures();
    std::vector<std::filesystem::path> entries;
    for (auto& entry : std::filesystem::directory_iterator(folder_ / "cache")) entries.push_back(entry.path());
    return entries;
  }

  test::ScratchFolder folder_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(SpriteCacheTest, SecondStartLoadsTheRasterFromDisk) {
  for (int start = 0; start < 2; ++start) {
    SpriteRasterCache cache(folder_ / "cache");
    auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->nativeSize(), (Vec2{200, 100}));
    ASSERT_TRUE(sprite->texture(*renderer_, {100, 50}));
    EXPECT_EQ(sprite->rasterWidth(), 100);  // a first raster is made at the size drawn
    EXPECT_EQ(sprite->rasterHeight(), 50);
    EXPECT_EQ(cache.hits(), start);
    EXPECT_EQ(cache.misses(), 1 - start);
    sprite->releaseTextures();
  }
}

// A size drawn for a few draws gets a raster of exactly that size; while the size changes (a
// pinch, a scale animation) the nearest raster is drawn, and a zoom in that outgrows it makes
// a quarter-octave step up so that it stays sharp.
TEST_F(SpriteCacheTest, ASettledSizeGetsItsOwnRasterAndAChangingOneTheNearest) {
  SpriteRasterCache cache({});
  auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
  struct Draw {
    Vec2 drawn;
    int width, height;  // of the texture given
  };
  const Draw draws[] = {
      {{100, 50}, 100, 50},    // the first raster: exactly the size drawn
      {{90, 45}, 100, 50},     // smaller, not yet settled: the nearest
      {{115, 58}, 100, 50},    // growing within a step
      {{300, 150}, 304, 152},  // grown past a step: the next step up
      {{300, 150}, 304, 152},
      {{300, 150}, 304, 152},
      {{300, 150}, 300, 150},  // held for Sprite::kSettleDraws draws: its own raster
      {{100, 50}, 100, 50},    // an exact raster made before is drawn at once
      {{110, 30}, 100, 50},    // another aspect, not yet settled
  };
  for (const Draw& d : draws) {
    renderer_->beginFrame(Color::black());
    ASSERT_TRUE(sprite->texture(*renderer_, d.drawn));
    EXPECT_EQ(sprite->rasterWidth(), d.width) << d.drawn.x << "x" << d.drawn.y << " at draw " << renderer_->drawCount();
    EXPECT_EQ(sprite->rasterHeight(), d.height) << d.drawn.x << "x" << d.drawn.y << " at draw " << renderer_->drawCount();
  }
  for (int i = 1; i < Sprite::kSettleDraws; ++i) {
    renderer_->beginFrame(Color::black());
    sprite->texture(*renderer_, {110, 30});
  }
  EXPECT_EQ(sprite->rasterWidth(), 110) << "the art stretched to the aspect it is drawn at";
  EXPECT_EQ(sprite->rasterHeight(), 30);
  sprite->releaseTextures();
}

// With a raster pool the settled size is made off the frame: the draws go on with the nearest
// raster until the pool has made it.
TEST_F(SpriteCacheTest, APoolMakesTheSettledSizeWhileTheNearestIsDrawn) {
  SpriteRasterCache cache({});
  RasterPool pool(2);
  auto sprite = Sprite::load("art", folder_ / "art.svg", &cache, &pool);
  renderer_->beginFrame(Color::black());
  sprite->texture(*renderer_, {100, 50});
  EXPECT_EQ(sprite->rasterWidth(), 100) << "nothing to show yet: made on the frame";
  for (int i = 0; i < Sprite::kSettleDraws; ++i) {
    renderer_->beginFrame(Color::black());
    sprite->texture(*renderer_, {80, 40});
    EXPECT_EQ(sprite->rasterWidth(), 100);
  }
  pool.finishAll();
  renderer_->beginFrame(Color::black());
  sprite->texture(*renderer_, {80, 40});
  EXPECT_EQ(sprite->rasterWidth(), 80);
  EXPECT_EQ(sprite->textureCount(), 2u);
  sprite->releaseTextures();
}

// A pinch zooms a sprite far in: its raster never holds more than a few screens of pixels.
TEST_F(SpriteCacheTest, ARasterStaysWithinAFewScreens) {
  SpriteRasterCache cache({});
  auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
  renderer_->beginFrame(Color::black());
  sprite->texture(*renderer_, {6000, 3000});
  EXPECT_EQ(sprite->rasterWidth(), 1024);  // twice the 512-pixel screen's side
  EXPECT_EQ(sprite->rasterHeight(), 512);
  sprite->releaseTextures();
}

// Rasters no draw has used for a while go; the least recently drawn go first while the
// textures hold more than their budget, and those the last draw used always stay.
TEST_F(SpriteCacheTest, TexturesNotDrawnLatelyGoAndTheRestKeepToTheBudget) {
  std::filesystem::create_directories(folder_ / "assets/art");
  for (const char* name : {"a", "b", "c"}) std::ofstream(folder_ / "assets/art" / (std::string(name) + ".svg")) << kArt;
  Resources resources(folder_ / "assets", {});
  auto a = resources.sprite("a"), b = resources.sprite("b"), c = resources.sprite("c");
  const std::size_t oneRaster = 100 * 50 * 4;
  // Trims look every 30 draws; draw 30 is the first.
  auto drawUntil = [&](int draw, const std::vector<Sprite*>& sprites) {
    while (renderer_->drawCount() < draw) {
      renderer_->beginFrame(Color::black());
      for (Sprite* s : sprites) s->texture(*renderer_, {100, 50});
    }
  };
  drawUntil(28, {a.get(), b.get(), c.get()});
  drawUntil(30, {b.get(), c.get()});
  resources.trimTextures(renderer_->drawCount(), 2 * oneRaster);
  EXPECT_EQ(a->textureCount(), 0u) << "the least recently drawn";
  EXPECT_EQ(b->textureCount() + c->textureCount(), 2u);
  resources.trimTextures(renderer_->drawCount(), 0);
  EXPECT_EQ(resources.textureBytes(), 2 * oneRaster) << "what the last draw used stays";
  drawUntil(30 + 600 + 30, {c.get()});
  resources.trimTextures(renderer_->drawCount(), 100 * oneRaster);
  EXPECT_EQ(b->textureCount(), 0u) << "not drawn for ten seconds of draws";
  EXPECT_EQ(c->textureCount(), 1u);
  resources.releaseTextures();
}

// A new scene's first draw first notes the rasters it lacks, makes them side by side, then
// draws with them: each is made once, at the size the draw asks for.
TEST_F(SpriteCacheTest, RastersNotedWhileCollectingAreMadeOnceForTheDraw) {
  std::ofstream(folder_ / "blue.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <circle cx="50" cy="50" r="40" fill="#2040ff"/></svg>)";
  SpriteRasterCache cache(folder_ / "cache");
  auto red = Sprite::load("art", folder_ / "art.svg", &cache);
  auto blue = Sprite::load("blue", folder_ / "blue.svg", &cache);
  renderer_->beginCollecting();
  EXPECT_EQ(red->texture(*renderer_, {100, 50}), nullptr) << "only noted";
  blue->texture(*renderer_, {150, 150});
  blue->texture(*renderer_, {150, 150});  // drawn twice in the frame
  const std::vector<Renderer::RasterRequest> requests = renderer_->endCollecting();
  EXPECT_EQ(requests.size(), 3u);
  EXPECT_EQ(cache.misses(), 0);

  Sprite::makeRastersSideBySide(requests);
  EXPECT_EQ(cache.misses(), 2);
  EXPECT_TRUE(red->texture(*renderer_, {100, 50}));
  EXPECT_TRUE(blue->texture(*renderer_, {150, 150}));
  EXPECT_EQ(red->rasterWidth(), 100);
  EXPECT_EQ(blue->rasterWidth(), 150);
  EXPECT_EQ(cache.misses() + cache.hits(), 2) << "the draw took the rasters made for it";
  for (const auto& r : requests) r.sprite->dropUnusedRasters();
  red->releaseTextures();
  blue->releaseTextures();
}

TEST_F(SpriteCacheTest, DamagedCacheEntryIsRasterisedAgain) {
  for (const auto& entry : cachedEntries()) std::ofstream(entry, std::ios::trunc) << "not a png";
  SpriteRasterCache cache(folder_ / "cache");
  auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
  EXPECT_TRUE(sprite->texture(*renderer_, {100, 50}));
  EXPECT_EQ(cache.misses(), 1);
  sprite->releaseTextures();
}

// A FIFO in place of a cache entry has no writer: the cache must take it for a miss, not wait
// for one. The look-up runs in a child that an alarm ends, so a hang fails the test.
TEST_F(SpriteCacheTest, AFifoInPlaceOfAnEntryIsAMissWithoutWaiting) {
  for (const auto& entry : cachedEntries()) {
    std::filesystem::remove(entry);
    ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
  }
  EXPECT_EXIT(
      {
        ::alarm(20);
        SpriteRasterCache cache(folder_ / "cache");
        SDL_Surface* found = cache.find(kArt, 100, 50);
        std::_Exit(!found && cache.misses() == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A window of another size draws every sprite at other sizes: under the caches' size, the
// rasters of the size no longer played go, the ones in use stay. A cache folder deleted while
// the game runs is made again by the next raster stored, without a word.
TEST_F(SpriteCacheTest, RastersOfAWindowSizeNoLongerPlayedAgeOut) {
  auto drawAt = [&](const std::filesystem::path& cacheFolder, Vec2 size) {
    SpriteRasterCache cache(cacheFolder);
    auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
    sprite->texture(*renderer_, size);
    sprite->releaseTextures();
  };
  drawAt(folder_ / "probe", {300, 150});  // how large the new window's raster is
  const std::uintmax_t newBytes = std::filesystem::file_size(std::filesystem::directory_iterator(folder_ / "probe")->path());
  const std::vector<std::filesystem::path> earlier = cachedEntries();  // drawn at 100 × 50
  ASSERT_EQ(earlier.size(), 1u);
  const std::uintmax_t oldBytes = std::filesystem::file_size(earlier[0]);
  std::filesystem::last_write_time(earlier[0], std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  CacheFolder cacheFolder(folder_ / "cache", oldBytes + newBytes - 1);  // one byte short of both
  setCurrentCacheFolder(&cacheFolder);
  drawAt(folder_ / "cache", {300, 150});
  std::vector<std::filesystem::path> now;
  for (auto& entry : std::filesystem::directory_iterator(folder_ / "cache")) now.push_back(entry.path());
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(now[0], earlier[0]) << "the raster of the old size stayed";

  std::filesystem::remove_all(folder_ / "cache");
  CacheFolder roomy(folder_ / "cache", 1 << 20);
  setCurrentCacheFolder(&roomy);
  ::testing::internal::CaptureStderr();
  {
    SpriteRasterCache cache(folder_ / "cache");
    std::filesystem::remove_all(folder_ / "cache");  // deleted while the game runs
    auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
    sprite->texture(*renderer_, {100, 50});
    sprite->releaseTextures();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "cache"), {}), 1);
  setCurrentCacheFolder(nullptr);
}

TEST_F(SpriteCacheTest, ArtWithoutASizeIsRefused) {
  std::ofstream(folder_ / "bad.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)";
  EXPECT_FALSE(Sprite::load("bad", folder_ / "bad.svg", nullptr));
  EXPECT_FALSE(Sprite::load("missing", folder_ / "missing.svg", nullptr));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A sprite drawn small and then larger in one frame gets a new raster; what was batched with
// the old one must still reach the screen.
TEST_F(SpriteCacheTest, QuadsBatchedBeforeARerasterStillDraw) {
  SpriteRasterCache cache({});
  auto sprite = Sprite::load("art", folder_ / "art.svg", &cache);
  renderer_->beginFrame(Color::black());
  auto quadAt = [](float x, float w) {
    std::array<ScreenVertex, 4> q{{{{x, 0}, {0, 0}, Color::white()}, {{x + w, 0}, {1, 0}, Color::white()},
                                   {{x + w, 10}, {1, 1}, Color::white()}, {{x, 10}, {0, 1}, Color::white()}}};
    return q;
  };
  auto small = quadAt(0, 8);
  renderer_->drawQuad(sprite->texture(*renderer_, {8, 4}), small.data());
  auto large = quadAt(20, 40);
  renderer_->drawQuad(sprite->texture(*renderer_, {400, 200}), large.data());
  Picture frame = renderer_->readPixels({0, 0, 64, 64});
  ASSERT_TRUE(frame.isValid());
  auto red = [&](int x, int y) { return frame.rgb[(y * frame.width + x) * 3]; };
  EXPECT_GT(red(4, 5), 200);   // the quad batched with the first raster
  EXPECT_GT(red(40, 5), 200);  // the one drawn with the new raster
  sprite->releaseTextures();
}

}  // namespace
}  // namespace eng
