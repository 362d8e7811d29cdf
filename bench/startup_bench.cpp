// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first drawn title frame, each start a fresh process, side by side in one
// run: a warm start (data and cache folders left by an earlier start), a cold start (empty
// folders: every cache is built again) and a bare SDL program that makes the same software
// renderer on a 750 x 1334 offscreen surface, clears it and reads the frame back.
//   startup_bench [path/to/plomet]   (default: ../plomet next to this program's folder)

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/median_timer.h"

namespace {
constexpr int kRounds = 9;
constexpr int kWidth = 750;
constexpr int kHeight = 1334;

// What the game does for its first frame headless, without any of its content.
int bareProgram() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 0x0b, 0x10, 0x33, 255);
  SDL_RenderClear(r);
  std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
  const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return read == 0 ? 0 : 1;
}

struct ChildCost {
  double wallMs = 0;
  double cpuMs = 0;  // user + system of the child
  int exitCode = 1;
};

ChildCost runChild(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  ChildCost cost;
  cost.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  cost.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  cost.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  return cost;
}

std::string machineLoad() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen + " on " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " processors";
}

struct Series {
  const char* label;
  std::vector<double> wall, cpu;
  void add(const ChildCost& c) {
    wall.push_back(c.wallMs);
    cpu.push_back(c.cpuMs);
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return bareProgram();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  const std::string game = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "plomet").string();
  std::string pattern = (std::filesystem::temp_directory_path() / "plomet-startup-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path dir = pattern;
  // The first frame of the title, drawn and then the game quits.
  std::ofstream(dir / "one_frame.json") << R"([{"frames": 1}])";
  auto gameArgs = [&](const std::filesystem::path& data) {
    return std::vector<std::string>{game,     "--headless", "--draw-every-frame", "--script",
                                    (dir / "one_frame.json").string(), "--data-dir", data.string(),
                                    "--out",  dir.string()};
  };
  const std::filesystem::path warmData = dir / "warm", coldData = dir / "cold";
  std::printf("machine load before: %s\n", machineLoad().c_str());
  int failures = runChild(gameArgs(warmData)).exitCode != 0;  // fills the warm caches
  Series warm{"warm start", {}, {}}, cold{"cold start", {}, {}}, bare{"bare program", {}, {}};
  std::error_code ignored;
  for (int i = 0; i < kRounds && failures == 0; ++i) {
    ChildCost w = runChild(gameArgs(warmData));
    std::filesystem::remove_all(coldData, ignored);
    ChildCost c = runChild(gameArgs(coldData));
    ChildCost b = runChild({self.string(), "--bare"});
    failures += (w.exitCode != 0) + (c.exitCode != 0) + (b.exitCode != 0);
    warm.add(w);
    cold.add(c);
    bare.add(b);
  }
  std::printf("machine load after:  %s\n", machineLoad().c_str());
  std::filesystem::remove_all(dir, ignored);
  if (failures != 0) {
    std::fprintf(stderr, "a start failed (%s)\n", game.c_str());
    return 1;
  }

  std::printf("start to the first drawn title frame, median of %d rounds (wall / cpu ms):\n", kRounds);
  for (Series* s : {&warm, &cold, &bare}) {
    std::printf("  %-13s %8.1f / %8.1f\n", s->label, bench::median(s->wall), bench::median(s->cpu));
  }
  const double warmWall = bench::median(warm.wall), coldWall = bench::median(cold.wall);
  const double bareWall = bench::median(bare.wall);
  std::printf("warm / bare: %.1f (aim <= 5)   cold / warm: %.1f (aim <= 2)\n", warmWall / bareWall,
              coldWall / warmWall);
  std::printf("by cpu time: warm / bare %.1f   cold / warm %.1f\n",
              bench::median(warm.cpu) / bench::median(bare.cpu), bench::median(cold.cpu) / bench::median(warm.cpu));
  return 0;
}
