// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture book's benches share: a book of N picture files, clocks and memory readings,
// and a measurement run in a child process of its own so that each starts from the same memory.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/temporary_folder.h"
#include "catalog/photo_subject.h"
#include "catalog/picture_names.h"
#include "catalog/picture_store.h"
#include "catalog/vector2_int.h"
#include "engine/audio/audio_system.h"
#include "engine/image/picture.h"
#include "engine/runtime/engine.h"
#include "engine/ui/scroll_view.h"

namespace book_bench {

namespace fs = std::filesystem;

// Subjects the pictures cycle through, so titles, filters and found entries vary as in a real
// book.
constexpr Vector2Int kSubjects[] = {{14, 0}, {21, 0}, {22, 0}, {0, 0}, {6, 1}, {3, 0}, {18, 0},
                                    {7, 0},  {34, 0}, {15, 2}, {1, 0}, {10, 0}, {20, 0}};

inline double nowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
inline double statusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

/// Forgets the peak so far, so the next peak read is the measured step's own.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline eng::Picture patternPicture(int side) {
  eng::Picture picture;
  picture.width = picture.height = side;
  picture.rgb.assign(static_cast<std::size_t>(side) * side * 3, 0);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i)
    picture.rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
  return picture;
}

/// Hard links one sample file may have: ext4 allows 65,000 names of one file.
constexpr int kLinksPerSample = 60000;

/// N pictures: a real thumbnail and full picture (fullSide square, the thumbnail's size when 0)
/// written once for every kLinksPerSample pictures and hard-linked under N names, one minute
/// apart, so that a book of 100,000 costs the disk a few pictures. False, said on stderr, when
/// a file could not be written; the caller's scratch folder then takes what was written away.
inline bool writeBook(int count, int fullSide = 0) {
  const fs::path sample = PictureStore::fullFolder() / "sample.tmp";
  const fs::path full = PictureStore::fullFolder() / "sample_full.tmp";
  const auto writeSamples = [&] {
    const int fullPixels = fullSide > 0 ? fullSide : PictureStore::kThumbWidth;
    return eng::savePictureJpeg(sample, patternPicture(PictureStore::kThumbWidth), PictureStore::kJpegQuality) &&
           eng::savePictureJpeg(full, patternPicture(fullPixels), PictureStore::kJpegQuality);
  };
  std::error_code error;
  for (int i = 0; i < count && !error; ++i) {
    // A fresh pair of samples before the links of the last pair run out.
    if (i % kLinksPerSample == 0) {
      fs::remove(sample, error);
      fs::remove(full, error);
      if (!writeSamples()) {
        std::fprintf(stderr, "cannot write the sample pictures\n");
        return false;
      }
    }
    char date[16];
    std::snprintf(date, sizeof date, "%02d%02d%02d%02d%02d00", 20 + i / 100000, 1 + i / 40000 % 12,
                  1 + i / 1440 % 28, i / 60 % 24, i % 60);
    std::vector<PhotoSubject> subjects(1 + i % 2);
    for (std::size_t k = 0; k < subjects.size(); ++k) {
      const Vector2Int pair =
          kSubjects[(static_cast<std::size_t>(i) + k * 3) % std::size(kSubjects)];
      subjects[k].no = pair.x;
      subjects[k].no2 = pair.y;
    }
    const std::string name =
        PictureNames::make(date, PictureNames::subjectCode(subjects)) + PictureNames::kExtension;
    fs::create_hard_link(sample, PictureStore::thumbPath(name), error);
    if (!error) fs::create_hard_link(full, PictureStore::fullPath(name), error);
  }
  if (error) std::fprintf(stderr, "cannot write the book: %s\n", error.message().c_str());
  std::error_code ignored;
  fs::remove(sample, ignored);
  fs::remove(full, ignored);
  return !error;
}

/// The book sizes to measure: the numbers given on the command line, or `defaults`.
inline std::vector<int> bookSizes(int argc, char** argv, const std::vector<int>& defaults) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
  return sizes.empty() ? defaults : sizes;
}

/// Starts a headless, silent engine with fixed frames over the fresh data folder `data`, with
/// the caches in `cache` (one the caller keeps across runs, so that sounds and rasters are made
/// once, not by every run), or in the data folder when that is empty.
inline bool startBenchEngine(eng::Engine& engine, const fs::path& data, const fs::path& cache = {}) {
  fs::remove_all(data);
  eng::EngineConfig config;
  config.window.headless = true;
  config.assets = PLOMET_SOURCE_ASSETS;
  config.dataDir = data;
  config.cacheDir = cache.empty() ? data / "cache" : cache;
  config.noSound = true;
  config.fixedFrameTime = true;
  return engine.start(config);
}

/// Runs frames until the sound clips the scene may play are all made (each frame makes one),
/// so that no later frame that is timed makes one.
inline void warmUpSounds(eng::Engine& engine) {
  constexpr int kMostFrames = 5000;
  for (int f = 0; f < kMostFrames && engine.runtime().audio->hasClipsToMake(); ++f) engine.runFrame(0);
}

/// Scrolls `view` from the top to the bottom, letting each stop's thumbnails load and drawing
/// it: a view's height at a time, or, over a long list, at most kMostStops stops spread evenly.
inline void scrollThrough(eng::Engine& engine, eng::ScrollView& view) {
  constexpr float kMostStops = 40;
  const float end = view.maxScroll() + view.viewHeight();
  const float step = std::max(view.viewHeight(), end / kMostStops);
  for (float at = 0; at <= end; at += step) {
    view.setScroll(at);
    for (int f = 0; f < 6; ++f) engine.runFrame(0);  // the thumbnails' turns come
    engine.drawAndReadBack();
  }
}

/// Runs `measure` in a child process and hands back the figures it returned; nothing when the
/// child failed or returned no figures.
inline std::optional<std::vector<double>> inChild(const std::function<std::vector<double>()>& measure) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    close(fds[0]);
    std::vector<double> figures;
    try {
      figures = measure();
    } catch (const std::exception& e) {
      // Caught, so that the run's scratch folders are taken away as the stack unwinds.
      std::fprintf(stderr, "the run failed: %s\n", e.what());
    }
    std::string line;
    for (double v : figures) line += std::to_string(v) + " ";
    line += "\n";
    if (write(fds[1], line.data(), line.size()) < 0) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<double> figures;
  std::istringstream in(text);
  for (double v; in >> v;) figures.push_back(v);
  if (figures.empty()) return std::nullopt;
  return figures;
}

/// Runs `measure` once for each book size of the command line, or of `defaultSizes` (see
/// bookSizes), each in a child process of its own, with the display and sound drivers that need
/// no screen. Each run's figures in size order; nothing, said on stderr under the bench's name,
/// when a run failed or did not hand back `figures` figures.
inline std::optional<std::vector<std::vector<double>>> measureEachBook(
    const char* bench, int argc, char** argv, std::size_t figures,
    const std::function<std::vector<double>(int)>& measure,
    const std::vector<int>& defaultSizes = {100, 1000, 10000}) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::vector<double>> runs;
  for (int count : bookSizes(argc, argv, defaultSizes)) {
    auto run = inChild([&measure, count] { return measure(count); });
    if (!run || run->size() != figures) {
      std::fprintf(stderr, "%s: the run with %d pictures failed\n", bench, count);
      return std::nullopt;
    }
    runs.push_back(std::move(*run));
  }
  return runs;
}

}  // namespace book_bench
