// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the real game at random moments while it saves photographs and preferences, starts it
// again on the same data folder each time, and checks what the next start finds:
//   plomet_crash_run PLOMET SAVES_SCRIPT NEXT_START_SCRIPT WORK_FOLDER KILLS [SEED]
// Every file under its final name must be whole (the preference file parses and was not set
// aside, every picture decodes, every thumbnail is 210 × 210 and every full picture has one once
// the book has opened), and no temporary may be left after the next start. Prints the counts;
// exits 1 on any broken file or leftover, or when no photograph was saved at all.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files/atomic_file.h"
#include "engine/image/picture.h"
#include "tests/crash/crash_support.h"

namespace {
namespace fs = std::filesystem;
using crash_run::countTemporaries;
using crash_run::spawn;
using crash_run::waitFor;

constexpr int kThumbnailSide = 210;

struct Counts {
  int kills = 0;              // runs ended by the kill
  int finishedRuns = 0;       // runs that ended by themselves before the kill came
  int savesCompleted = 0;     // full pictures found whole after a next start
  int leftByKills = 0;        // temporaries a kill left (data and caches), before the next start
  int leftovers = 0;          // temporaries still there after the next start
  int brokenFiles = 0;
  int failedStarts = 0;
};

// Each run saves under dates of its own, an hour apart, so no run replaces another's pictures.
std::string clockFor(int run) {
  std::tm start{};
  start.tm_year = 2025 - 1900;
  start.tm_mon = 0;
  start.tm_mday = 1;
  start.tm_hour = 0;
  start.tm_isdst = -1;
  std::time_t t = std::mktime(&start) + static_cast<std::time_t>(run + 1) * 3600;
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

void complain(Counts& counts, const std::string& what) {
  ++counts.brokenFiles;
  std::fprintf(stderr, "broken: %s\n", what.c_str());
}

// Checks the data folder after a next start, counts its pictures and removes them, so the disk
// holds a few at a time and every round counts its own saves.
void checkData(const fs::path& data, Counts& counts) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(data, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.json.corrupt")) complain(counts, "the preference file was set aside as " + name);
  }
  if (fs::exists(data / "prefs.json")) {
    const auto json = nlohmann::json::parse(eng::readWholeFile(data / "prefs.json").value_or(""), nullptr, false);
    if (!json.is_object()) complain(counts, "prefs.json does not parse");
  }
  for (const char* folder : {"Save", "SaveThum"}) {
    const bool thumbnails = std::string(folder) == "SaveThum";
    for (const auto& entry : fs::directory_iterator(data / folder, ec)) {
      const std::string name = entry.path().filename().string();
      const std::optional<eng::Picture> picture = eng::loadPictureFile(entry.path());
      if (!picture) complain(counts, std::string(folder) + "/" + name + " does not decode");
      else if (thumbnails && (picture->width != kThumbnailSide || picture->height != kThumbnailSide))
        complain(counts, "SaveThum/" + name + " is not 210 x 210");
      else if (!thumbnails && !fs::exists(data / "SaveThum" / name))
        complain(counts, "Save/" + name + " has no thumbnail after the book opened");
      else if (thumbnails && !fs::exists(data / "Save" / name))
        complain(counts, "SaveThum/" + name + " stands for no full picture");
      if (!thumbnails && picture) ++counts.savesCompleted;
    }
  }
  for (const char* folder : {"Save", "SaveThum"}) {
    for (const auto& entry : fs::directory_iterator(data / folder, ec)) fs::remove(entry.path(), ec);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || argc > 7) {
    std::fprintf(stderr, "usage: plomet_crash_run PLOMET SAVES_SCRIPT NEXT_START_SCRIPT WORK_FOLDER KILLS [SEED]\n");
    return 2;
  }
  const std::string plomet = argv[1], saves = argv[2], nextStart = argv[3];
  const fs::path work = argv[4];
  const int kills = std::atoi(argv[5]);
  std::mt19937 random(argc == 7 ? static_cast<unsigned>(std::stoul(argv[6])) : 20240501u);
  const fs::path data = work / "data", cache = work / "cache", out = work / "out";
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(data);

  auto gameRun = [&](int run) {
    return std::vector<std::string>{plomet, "--headless", "--scene", "s05_Game", "--lang", "ja", "--clock", clockFor(run),
                                    "--script", saves, "--data-dir", data.string(), "--cache-dir", cache.string(),
                                    "--out", out.string()};
  };
  // Two runs go to their end: the first fills the caches, the second tells how long a run
  // lasts, which bounds the kill's moment.
  std::chrono::microseconds runLength{};
  for (int run = -1; run <= 0; ++run) {
    const auto started = std::chrono::steady_clock::now();
    const int status = waitFor(spawn(gameRun(run)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "the game does not play %s\n", saves.c_str());
      return 1;
    }
    runLength = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  }
  std::uniform_int_distribution<long> delay(0, runLength.count());

  Counts counts;
  // Until the game has been killed KILLS times; a run that ends before its kill does not count.
  for (int round = 1; counts.kills < kills; ++round) {
    const pid_t game = spawn(gameRun(round));
    if (game < 0) return 1;
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(game, SIGKILL);
    const int status = waitFor(game);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++counts.kills;
    else ++counts.finishedRuns;
    counts.leftByKills += countTemporaries(data) + countTemporaries(cache);
    // The next start opens the book, which also makes the thumbnail a cut-short save lacks.
    const int next = waitFor(spawn({plomet, "--headless", "--scene", "s06_Book", "--lang", "ja", "--script", nextStart,
                                    "--data-dir", data.string(), "--cache-dir", cache.string(), "--out",
                                    (out / "next").string()}));
    if (!WIFEXITED(next) || WEXITSTATUS(next) != 0) ++counts.failedStarts;
    counts.leftovers += countTemporaries(data) + countTemporaries(cache);
    checkData(data, counts);
  }
  std::printf("kills %d, runs that ended before the kill %d, saves completed %d, temporaries left by kills %d, "
              "leftovers after the next start %d, broken files %d, failed next starts %d (a run lasts %ld ms)\n",
              counts.kills, counts.finishedRuns, counts.savesCompleted, counts.leftByKills, counts.leftovers,
              counts.brokenFiles, counts.failedStarts, static_cast<long>(runLength.count() / 1000));
  fs::remove_all(work, ec);
  // The two runs that went to their end saved whole photographs, which the first round checks;
  // with none at all the game saved nothing and every check above passed on empty folders.
  if (counts.savesCompleted == 0) std::fprintf(stderr, "no photograph was saved, so nothing was checked\n");
  return counts.leftovers == 0 && counts.brokenFiles == 0 && counts.failedStarts == 0 &&
                 counts.savesCompleted > 0
             ? 0
             : 1;
}
