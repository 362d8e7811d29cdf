// SPDX-License-Identifier: GPL-3.0-or-later
// The art review sheets: one PNG per catalog category and one for the rockets, with cells.

#include "app/contact_sheet.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/game_content.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/runtime/engine.h"
#include "tests/engine/scratch_folder.h"

namespace {

// The camera background of the sheets; any other colour is a look or a label.
constexpr Uint8 kSkyR = 0x1d, kSkyG = 0x2b, kSkyB = 0x6e;

class ContactSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config;
    config.window = {.headless = true, .width = 750, .height = 1334};
    config.assets = PLOMET_SOURCE_ASSETS;
    config.dataDir = folder_.path() / "data";
    config.noSound = true;
    config.fixedFrameTime = true;
    ASSERT_TRUE(engine_.start(config));
    content_.emplace(engine_);  // templates name synthesised clips
  }

  eng::test::ScratchFolder folder_;
  eng::Engine engine_;
  std::optional<GameContent> content_;
};

/// Pixels of the PNG that are not sky, or -1 when it does not load.
long drawnPixels(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!s) return -1;
  long drawn = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = row + x * 3;
      if (p[0] != kSkyR || p[1] != kSkyG || p[2] != kSkyB) ++drawn;
    }
  }
  SDL_FreeSurface(s);
  return drawn;
}

TEST_F(ContactSheetTest, WritesOneDrawnSheetPerCategoryAndOneForTheRockets) {
  const std::filesystem::path out = folder_.path() / "sheets";
  EXPECT_EQ(renderContactSheets(engine_, out), 0);
  const char* expected[] = {"alien", "vehicle", "float", "planet", "zodiac", "strange", "rockets"};
  EXPECT_EQ(contactSheetNames(), std::vector<std::string>(std::begin(expected), std::end(expected)));
  for (const char* name : expected) {
    const auto file = out / (std::string(name) + ".png");
    EXPECT_GT(drawnPixels(file), 0) << file;
  }
  // a sheet holds the cells of its own category: sixty constellations draw more than the weather
  EXPECT_GT(drawnPixels(out / "zodiac.png"), drawnPixels(out / "strange.png"));
}

/// Pixels of the cell's upper half that are not sky: the look sits above the label.
long drawnAboveLabel(const eng::Picture& cell) {
  long drawn = 0;
  for (int y = 0; y < cell.height / 2; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      const std::uint8_t* p = &cell.rgb[(static_cast<size_t>(y) * cell.width + x) * 3];
      if (p[0] != kSkyR || p[1] != kSkyG || p[2] != kSkyB) ++drawn;
    }
  }
  return drawn;
}

// Every entry shows its look, also one that places itself (the shooting star starts in a
// corner of the play field, out of its cell).
TEST_F(ContactSheetTest, EveryCatalogEntrysCellShowsItsLook) {
  for (int category = Category::kAlien; category <= Category::kStrange; ++category) {
    const auto& row = catalogRows[static_cast<size_t>(category - 1)];
    const std::vector<eng::Picture> cells = renderCategoryCells(engine_, category);
    ASSERT_EQ(cells.size(), row.size()) << "category " << category;
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_GT(drawnAboveLabel(cells[i]), 0) << row[i].no << "/" << row[i].no2 << " " << row[i].name;
    }
  }
}

TEST_F(ContactSheetTest, AnOutputFolderThatCannotBeMadeFails) {
  const std::filesystem::path blocker = folder_.path() / "file";
  std::ofstream(blocker) << "not a folder";
  EXPECT_EQ(renderContactSheets(engine_, blocker / "sheets"), 1);
}

}  // namespace
