// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the collection page of every catalog entry over 100, 1,000 and 10,000 picture files,
// each in a fresh child process, beside the book's own list over the same pictures: the time of
// the book's opening frames, of the page's opening frames (finding every entry's newest photo
// and laying out the slots), the page's peak memory while opening, and the memory it still holds
// after scrolling from the top to the bottom. The page has a slot per catalog entry whatever the
// number of pictures and loads thumbnails and silhouettes only for the slots in view, so its
// columns should stay nearly flat as the book grows.
//   collection_open_bench [PICTURES...]   (default: 100 1000 10000; the first is the baseline)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "bench/book_bench_support.h"
#include "book/book_scene.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace fs = std::filesystem;
using namespace book_bench;

namespace {

struct Result {
  double pictures = 0;
  double bookOpenMs = 0;
  double pageOpenMs = 0;
  double pagePeakMb = 0;
  double pageHeldMb = 0;
  double found = 0;
};

std::vector<double> measure(int count) {
  Result r;
  r.pictures = count;
  const bench::TemporaryFolder scratch("plomet-collection-bench");
  const fs::path data = scratch.path() / "data";
  eng::Engine engine;
  if (!startBenchEngine(engine, data)) return {};
  GameContent content(engine);
  // The empty book first, and the page once over it: clips, art, templates and every look's
  // raster are ready before anything is measured.
  engine.loadFirstScene(SceneNames::kBook);
  engine.runFrame(0);
  if (auto* book = engine.runtime().scenes.findComponent<BookScene>()) book->PushCollection("");
  engine.runFrame(0);
  engine.drawAndReadBack();
  writeBook(count);

  engine.runtime().scenes.load(SceneNames::kBook);
  double start = nowMs();
  engine.runFrame(0);  // the switch happens at the end of this frame, the book starts in the next
  engine.runFrame(0);
  r.bookOpenMs = nowMs() - start;
  engine.drawAndReadBack();
  auto* book = engine.runtime().scenes.findComponent<BookScene>();
  if (!book) return {};

  const double before = statusMb("VmRSS");
  resetPeak();
  start = nowMs();
  book->PushCollection("");
  engine.runFrame(0);
  r.pageOpenMs = nowMs() - start;
  engine.drawAndReadBack();
  r.pagePeakMb = statusMb("VmHWM") - before;

  auto* scroll = book->collectionViewport->getComponent<eng::ScrollView>();
  if (!scroll) return {};
  scrollThrough(engine, *scroll);
  r.pageHeldMb = statusMb("VmRSS") - before;
  for (const auto& s : book->collectionPage().slots()) r.found += s.picture >= 0;
  return {r.pictures, r.bookOpenMs, r.pageOpenMs, r.pagePeakMb, r.pageHeldMb, r.found};
}

}  // namespace

int main(int argc, char** argv) {
  const auto runs = measureEachBook("collection_open_bench", argc, argv, 6, measure);
  if (!runs) return 1;
  std::vector<Result> results;
  for (const std::vector<double>& f : *runs) results.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  const Result& base = results.front();
  std::printf("%9s %13s %13s %13s %17s %6s\n", "pictures", "book open ms", "page open ms",
              "page peak MB", "page after scroll", "found");
  for (const Result& r : results) {
    std::printf("%9.0f %13.1f %13.1f %13.1f %14.1f MB %6.0f\n", r.pictures, r.bookOpenMs,
                r.pageOpenMs, r.pagePeakMb, r.pageHeldMb, r.found);
  }
  for (const Result& r : results) {
    std::printf("%.0f pictures: page open / book open x%.2f\n", r.pictures,
                r.pageOpenMs / std::max(r.bookOpenMs, 0.01));
  }
  for (const Result& r : results) {
    if (&r == &base) continue;
    std::printf("%.0f vs %.0f pictures: page open x%.2f, page peak x%.2f, held after scrolling x%.2f\n",
                r.pictures, base.pictures, r.pageOpenMs / std::max(base.pageOpenMs, 0.01),
                r.pagePeakMb / std::max(base.pagePeakMb, 0.1),
                r.pageHeldMb / std::max(base.pageHeldMb, 0.1));
  }
  return 0;
}
