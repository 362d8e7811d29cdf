// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first drawn title frame, each start a fresh process, side by side in one
// run: a warm start (data and cache folders left by an earlier start), a cold start (empty
// folders: every cache is built again) and a bare SDL program that makes the same software
// renderer on a 750 x 1334 offscreen surface, clears it and reads the frame back. The first
// frame is timed when its log line arrives; the whole run (with the shutdown, which waits for
// the sound device to drain) and its processor time are shown as well.
//   startup_bench [path/to/plomet]   (default: ../plomet next to this program's folder)

#include <SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/median_timer.h"
#include "bench/temporary_folder.h"

namespace {
constexpr int kRounds = 9;
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
// The line the game logs (with --verbose) once its first frame is drawn; the bare program too.
constexpr std::string_view kFirstFrameLine = "the first frame is shown";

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
  std::fprintf(stderr, "%.*s\n", static_cast<int>(kFirstFrameLine.size()), kFirstFrameLine.data());
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return read == 0 ? 0 : 1;
}

struct ChildCost {
  double firstFrameMs = -1;  // < 0: the line never came
  double wallMs = 0;
  double cpuMs = 0;  // user + system of the child
  int exitCode = 1;
  bool ok() const { return exitCode == 0 && firstFrameMs >= 0; }
};

ChildCost runChild(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  auto elapsedMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  ChildCost cost;
  std::string seen;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(pipeFds[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    seen.append(chunk, static_cast<size_t>(got));
    if (cost.firstFrameMs < 0 && seen.find(kFirstFrameLine) != std::string::npos) cost.firstFrameMs = elapsedMs();
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  cost.wallMs = elapsedMs();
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
  std::vector<double> firstFrame, wall, cpu;
  void add(const ChildCost& c) {
    firstFrame.push_back(c.firstFrameMs);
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
  const bench::TemporaryFolder scratch("plomet-startup-bench");
  if (scratch.path().empty()) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path& dir = scratch.path();
  // The first frame of the title, drawn and then the game quits.
  std::ofstream(dir / "one_frame.json") << R"([{"frames": 1}])";
  auto gameArgs = [&](const std::filesystem::path& data) {
    return std::vector<std::string>{game,     "--headless", "--draw-every-frame", "--verbose", "--script",
                                    (dir / "one_frame.json").string(), "--data-dir", data.string(),
                                    "--out",  dir.string()};
  };
  const std::filesystem::path warmData = dir / "warm", coldData = dir / "cold";
  std::printf("machine load before: %s\n", machineLoad().c_str());
  int failures = !runChild(gameArgs(warmData)).ok();  // fills the warm caches
  Series warm{"warm start", {}, {}, {}}, cold{"cold start", {}, {}, {}}, bare{"bare program", {}, {}, {}};
  std::error_code ignored;
  for (int i = 0; i < kRounds && failures == 0; ++i) {
    ChildCost w = runChild(gameArgs(warmData));
    std::filesystem::remove_all(coldData, ignored);
    ChildCost c = runChild(gameArgs(coldData));
    ChildCost b = runChild({self.string(), "--bare"});
    failures += !w.ok() + !c.ok() + !b.ok();
    warm.add(w);
    cold.add(c);
    bare.add(b);
  }
  std::printf("machine load after:  %s\n", machineLoad().c_str());
  if (failures != 0) {
    std::fprintf(stderr, "a start failed (%s)\n", game.c_str());
    return 1;
  }

  std::printf("median of %d rounds, ms:   first frame   whole run   cpu (whole run)\n", kRounds);
  for (Series* s : {&warm, &cold, &bare}) {
    std::printf("  %-13s %20.1f %11.1f %11.1f\n", s->label, bench::median(s->firstFrame), bench::median(s->wall),
                bench::median(s->cpu));
  }
  auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) { return bench::median(a) / bench::median(b); };
  std::printf("to the first frame: warm / bare %.1f (aim <= 5), cold / warm %.1f (aim <= 2)\n",
              ratio(warm.firstFrame, bare.firstFrame), ratio(cold.firstFrame, warm.firstFrame));
  std::printf("whole run:          warm / bare %.1f, cold / warm %.1f\n", ratio(warm.wall, bare.wall),
              ratio(cold.wall, warm.wall));
  std::printf("cpu time:           warm / bare %.1f, cold / warm %.1f\n", ratio(warm.cpu, bare.cpu),
              ratio(cold.cpu, warm.cpu));
  return 0;
}
