// SPDX-License-Identifier: GPL-3.0-or-later
// What the windowed game costs a family laptop while nobody plays, or while a child steers:
// processor seconds per wall second of the game process (all its threads: the GL driver's
// too), scene by scene, beside a bare SDL program that shows one picture and waits for events
// (the floor) and, given an older build, beside that build's figures in the same run.
//
// Each case is a fresh game in a real X window on an Xvfb of the bench's own, with a window
// manager (openbox) so that the window can be minimised; xdotool presses and moves the mouse.
// A case is measured after it has had time to settle. The steering case also reads the
// frame-pacing line the game logs when it quits (with --verbose), and the renderer the game
// chose, with its reason, is shown from the game's log.
//   idle_bench [--game PATH] [--before PATH [--before-assets DIR]] [--seconds S]
//     --game           the build to measure (default: ../plomet next to this program's folder)
//     --before         an older build, measured the same way in the same run
//     --before-assets  the older build's assets, when they differ from today's
//     --seconds        how long each case is measured (default 10)
// Needs Xvfb, openbox and xdotool: scripts/install-deps.sh packages-bench.txt.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/temporary_folder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The window the game is measured in, portrait as a laptop shows it.
constexpr int kWindowWidth = 517, kWindowHeight = 921;
// Long enough for a start, and then, after what the case does, for the scene's own animations
// and the frame loop's settle time.
constexpr double kStartSeconds = 3, kSettleSeconds = 5;
// A steering finger circles the middle of the window this far out, once in this many seconds.
constexpr double kSteerRadius = 150, kSteerTurnSeconds = 3;
// The collection page's button in the book's top row, as a share of the window.
constexpr double kCollectionButtonX = 0.5, kCollectionButtonY = 0.07;

// The bare program: a window, one picture, then nothing but waiting for events.
int floorProgram() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWindowWidth, kWindowHeight, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  auto show = [&] {
    SDL_SetRenderDrawColor(renderer, 0x0b, 0x10, 0x33, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  show();
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show();
  }
  SDL_Quit();
  return 0;
}

// A program started with its output in `log` (or thrown away), its pid, or -1.
pid_t spawn(const std::vector<std::string>& args, const fs::path& log = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Ends a program this bench started and waits for it; true when it ended by itself in time.
bool stop(pid_t pid) {
  if (pid <= 0) return false;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

// What a command prints, for xdotool's answers.
std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, p)) out += chunk;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

int run(const std::string& command) { return std::system(command.c_str()); }

// Processor seconds the process has used so far, all its threads together.
double cpuSeconds(pid_t pid) {
  double total = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream in(task.path() / "schedstat");
    double nanoseconds = 0;
    if (in >> nanoseconds) total += nanoseconds / 1e9;
  }
  return total;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// An X server of the bench's own on a free display, with a window manager.
class Display {
 public:
  bool start() {
    for (int n = 150; n < 250 && name_.empty(); ++n) {
      const std::string number = std::to_string(n);
      const fs::path socket = fs::path("/tmp/.X11-unix") / ("X" + number);
      if (fs::exists(socket) || fs::exists(fs::path("/tmp") / (".X" + number + "-lock"))) continue;
      name_ = ":" + number;
      server_ = spawn({"Xvfb", name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      for (int i = 0; i < 100 && !fs::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    if (server_ <= 0) return false;
    setenv("DISPLAY", name_.c_str(), 1);
    manager_ = spawn({"openbox"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return manager_ > 0;
  }
  ~Display() {
    stop(manager_);
    stop(server_);
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t server_ = -1, manager_ = -1;
};

enum class Action { none, collection, steer, minimise };

struct Case {
  const char* label;
  const char* scene;  // nullptr: the floor program
  Action action = Action::none;
};

struct Result {
  double cpu = NAN;      // processor seconds per wall second
  std::string pacing;    // the game's frame-pacing line, when it logged one
  std::string renderer;  // the game's line on the renderer it chose
};

// The line of the log that holds `words`, without the program's prefix.
std::string lineWith(const fs::path& log, const std::string& words) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (const auto at = line.find(words); at != std::string::npos) return line.substr(at);
  }
  return {};
}

class Bench {
 public:
  Bench(fs::path self, fs::path assets, fs::path scratch, double seconds)
      : self_(std::move(self)),
        assets_(std::move(assets)),
        scratch_(std::move(scratch)),
        seconds_(seconds) {}

  /// One case of one build; `assets`: that build's, when not today's.
  Result measure(const std::string& game, const Case& c, int turn, const fs::path& assets = {}) {
    const fs::path data = scratch_ / ("data" + std::to_string(turn));
    const fs::path log = scratch_ / ("log" + std::to_string(turn));
    std::error_code error;
    // The book shows the photographs of a data folder the game wrote.
    fs::copy(assets_.parent_path() / "tests/upgrade/old_data_folder", data,
             fs::copy_options::recursive, error);
    pid_t pid = c.scene ? spawn({game, "--verbose", "--nosound", "--window",
                                 std::to_string(kWindowWidth) + "x" + std::to_string(kWindowHeight),
                                 "--assets-dir", (assets.empty() ? assets_ : assets).string(),
                                 "--data-dir", data.string(), "--cache-dir",
                                 (scratch_ / "cache").string(), "--scene", c.scene},
                                log)
                        : spawn({self_.string(), "--floor"}, log);
    Result r;
    if (pid <= 0) return r;
    const std::string window =
        output("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " | head -1");
    if (window.empty()) {
      stop(pid);
      return r;
    }
    const std::string at = "xdotool mousemove --window " + window + " ";
    auto point = [&](double x, double y) {
      return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
    };
    const double cx = kWindowWidth / 2.0, cy = kWindowHeight / 2.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(kStartSeconds));
    if (c.action == Action::collection) {
      run(at + point(kWindowWidth * kCollectionButtonX, kWindowHeight * kCollectionButtonY) +
          " click 1");
    } else if (c.action == Action::minimise) {
      run("xdotool windowminimize --sync " + window);
    } else if (c.action == Action::steer) {
      run(at + point(cx + kSteerRadius, cy) + " mousedown 1");
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double before = cpuSeconds(pid);
    const Clock::time_point start = Clock::now();
    while (secondsSince(start) < seconds_) {
      if (c.action == Action::steer) {
        const double a = 2 * M_PI * secondsSince(start) / kSteerTurnSeconds;
        run(at + point(cx + kSteerRadius * std::cos(a), cy + kSteerRadius * std::sin(a)));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    r.cpu = (cpuSeconds(pid) - before) / secondsSince(start);
    if (c.action == Action::steer) run("xdotool mouseup 1");
    stop(pid);
    r.pacing = lineWith(log, "presented ");
    r.renderer = lineWith(log, "drawing with");
    fs::remove_all(data, error);
    return r;
  }

 private:
  fs::path self_, assets_, scratch_;
  double seconds_;
};

// Processor seconds per wall second to a tenth of a millisecond (a resting game comes that
// near the floor), and ratios to a tenth.
std::string figure(double v, const char* format = "%8.4f") {
  if (std::isnan(v)) return "       -";
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}
std::string ratio(double v) { return figure(v, "%8.1f"); }
// A floor below this (10 microseconds a second) is nothing measurable, and no ratio is made of it.
constexpr double kLeastFloor = 1e-5;
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return floorProgram();
  const fs::path self = fs::canonical("/proc/self/exe");
  std::string game = (self.parent_path().parent_path() / "plomet").string();
  std::optional<std::string> older;
  fs::path olderAssets;
  double seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--game") {
      game = argv[i + 1];
    } else if (option == "--before") {
      older = argv[i + 1];
    } else if (option == "--before-assets") {
      olderAssets = argv[i + 1];
    } else if (option == "--seconds") {
      seconds = std::atof(argv[i + 1]);
    } else {
      std::fprintf(stderr, "idle_bench: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  for (const char* tool : {"Xvfb", "openbox", "xdotool"}) {
    if (run(std::string("command -v ") + tool + " >/dev/null") != 0) {
      std::fprintf(stderr, "idle_bench needs %s: scripts/install-deps.sh packages-bench.txt\n",
                   tool);
      return 1;
    }
  }
  const bench::TemporaryFolder scratch("plomet-idle-bench");
  Display display;
  if (scratch.path().empty() || !display.start()) {
    std::fprintf(stderr, "idle_bench: cannot start Xvfb and openbox\n");
    return 1;
  }
  Bench bench(self, PLOMET_SOURCE_ASSETS, scratch.path(), seconds);
  const Case cases[] = {
      {"bare SDL program (floor)", nullptr},
      {"title", "s01_Title"},
      {"book", "s06_Book"},
      {"book: collection page", "s06_Book", Action::collection},
      {"rocket choice", "s02_Choice"},
      {"rocket factory", "s03_Factory"},
      {"flight, no finger down", "s05_Game"},
      {"flight, steering", "s05_Game", Action::steer},
      {"title, minimised", "s01_Title", Action::minimise},
  };
  std::printf(
      "processor seconds per wall second, each case %.0f s after %.0f s to settle, on Xvfb %s\n",
      seconds, kStartSeconds + kSettleSeconds, display.name().c_str());
  // Each scene's cost in floors: what it costs beyond a program that only shows one picture.
  std::printf("%-28s %8s %8s %9s %9s %9s\n", "", older ? "before" : "", "after", older ? "bef/floor" : "",
              "aft/floor", older ? "aft/bef" : "");
  int turn = 0;
  std::string renderer, pacing;
  double floorCpu = NAN;
  for (const Case& c : cases) {
    const Result now = bench.measure(game, c, turn++);
    const Result then = older && c.scene ? bench.measure(*older, c, turn++, olderAssets) : Result{};
    if (!c.scene) floorCpu = now.cpu;
    if (!now.renderer.empty()) renderer = now.renderer;
    if (c.action == Action::steer) pacing = now.pacing;
    std::printf("%-28s %8s %8s %9s %9s %9s\n", c.label, figure(then.cpu).c_str(), figure(now.cpu).c_str(),
                ratio(floorCpu > kLeastFloor ? then.cpu / floorCpu : NAN).c_str(),
                ratio(floorCpu > kLeastFloor ? now.cpu / floorCpu : NAN).c_str(),
                older && c.scene ? figure(now.cpu / then.cpu, "%8.3f").c_str() : "");
  }
  std::printf(
      "the floor is %.6f s/s: a game at rest should come as near it as a look now and then "
      "allows%s\n",
      floorCpu, floorCpu > kLeastFloor ? "" : " (too near nothing to divide by: read the figures themselves)");
  std::printf("renderer: %s\n", renderer.empty() ? "(not logged)" : renderer.c_str());
  std::printf("steering: %s\n", pacing.empty() ? "(not logged)" : pacing.c_str());
  return 0;
}
