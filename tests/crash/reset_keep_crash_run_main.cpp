// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the real game while it erases every picture (the title's reset) and while it keeps a
// copy of a photograph in the family's pictures folder, starts it again on the same folders each
// time, and checks what the next start leaves:
//   plomet_reset_keep_crash_run PLOMET SCRIPTS_FOLDER WORK_FOLDER KILLS [SEED]
// SCRIPTS_FOLDER holds reset.json (played on the title), keep.json (played in the book) and
// next_start.json (the book opening after a kill). KILLS kills of each kind. No picture the reset
// had begun to erase may come back, none it had not reached may be lost, the two picture folders
// must agree, and no temporary may be left in the data folder or the pictures folder; every kept
// photo must decode. Prints the counts, with how many kills landed in the middle of an erase or a
// copy; exits 1 on any fault, or when no kill landed mid-operation at all (nothing was shown).

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/atomic_file.h"
#include "engine/image/picture.h"
#include "tests/crash/crash_support.h"

namespace {
namespace fs = std::filesystem;
using crash_run::countTemporaries;
using crash_run::spawn;
using crash_run::waitFor;
using Clock = std::chrono::steady_clock;

// Enough pictures that erasing them takes a while to land a kill in.
constexpr int kPictures = 3000;
constexpr int kThumbnailSide = 210;

struct Folders {
  fs::path data, cache, pictures, out;
  fs::path full() const { return data / "Save"; }
  fs::path thumbs() const { return data / "SaveThum"; }
  fs::path kept() const { return pictures / "Plomet"; }
};

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

eng::Picture pattern(int width, int height) {
  eng::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
  return picture;
}

// `count` photographs, one minute apart: a real full picture and thumbnail, each hard-linked
// under every name, so that a book of thousands costs the disk two pictures.
void writeBook(const Folders& f, int count, int fullSide) {
  std::error_code ec;
  fs::remove_all(f.full(), ec);
  fs::remove_all(f.thumbs(), ec);
  fs::create_directories(f.full());
  fs::create_directories(f.thumbs());
  const fs::path fullSample = f.data / "full.sample", thumbSample = f.data / "thumb.sample";
  eng::savePictureJpeg(fullSample, pattern(fullSide, fullSide * 9 / 16));
  eng::savePictureJpeg(thumbSample, pattern(kThumbnailSide, kThumbnailSide));
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "PIC_V02_2401%02d%02d%02d00_036000.jpg", 1 + i / 1440, i / 60 % 24, i % 60);
    fs::create_hard_link(fullSample, f.full() / name);
    fs::create_hard_link(thumbSample, f.thumbs() / name);
  }
  fs::remove(fullSample);
  fs::remove(thumbSample);
}

std::vector<std::string> resetRun(const std::string& plomet, const fs::path& scripts, const Folders& f) {
  return {plomet, "--headless", "--scene", "s01_Title", "--lang", "ja", "--script", (scripts / "reset.json").string(),
          "--data-dir", f.data.string(), "--cache-dir", f.cache.string(), "--out", f.out.string()};
}

std::vector<std::string> keepRun(const std::string& plomet, const fs::path& scripts, const Folders& f) {
  return {plomet, "--headless", "--scene", "s06_Book", "--lang", "ja", "--script", (scripts / "keep.json").string(),
          "--data-dir", f.data.string(), "--cache-dir", f.cache.string(), "--pictures-dir", f.pictures.string(),
          "--out", f.out.string()};
}

std::vector<std::string> nextStart(const std::string& plomet, const fs::path& scripts, const Folders& f) {
  return {plomet, "--headless", "--scene", "s06_Book", "--lang", "ja", "--script", (scripts / "next_start.json").string(),
          "--data-dir", f.data.string(), "--cache-dir", f.cache.string(), "--pictures-dir", f.pictures.string(),
          "--out", (f.out / "next").string()};
}

// When, after its start, a run to its end first changes `busy` and when it leaves it alone for
// good: the moments the kills aim between. Nothing when the run fails.
struct Window {
  std::chrono::microseconds from, to;
};
template <typename Probe>
std::optional<Window> watch(const std::vector<std::string>& run, Probe changed) {
  const auto started = Clock::now();
  const pid_t game = spawn(run);
  if (game < 0) return std::nullopt;
  std::optional<Clock::time_point> first, last;
  int status = 0;
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (changed()) {
      if (!first) first = Clock::now();
      last = Clock::now();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !first) return std::nullopt;
  using std::chrono::duration_cast;
  return Window{duration_cast<std::chrono::microseconds>(*first - started),
                duration_cast<std::chrono::microseconds>(*last - started)};
}

// Starts `run`, kills it after a moment drawn around `window`; true when the kill ended it.
bool killDuring(const std::vector<std::string>& run, const Window& window, std::mt19937& random) {
  const long span = std::max<long>((window.to - window.from).count(), 5000);
  std::uniform_int_distribution<long> delay(std::max<long>(0, window.from.count() - span), window.to.count() + span);
  const pid_t game = spawn(run);
  if (game < 0) return false;
  std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  ::kill(game, SIGKILL);
  const int status = waitFor(game);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Kills `run` during `window` as killDuring does, until a kill lands. A run that ends before its
// kill came on a machine faster than when the window was measured (the load has gone down), so
// each miss brings the window earlier; after many misses the run is given up rather than tried
// for ever.
bool killUntilLanded(const std::vector<std::string>& run, Window& window, std::mt19937& random,
                     const std::function<void()>& prepare) {
  constexpr int kMostMisses = 200;
  for (int misses = 0; misses < kMostMisses; ++misses) {
    prepare();
    if (killDuring(run, window, random)) return true;
    window.from = window.from * 4 / 5;
    window.to = window.to * 4 / 5;
  }
  std::fprintf(stderr, "no kill landed before the game ended in %d tries\n", kMostMisses);
  return false;
}

struct Counts {
  int kills = 0, midOperation = 0, cameBack = 0, lost = 0, disagreeing = 0, leftovers = 0, broken = 0,
      failedStarts = 0;
};

void complain(int& counter, const std::string& what) {
  ++counter;
  std::fprintf(stderr, "%s\n", what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc > 6) {
    std::fprintf(stderr, "usage: plomet_reset_keep_crash_run PLOMET SCRIPTS_FOLDER WORK_FOLDER KILLS [SEED]\n");
    return 2;
  }
  const std::string plomet = argv[1];
  const fs::path scripts = argv[2], work = argv[3];
  const int kills = std::atoi(argv[4]);
  std::mt19937 random(argc == 6 ? static_cast<unsigned>(std::stoul(argv[5])) : 20240501u);
  const Folders f{work / "data", work / "cache", work / "pictures", work / "out"};
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(f.data);
  fs::create_directories(f.pictures);
  // The reset waits for a grown-up's answer; these runs have no grown-up.
  fs::create_directories(work / "config" / "plomet");
  std::ofstream(work / "config" / "plomet" / "plomet.conf") << "parental_gate=off\n";
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);

  // A first run fills the caches, so that the runs timed and killed below all start alike.
  const int first = waitFor(spawn(resetRun(plomet, scripts, f)));
  if (!WIFEXITED(first) || WEXITSTATUS(first) != 0) {
    std::fprintf(stderr, "the game does not play %s\n", (scripts / "reset.json").c_str());
    return 1;
  }

  // --- the reset ---
  Counts reset;
  writeBook(f, kPictures, 64);
  const std::size_t whole = kPictures;
  const auto resetWindow = watch(resetRun(plomet, scripts, f), [&] {
    return namesIn(f.thumbs()).size() + namesIn(f.full()).size() < 2 * whole && !namesIn(f.thumbs()).empty();
  });
  if (!resetWindow || !namesIn(f.full()).empty() || !namesIn(f.thumbs()).empty()) {
    std::fprintf(stderr, "the reset does not play (or does not erase every picture)\n");
    return 1;
  }
  Window resetKills = *resetWindow;
  while (reset.kills < kills) {
    if (!killUntilLanded(resetRun(plomet, scripts, f), resetKills, random, [&] { writeBook(f, kPictures, 64); }))
      return 1;
    ++reset.kills;
    const std::set<std::string> full = namesIn(f.full()), thumbs = namesIn(f.thumbs());
    std::set<std::string> untouched;
    std::set_intersection(full.begin(), full.end(), thumbs.begin(), thumbs.end(),
                          std::inserter(untouched, untouched.end()));
    const std::size_t files = full.size() + thumbs.size();
    if (files > 0 && files < 2 * whole) ++reset.midOperation;
    const int next = waitFor(spawn(nextStart(plomet, scripts, f)));
    if (!WIFEXITED(next) || WEXITSTATUS(next) != 0) complain(reset.failedStarts, "a next start failed");
    const std::set<std::string> fullAfter = namesIn(f.full()), thumbsAfter = namesIn(f.thumbs());
    for (const std::string& name : thumbsAfter) {
      if (!untouched.count(name)) complain(reset.cameBack, "an erased picture came back: " + name);
      if (!fullAfter.count(name)) complain(reset.disagreeing, "a thumbnail without its picture: " + name);
    }
    for (const std::string& name : fullAfter) {
      if (!thumbsAfter.count(name)) complain(reset.disagreeing, "a picture without its thumbnail: " + name);
    }
    for (const std::string& name : untouched) {
      if (!fullAfter.count(name)) complain(reset.lost, "a picture the reset had not reached is gone: " + name);
    }
    reset.leftovers += countTemporaries(f.data);
  }

  // --- the keep ---
  Counts keep;
  writeBook(f, 1, 2400);  // a large picture, so that its copy takes a while
  const auto keepWindow = watch(keepRun(plomet, scripts, f), [&] { return !namesIn(f.kept()).empty(); });
  if (!keepWindow || namesIn(f.kept()).empty()) {
    std::fprintf(stderr, "the keep does not play (or keeps nothing)\n");
    return 1;
  }
  Window keepKills = *keepWindow;
  while (keep.kills < kills) {
    if (!killUntilLanded(keepRun(plomet, scripts, f), keepKills, random, [&] { fs::remove_all(f.kept(), ec); }))
      return 1;
    ++keep.kills;
    if (countTemporaries(f.pictures) > 0) ++keep.midOperation;
    const int next = waitFor(spawn(nextStart(plomet, scripts, f)));
    if (!WIFEXITED(next) || WEXITSTATUS(next) != 0) complain(keep.failedStarts, "a next start failed");
    keep.leftovers += countTemporaries(f.pictures) + countTemporaries(f.data);
    for (const std::string& name : namesIn(f.kept())) {
      if (!eng::isTemporaryFileName(name) && !eng::loadPictureFile(f.kept() / name))
        complain(keep.broken, "a kept photo does not decode: " + name);
    }
  }

  std::printf("reset: kills %d, mid-erase %d, erased pictures back %d, untouched pictures lost %d, folders "
              "disagreeing %d, temporaries left %d, failed next starts %d (erasing %d pictures takes %ld ms)\n",
              reset.kills, reset.midOperation, reset.cameBack, reset.lost, reset.disagreeing, reset.leftovers,
              reset.failedStarts, kPictures, static_cast<long>((resetWindow->to - resetWindow->from).count() / 1000));
  std::printf("keep: kills %d, mid-copy %d, temporaries left in the pictures folder %d, broken kept photos %d, "
              "failed next starts %d\n",
              keep.kills, keep.midOperation, keep.leftovers, keep.broken, keep.failedStarts);
  fs::remove_all(work, ec);
  const auto faults = [](const Counts& c) {
    return c.cameBack + c.lost + c.disagreeing + c.leftovers + c.broken + c.failedStarts;
  };
  if (reset.midOperation + keep.midOperation == 0) std::fprintf(stderr, "no kill landed mid-operation\n");
  return faults(reset) + faults(keep) == 0 && reset.midOperation + keep.midOperation > 0 ? 0 : 1;
}
