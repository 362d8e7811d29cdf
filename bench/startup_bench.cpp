// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first presented frame: the game against a bare SDL program that opens
// a window and presents once, both started as fresh processes side by side.
//   startup_bench [path/to/plomet]   (default: ../plomet next to this program's folder)

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/median_timer.h"

namespace {
constexpr int kRounds = 7;

int bareProgram() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 750, 1334, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

int runChild(const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return bareProgram();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  std::string game = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "plomet").string();
  auto dir = std::filesystem::temp_directory_path() / "plomet-startup-bench";
  std::filesystem::create_directories(dir);
  // One frame, drawn, is the game's first presented frame.
  std::ofstream(dir / "one_frame.json") << R"([{"frames": 1}, {"screenshot": "first.png"}])";
  std::vector<std::string> gameArgs = {game, "--headless", "--script", (dir / "one_frame.json").string(),
                                       "--data-dir", (dir / "data").string(), "--out", dir.string()};
  if (runChild(gameArgs) != 0) {
    std::fprintf(stderr, "cannot run %s\n", game.c_str());
    return 1;
  }
  auto [ours, bare] = bench::medianMicroseconds(
      kRounds, [&] { runChild(gameArgs); }, [&] { runChild({self.string(), "--bare"}); });
  std::printf("game start to first frame: %.1f ms (second start: sprite and sound caches warm)\n", ours / 1000);
  std::printf("bare SDL window and present: %.1f ms\n", bare / 1000);
  std::printf("ratio (game / bare): %.1f\n", ours / bare);
  std::filesystem::remove_all(dir);
  return 0;
}
