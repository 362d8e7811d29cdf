// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the picture book over 100, 1,000, 10,000 and 100,000 picture files, each in a fresh
// child process side by side: the time of the opening frames (reading the folder and building
// the list) and of the list's making alone, the memory the opening needs at its peak, and the
// memory still held after scrolling from the top of the list to the bottom. The sounds are all
// made before anything is timed, from a cache the runs share. The list is virtual, so the
// memory columns should grow little with the book; the times grow with the folder read.
//   book_open_bench [PICTURES...]   (default: 100 1000 10000 100000; the first is the baseline)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "bench/book_bench_support.h"
#include "book/book_scene.h"
#include "catalog/book_badge.h"
#include "catalog/book_list.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace fs = std::filesystem;
using namespace book_bench;

namespace {

struct Result {
  int pictures = 0;
  double openMs = 0;
  double readMs = 0;
  double peakMb = 0;
  double heldMb = 0;
  int items = 0;
};

/// Nothing when the engine or the book's list did not come up: no figure of such a run is real.
std::optional<Result> measure(int count, const fs::path& cache) {
  Result r;
  r.pictures = count;
  const bench::TemporaryFolder scratch("plomet-book-bench");
  const fs::path data = scratch.path() / "data";
  eng::Engine engine;
  if (!startBenchEngine(engine, data, cache)) return std::nullopt;
  GameContent content(engine);
  // The empty book first: clips, art and templates are ready before anything is measured.
  engine.loadFirstScene(SceneNames::kBook);
  engine.runFrame(0);
  engine.drawAndReadBack();
  warmUpSounds(engine);
  if (!writeBook(count)) return std::nullopt;

  const double before = statusMb("VmRSS");
  resetPeak();
  engine.runtime().scenes.load(SceneNames::kBook);
  double start = nowMs();
  engine.runFrame(0);  // the switch happens at the end of this frame, the book starts in the next
  engine.runFrame(0);
  r.openMs = nowMs() - start;
  engine.drawAndReadBack();
  r.peakMb = statusMb("VmHWM") - before;

  auto* book = engine.runtime().scenes.findComponent<BookScene>();
  auto* scroll = book ? book->listViewport->getComponent<eng::ScrollView>() : nullptr;
  if (!scroll) return std::nullopt;
  scrollThrough(engine, *scroll);
  r.heldMb = statusMb("VmRSS") - before;
  r.items = book->thumbList().itemCount();
  // The list's making alone, last, so that what it frees again does not flatter the memory
  // figures above.
  start = nowMs();
  BookList::make(BookBadge::lastOpened());
  r.readMs = nowMs() - start;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::TemporaryFolder cache("plomet-book-bench-cache");
  const auto runs = measureEachBook(
      "book_open_bench", argc, argv, 6,
      [&cache](int count) {
        const std::optional<Result> r = measure(count, cache.path());
        if (!r) return std::vector<double>{};
        return std::vector<double>{static_cast<double>(r->pictures), r->openMs, r->readMs, r->peakMb,
                                   r->heldMb, static_cast<double>(r->items)};
      },
      {100, 1000, 10000, 100000});
  if (!runs) return 1;
  std::vector<Result> results;
  for (const std::vector<double>& f : *runs)
    results.push_back({static_cast<int>(f[0]), f[1], f[2], f[3], f[4], static_cast<int>(f[5])});
  const Result& base = results.front();
  std::printf("%9s %10s %10s %11s %13s %6s\n", "pictures", "open ms", "list ms", "peak MB",
              "after scroll", "items");
  for (const Result& r : results) {
    std::printf("%9d %10.1f %10.1f %11.1f %10.1f MB %6d\n", r.pictures, r.openMs, r.readMs,
                r.peakMb, r.heldMb, r.items);
  }
  for (const Result& r : results) {
    if (&r == &base) continue;
    std::printf(
        "%d vs %d pictures: open time x%.2f, list making x%.2f, peak memory x%.2f, held after "
        "scrolling x%.2f\n",
        r.pictures, base.pictures, r.openMs / base.openMs, r.readMs / base.readMs,
        r.peakMb / std::max(base.peakMb, 0.1), r.heldMb / std::max(base.heldMb, 0.1));
  }
  return 0;
}
