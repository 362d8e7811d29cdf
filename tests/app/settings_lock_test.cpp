// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' lock file either locks its keys or stops the start: whatever state it is in,
// the child's own plomet.conf and the command line never get past it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/game_options.h"
#include "engine/runtime/config_file.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Options;

// What the lock should do with the user file and flags below.
enum class Outcome { locks, failsClosed };

// The child's account tries to take the gate away and switch the sound on, in its file and on
// the command line.
constexpr const char* kChildsFile = "parental_gate=off\nnosound=off\nlang=en\n";
const std::vector<std::string> kChildsFlags = {"--nosound=off", "--lang", "en"};
constexpr const char* kGoodLock = "nosound\nparental_gate=on\n";

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Case {
  const char* name;
  // Puts something at `lock` (in `folder`).
  std::function<void(const fs::path& folder, const fs::path& lock)> prepare;
  Outcome outcome;
  // A part of the message the grown-up reads when it fails closed.
  const char* mentions = "";
  // Read by an account that is not the file's owner, as the child's is.
  bool asAnotherUser = false;
  // The run's own command line, before the child's flags.
  std::vector<std::string> run = {};
};

std::function<void(const fs::path&, const fs::path&)> text(std::string content) {
  return [content](const fs::path&, const fs::path& lock) { writeFile(lock, content); };
}

// What the load gave, as the forked reader reports it.
struct Result {
  bool applied = false;
  std::string problem;
  bool nosoundLocked = false, gateLocked = false, nosound = false;
  std::string gate, lang;
};

// The load runs in a child process: it may drop to another account, and a hang on a FIFO ends
// in an alarm instead of stalling the tests.
Result loadInChild(const fs::path& folder, const Case& c) {
  int pipeEnds[2];
  EXPECT_EQ(::pipe(pipeEnds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    ::alarm(20);
    if (c.asAnotherUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
    std::vector<std::string> args = c.run;
    args.insert(args.end(), kChildsFlags.begin(), kChildsFlags.end());
    std::vector<char*> argv{const_cast<char*>("plomet")};
    for (auto& a : args) argv.push_back(a.data());
    Options cli(gameOptionSpecs());
    std::string error;
    if (!cli.parseCommandLine(static_cast<int>(argv.size()), argv.data(), error)) std::_Exit(4);
    Options o(gameOptionSpecs());
    std::string problem;
    const bool applied = o.load({folder / "lock.conf", {}, folder / "user.conf"}, cli, problem);
    const std::string report = std::string(applied ? "1" : "0") + (o.locked("nosound") ? "1" : "0") +
                               (o.locked("parental_gate") ? "1" : "0") + (o.flag("nosound") ? "1" : "0") + "\n" +
                               o.get("parental_gate") + "\n" + o.get("lang") + "\n" + problem;
    const bool written = ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    std::_Exit(written ? 0 : 5);
  }
  ::close(pipeEnds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": the reader ended with " << status;
  Result r;
  if (report.size() < 5) return r;
  r.applied = report[0] == '1';
  r.nosoundLocked = report[1] == '1';
  r.gateLocked = report[2] == '1';
  r.nosound = report[3] == '1';
  std::size_t at = 5, end = report.find('\n', at);
  r.gate = report.substr(at, end - at);
  at = end + 1, end = report.find('\n', at);
  r.lang = report.substr(at, end - at);
  r.problem = report.substr(end + 1);
  return r;
}

TEST(SettingsLock, LocksItsKeysOrFailsClosedButNeverLetsTheChildThrough) {
  const std::string bigLock = std::string(kGoodLock) + std::string(eng::kMaxConfigFileBytes, '#') + "\n";
  const std::vector<Case> cases = {
      {"spaces and tabs", text("  nosound \t\n\tparental_gate = on  \n"), Outcome::locks},
      {"comments and blank lines", text("# the school's lock\n\nnosound  # quiet\n#lang=ja\nparental_gate=on\n"),
       Outcome::locks},
      {"CRLF line ends", text("nosound\r\nparental_gate=on\r\n"), Outcome::locks},
      {"no final newline", text("nosound\nparental_gate=on"), Outcome::locks},
      {"a byte-order mark before the first key", text("\xEF\xBB\xBFparental_gate=on\nnosound\n"), Outcome::locks},
      {"a byte-order mark before a comment", text("\xEF\xBB\xBF# lock\r\nnosound\r\nparental_gate=on\r\n"),
       Outcome::locks},
      {"a symlink to the lock",
       [](const fs::path& folder, const fs::path& lock) {
         writeFile(folder / "school.conf", kGoodLock);
         fs::create_symlink(folder / "school.conf", lock);
       },
       Outcome::locks},
      {"a lock read by another user that may read it",
       [](const fs::path&, const fs::path& lock) {
         writeFile(lock, kGoodLock);
         fs::permissions(lock, fs::perms(0644));
       },
       Outcome::locks, "", true},
      {"a root-only 0600 file read by the child's account",
       [](const fs::path&, const fs::path& lock) {
         writeFile(lock, kGoodLock);
         // Its owner could still read a 0600 file; one who is not root reads no file of mode 0.
         fs::permissions(lock, fs::perms(::geteuid() == 0 ? 0600 : 0));
       },
       Outcome::failsClosed, "cannot be read by this user (permission denied)", true},
      {"a file over 1 MiB", text(bigLock), Outcome::failsClosed, "is larger than 1 MiB"},
      {"a wrong value", text("lang=JA\nnosound\nparental_gate=on\n"), Outcome::failsClosed,
       "line 1: \"lang\" does not take \"JA\" (en|fr|ja)"},
      {"a key spelled another way", text("nosound\nparental-gate=on\n"), Outcome::failsClosed,
       "line 2: unknown setting \"parental-gate\""},
      {"a key in capitals", text("NOSOUND\nparental_gate=on\n"), Outcome::failsClosed, "unknown setting \"NOSOUND\""},
      {"a NUL byte", text(std::string("nosound\nparental_gate=on\0\n", 26)), Outcome::failsClosed,
       "line 2: holds a NUL byte"},
      {"old Mac line ends", text("nosound\rparental_gate=on\r"), Outcome::failsClosed, "holds a control character"},
      {"a FIFO in its place", [](const fs::path&, const fs::path& lock) { ::mkfifo(lock.c_str(), 0644); },
       Outcome::failsClosed, "is a FIFO (a named pipe), not a file"},
      {"a folder in its place", [](const fs::path&, const fs::path& lock) { fs::create_directory(lock); },
       Outcome::failsClosed, "is a folder, not a file"},
      {"a link to nothing", [](const fs::path& folder, const fs::path& lock) { fs::create_symlink(folder / "gone", lock); },
       Outcome::failsClosed, "is a link to a file that does not exist"},
      {"what only the command line may choose", text("nosound\nparental_gate=on\nheadless\n"), Outcome::failsClosed,
       "line 3: \"headless\" is an option of the command line only"},
      {"a seed for a game in a window", text("nosound\nparental_gate=on\nseed=4\n"), Outcome::failsClosed,
       "line 3: \"seed\" is taken only by a run with --headless"},
      {"a seed for a headless run", text("nosound\nparental_gate=on\nseed=4\n"), Outcome::locks, "", false,
       {"--headless"}},
  };
  for (const Case& c : cases) {
    eng::test::ScratchFolder folder;
    // The other account must reach the files: the scratch folder is the tests' own.
    fs::permissions(folder.path(), fs::perms(0755));
    writeFile(folder / "user.conf", kChildsFile);
    fs::permissions(folder / "user.conf", fs::perms(0644));
    c.prepare(folder.path(), folder / "lock.conf");
    const Result r = loadInChild(folder.path(), c);
    // Never, whatever the lock's state: the gate taken away, or the child's sound setting in force.
    EXPECT_NE(r.gate, "off") << c.name;
    if (c.outcome == Outcome::locks) {
      EXPECT_TRUE(r.applied) << c.name << ": " << r.problem;
      EXPECT_TRUE(r.nosoundLocked && r.gateLocked && r.nosound) << c.name;
      EXPECT_EQ(r.gate, "on") << c.name;
      EXPECT_EQ(r.lang, "en") << c.name << ": keys the lock does not name stay free";
    } else {
      EXPECT_FALSE(r.applied) << c.name;
      EXPECT_FALSE(r.nosoundLocked || r.gateLocked || r.nosound) << c.name;
      EXPECT_EQ(r.lang, "") << c.name << ": nothing of the weaker layers is applied";
      EXPECT_NE(r.problem.find("The grown-ups' lock file "), std::string::npos) << c.name << ": " << r.problem;
      EXPECT_NE(r.problem.find(c.mentions), std::string::npos) << c.name << ": " << r.problem;
      EXPECT_NE(r.problem.find("Plomet does not start"), std::string::npos) << c.name << ": " << r.problem;
    }
  }
}

// A lock that exists but is empty, or only comments, locks nothing and stops nothing.
TEST(SettingsLock, AnEmptyLockLocksNothing) {
  for (const char* content : {"", "# nothing locked yet\n", "\xEF\xBB\xBF", "\n\r\n  \n"}) {
    eng::test::ScratchFolder folder;
    writeFile(folder / "lock.conf", content);
    writeFile(folder / "user.conf", kChildsFile);
    Options o(gameOptionSpecs());
    std::string problem;
    EXPECT_TRUE(o.load({folder / "lock.conf", {}, folder / "user.conf"}, Options(gameOptionSpecs()), problem))
        << problem;
    EXPECT_EQ(o.get("parental_gate"), "off");
  }
}

}  // namespace
