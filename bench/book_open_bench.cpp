// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the picture book over 100, 1,000 and 10,000 picture files, each in a fresh child
// process side by side: the time of the opening frame (reading the folder and building the
// list) and of the folder read alone, the memory the opening needs at its peak, and the memory
// still held after scrolling from the top of the list to the bottom. The list is virtual, so the
// memory columns should stay flat as the book grows; the times grow only with the folder read.
//   book_open_bench [PICTURES...]   (default: 100 1000 10000; the first is the baseline)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "book/s06_book.h"
#include "catalog/app_define.h"
#include "catalog/app_file.h"
#include "engine/image/picture.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBookSizes[] = {100, 1000, 10000};
// Subjects the pictures cycle through, so titles and filters vary as in a real book.
constexpr Vector2Int kSubjects[] = {{14, 0}, {21, 0}, {22, 0}, {0, 0}, {6, 1}, {3, 0}, {18, 0}};

struct Result {
  int pictures = 0;
  double openMs = 0;
  double readMs = 0;
  double peakMb = 0;
  double heldMb = 0;
  int items = 0;
};

double nowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

/// Forgets the peak so far, so the next peak read is the opening's own.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// N pictures: one real thumbnail and full picture copied under N names, one minute apart.
void writeBook(int count) {
  eng::Picture picture;
  picture.width = picture.height = AppFile::_thumSizeX;
  picture.rgb.assign(static_cast<std::size_t>(picture.width * picture.height * 3), 0);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i)
    picture.rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
  const fs::path sample = AppFile::getDirData() / "sample.tmp";
  eng::savePictureJpeg(sample, picture, AppFile::kJpegQuality);
  for (int i = 0; i < count; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d%02d%02d%02d%02d00", 20 + i / 100000, 1 + i / 40000 % 12,
                  1 + i / 1440 % 28, i / 60 % 24, i % 60);
    std::vector<AppFile::pictSubject> subjects(1 + i % 2);
    for (std::size_t k = 0; k < subjects.size(); ++k) {
      const Vector2Int pair =
          kSubjects[(static_cast<std::size_t>(i) + k * 3) % std::size(kSubjects)];
      subjects[k].no = pair.x;
      subjects[k].no2 = pair.y;
    }
    const std::string name =
        AppFile::makeF(date, AppFile::makeSubjectCode(subjects)) + AppFile::kFileExtension;
    fs::copy_file(sample, AppFile::getThumPath(name));
    fs::copy_file(sample, AppFile::getDataPath(name));
  }
  fs::remove(sample);
}

Result measure(int count) {
  Result r;
  r.pictures = count;
  const fs::path data = fs::temp_directory_path() / ("plomet-book-bench-" + std::to_string(count));
  fs::remove_all(data);
  eng::Engine engine;
  eng::EngineConfig config;
  config.window.headless = true;
  config.assets = PLOMET_SOURCE_ASSETS;
  config.dataDir = data;
  config.noSound = true;
  config.fixedFrameTime = true;
  if (!engine.start(config)) return r;
  GameContent content(engine);
  // The empty book first: clips, art and templates are ready before anything is measured.
  engine.loadFirstScene(AppDefine::Scene_Book);
  engine.runFrame(0);
  engine.drawAndReadBack();
  writeBook(count);

  double start = nowMs();
  AppFile::makeList(AppFile::getDicOpenDate());
  r.readMs = nowMs() - start;

  const double before = statusMb("VmRSS");
  resetPeak();
  engine.runtime().scenes.load(AppDefine::Scene_Book);
  start = nowMs();
  engine.runFrame(0);  // the switch happens at the end of this frame, the book starts in the next
  engine.runFrame(0);
  r.openMs = nowMs() - start;
  engine.drawAndReadBack();
  r.peakMb = statusMb("VmHWM") - before;

  auto* book = engine.runtime().scenes.findComponent<s06Book>();
  auto* scroll = book ? book->lstViewPort->getComponent<eng::ScrollView>() : nullptr;
  if (!scroll) return r;
  for (float at = 0; at <= scroll->maxScroll() + scroll->viewHeight(); at += scroll->viewHeight()) {
    scroll->setScroll(at);
    for (int f = 0; f < 6; ++f) engine.runFrame(0);  // the thumbnails' turns come
    engine.drawAndReadBack();
  }
  r.heldMb = statusMb("VmRSS") - before;
  r.items = book->thumList().itemCount();
  fs::remove_all(data);
  return r;
}

/// Runs one measurement in a child process, so each book starts from the same memory.
std::optional<Result> inChild(int count) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const Result r = measure(count);
    const std::string line = std::to_string(r.pictures) + " " + std::to_string(r.openMs) + " " +
                             std::to_string(r.readMs) + " " + std::to_string(r.peakMb) + " " +
                             std::to_string(r.heldMb) + " " + std::to_string(r.items) + "\n";
    if (write(fds[1], line.data(), line.size()) < 0) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  std::istringstream in(text);
  if (!(in >> r.pictures >> r.openMs >> r.readMs >> r.peakMb >> r.heldMb >> r.items))
    return std::nullopt;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<int> sizes(std::begin(kBookSizes), std::end(kBookSizes));
  if (argc > 1) sizes.clear();
  for (int i = 1; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
  std::vector<Result> results;
  for (int count : sizes) {
    std::optional<Result> r = inChild(count);
    if (!r) {
      std::fprintf(stderr, "book_open_bench: the run with %d pictures failed\n", count);
      return 1;
    }
    results.push_back(*r);
  }
  const Result& base = results.front();
  std::printf("%9s %10s %10s %11s %13s %6s\n", "pictures", "open ms", "read ms", "peak MB",
              "after scroll", "items");
  for (const Result& r : results) {
    std::printf("%9d %10.1f %10.1f %11.1f %10.1f MB %6d\n", r.pictures, r.openMs, r.readMs,
                r.peakMb, r.heldMb, r.items);
  }
  for (const Result& r : results) {
    if (&r == &base) continue;
    std::printf(
        "%d vs %d pictures: open time x%.2f, folder read x%.2f, peak memory x%.2f, held after "
        "scrolling x%.2f\n",
        r.pictures, base.pictures, r.openMs / base.openMs, r.readMs / base.readMs,
        r.peakMb / std::max(base.peakMb, 0.1), r.heldMb / std::max(base.heldMb, 0.1));
  }
  return 0;
}
