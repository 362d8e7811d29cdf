// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a photograph as the game does (PictureStore::save: the picture plus its 210 × 210
// thumbnail, scaled, encoded and written, the picture durably), handed to the background
// worker: the main thread's part (the hand-over of the picture the capture's readback made,
// which the game shares with the worker) and the worker's part, against a fair baseline
// measured in the same rounds on the same worker, its picture handed over alike: the same two
// files written the bare way, each a bare libjpeg encode (the thumbnail scaled by the same
// scaler) written to a new file, the picture flushed and its folder flushed, as the game
// flushes them, the thumbnail not. At the real capture size (520 × 520) and at 1080 × 1080, in
// a folder of its own under the system's temporary folder, removed at the end. Wall time is
// the aim; the processor time of the same calls is shown beside it, since waits for the disk
// count in one and not the other.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

// libjpeg's header needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "bench/median_timer.h"
#include "bench/temporary_folder.h"
#include "catalog/photo_subject.h"
#include "catalog/picture_store.h"
#include "engine/image/picture.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/background_worker.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int captureSides[] = {520, 1080};
constexpr int quality = PictureStore::kJpegQuality;
// Enough rounds that the median holds still from run to run.
constexpr int rounds = 100;

// Smooth gradients with some fine detail, closer to a rendered frame than a flat colour.
eng::Picture capture(int captureSide) {
  eng::Picture picture{captureSide, captureSide,
                       std::vector<std::uint8_t>(std::size_t(captureSide) * captureSide * 3)};
  for (int y = 0; y < captureSide; ++y) {
    for (int x = 0; x < captureSide; ++x) {
      std::uint8_t* pixel = &picture.rgb[(std::size_t(y) * captureSide + x) * 3];
      pixel[0] = static_cast<std::uint8_t>(x * 255 / captureSide);
      pixel[1] = static_cast<std::uint8_t>(y * 255 / captureSide);
      pixel[2] = static_cast<std::uint8_t>(((x / 8 + y / 8) % 2) * 120 + 60);
    }
  }
  return picture;
}

/// Encodes to memory and writes a new file, flushed (with its folder) when `durable`.
std::size_t bareLibjpegSave(const eng::Picture& picture, const std::filesystem::path& path, bool durable) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = picture.width;
  info.image_height = picture.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[info.next_scanline * picture.width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) {
    if (::write(fd, buffer, size) != static_cast<ssize_t>(size)) size = 0;
    if (durable) ::fsync(fd);
    ::close(fd);
  }
  if (durable) {
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
  std::free(buffer);
  return size;
}

double microsecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// The calling thread's processor time so far.
double threadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

}  // namespace

int main() {
  const bench::TemporaryFolder scratch("picture_save_bench");
  if (scratch.path().empty()) {
    std::perror("picture_save_bench: no temporary folder");
    return 1;
  }
  const std::filesystem::path& folder = scratch.path();
  // The picture folders of a run: the picture store finds them beside the preference file.
  eng::PreferenceStore store(folder / "prefs.json");
  eng::Platform platform;
  eng::Runtime runtime;
  runtime.preferences = &store;
  runtime.platform = &platform;
  std::vector<PhotoSubject> subjects(2);
  subjects[0].no = 16;
  subjects[1].no = 36;

  std::atomic<bool> saved = true;
  eng::BackgroundWorker worker;
  const std::filesystem::path bareFull = folder / "bare-full", bareThumb = folder / "bare-thumb";
  std::filesystem::create_directories(bareFull);
  std::filesystem::create_directories(bareThumb);
  // Runs `work` on the worker with `fresh`, a picture another thread just wrote as the
  // capture's readback does, shared as the game shares it; keeps the wall and processor time
  // it took there.
  const auto onWorker = [&](std::shared_ptr<const eng::Picture> fresh, auto work, std::vector<double>& wall,
                            std::vector<double>& cpu) {
    worker.post([&, fresh = std::move(fresh), work]() -> eng::BackgroundWorker::Continuation {
      const auto begun = std::chrono::steady_clock::now();
      const double cpuBegun = threadCpuMicroseconds();
      work(*fresh);
      wall.push_back(microsecondsSince(begun));
      cpu.push_back(threadCpuMicroseconds() - cpuBegun);
      return nullptr;
    });
  };
  for (int side : captureSides) {
    const eng::Picture picture = capture(side);
    std::vector<double> mainThread, game, gameCpu, newFile, newFileCpu;
    for (int round = 0; round < rounds; ++round) {
      // A new name each time, as photographs get: the variant number changes.
      subjects[0].no2 = (subjects[0].no2 + 1) % 1000;
      const auto save = [&, named = subjects](const eng::Picture& copy) {
        if (!PictureStore::save(copy, named)) saved = false;
      };
      const auto bare = [&, name = "bare-" + std::to_string(round) + ".jpg"](const eng::Picture& copy) {
        bareLibjpegSave(copy, bareFull / name, true);
        bareLibjpegSave(eng::scaleBilinear(copy, PictureStore::kThumbWidth, PictureStore::kThumbHeight),
                        bareThumb / name, false);
      };
      const auto fresh = [&] { return std::make_shared<const eng::Picture>(picture); };
      // Half the rounds start with the baseline, so neither inherits the other's disk state.
      if (round % 2) {
        onWorker(fresh(), bare, newFile, newFileCpu);
        worker.finishAll();
      }
      auto shot = fresh();
      const auto start = std::chrono::steady_clock::now();
      onWorker(std::move(shot), save, game, gameCpu);
      mainThread.push_back(microsecondsSince(start));
      worker.finishAll();
      if (round % 2 == 0) {
        onWorker(fresh(), bare, newFile, newFileCpu);
        worker.finishAll();
      }
    }
    const double worked = bench::median(game), baseline = bench::median(newFile);
    std::printf("%d x %d picture:\n", side, side);
    std::printf("  main thread (the hand-over): %8.0f us median  (aim <= 500)\n", bench::median(mainThread));
    std::printf("  worker (scale, encode both, write both, the picture durably): %8.0f us median\n", worked);
    std::printf(
        "  fair baseline (the same two files bare, the picture and its folder flushed): %8.0f us median\n",
        baseline);
    std::printf("  worker / baseline: %.2f  (aim <= 1.5)\n", worked / baseline);
    const double workedCpu = bench::median(gameCpu), baselineCpu = bench::median(newFileCpu);
    std::printf(
        "  processor time: worker %.0f us, baseline %.0f us median; worker / baseline: %.2f\n",
        workedCpu, baselineCpu, workedCpu / baselineCpu);
  }
  if (!saved) {
    std::cerr << "a save failed\n";
    return 1;
  }
  return 0;
}
