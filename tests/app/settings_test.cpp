// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings in layers: the lock file, the system and user files, the command line.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/game_options.h"
#include "engine/core/log_path.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace {

using eng::ConfigFiles;
using eng::Options;

// Builds an argv like the one main receives, with the program name in front. The arguments are
// taken by value because argv points into their characters, which must stay alive and writable
// during the call.
bool parse(Options& o, std::vector<std::string> args, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("plomet")};
  for (auto& a : args) argv.push_back(a.data());
  return o.parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

// For command lines meant to be valid: a parse error is reported as a test failure, but the
// options are still returned and the test goes on.
Options commandLine(std::vector<std::string> args) {
  Options o(gameOptionSpecs());
  std::string error;
  EXPECT_TRUE(parse(o, std::move(args), error)) << error;
  return o;
}

class Settings : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }
  // Loads the layers and returns what was logged on the way.
  std::string load(Options& o, const ConfigFiles& files, const Options& cli) {
    ::testing::internal::CaptureStderr();
    // Files come first and the parsed command line goes in as its own layer, since what it may
    // change depends on the lock file.
    o.load(files, cli);
    return ::testing::internal::GetCapturedStderr();
  }
  eng::test::ScratchFolder folder_;
};

// Values may follow as the next argument or after an equals sign, and a switch alone means on.
TEST(SettingsCommandLine, FormsAndValues) {
  Options o = commandLine({"--lang", "ja", "--window=400x700", "--nosound", "--density", "1.5", "--fullscreen",
                           "--windowed"});
  EXPECT_EQ(o.get("lang"), "ja");
  EXPECT_EQ(o.get("window"), "400x700");
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("windowed"));
  EXPECT_FALSE(o.has("fullscreen"));  // the later window mode wins
}

TEST(SettingsCommandLine, MistakesStopWithTheirReason) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  // Values are compared exactly, so "EN" is refused though "en" is allowed. The "-2" is read as
  // the value of --density and refused as such, not taken for another option.
  for (const Case& c : {Case{{"--colour"}, "unknown option \"colour\""}, Case{{"--lang"}, "needs a value"},
                        Case{{"stray"}, "unexpected argument"}, Case{{"--lang", "xx"}, "\"lang\" does not take \"xx\" (ja|en)"},
                        Case{{"--lang=EN"}, "does not take \"EN\""}, Case{{"--window", "10"}, "does not take \"10\""},
                        Case{{"--nosound=maybe"}, "on or off"}, Case{{"--density", "-2"}, "does not take"},
                        Case{{"--seed", "1x"}, "does not take"}, Case{{"--safe-area", "1,2,3"}, "does not take"}}) {
    Options o(gameOptionSpecs());
    std::string error;
    EXPECT_FALSE(parse(o, c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// The whole text has to be two positive numbers joined by one x: a missing side, a zero, a sign,
// trailing text or a number as large as 99999 gives no size.
TEST(SettingsCommandLine, Sizes) {
  struct Case { const char* text; bool ok; int w, h; };
  for (const Case& c : {Case{"750x1334", true, 750, 1334}, Case{"0x10", false, 0, 0}, Case{"10x", false, 0, 0},
                        Case{"x10", false, 0, 0}, Case{"10x10x", false, 0, 0}, Case{"-5x10", false, 0, 0},
                        Case{"99999x10", false, 0, 0}}) {
    auto size = Options::parseSize(c.text);
    EXPECT_EQ(size.has_value(), c.ok) << c.text;
    // An unexpected result has already failed above; this only avoids reading an empty optional.
    if (size && c.ok) {
      EXPECT_EQ(*size, std::make_pair(c.w, c.h)) << c.text;
    }
  }
}

TEST_F(Settings, BadConfigLinesAreSkippedWithFileAndLine) {
  auto file = write("plomet.conf",
                    "# parents' switches\n"
                    "volume=11\n"      // 2: unknown
                    "lang = xx\n"      // 3: not a language
                    "window\n"         // 4: no value
                    "nosound = yes\n"  // 5: fine
                    "=3\n"             // 6: no key
                    "fullscreen=1\n");
  Options o(gameOptionSpecs());
  // The paths are in the order lock, system, user; the first two are left empty, so only the user
  // layer is read.
  std::string log = load(o, {{}, {}, file}, Options(gameOptionSpecs()));
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("fullscreen"));
  EXPECT_FALSE(o.has("lang"));
  EXPECT_FALSE(o.has("window"));
  for (int line : {2, 3, 4, 6}) {
    // Comment lines count too, so the unknown key after the first line is reported as 2. The colon
    // and space after the number keep 2 from matching 20.
    EXPECT_NE(log.find(eng::logPath(file) + ":" + std::to_string(line) + ": "), std::string::npos) << log;
  }
  EXPECT_EQ(log.find(":5:"), std::string::npos) << log;
  EXPECT_NE(log.find("warning"), std::string::npos) << log;
}

// A FIFO named like a config file has no writer: reading it must not wait for one. The load
// runs in a child that an alarm ends, so a hang fails the test instead of stalling it.
TEST_F(Settings, AFifoInPlaceOfAConfigFileIsSkippedWithoutWaiting) {
  ASSERT_EQ(::mkfifo((folder_ / "lock.conf").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((folder_ / "system.conf").c_str(), 0644), 0);
  // An ordinary file in the last layer shows that loading carries on after both FIFOs.
  const auto user = write("user.conf", "lang=en\n");
  // The child's memory is lost to the parent, so its exit code carries the result. If the alarm
  // fires, the child dies by a signal, which does not count as exit code 0.
  EXPECT_EXIT(
      {
        ::alarm(20);
        Options o(gameOptionSpecs());
        o.load({folder_ / "lock.conf", folder_ / "system.conf", user}, Options(gameOptionSpecs()));
        std::_Exit(o.get("lang") == "en" && !o.locked("lang") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "system.conf: not a readable file; skipped");
}

// From weakest to strongest: system file, user file, command line. An explicit "no" overrides an
// earlier "on", a window mode replaces the opposite one from a lower layer, and a lock file that
// does not exist locks nothing.
TEST_F(Settings, LaterLayersWin) {
  auto system = write("system.conf", "lang=ja\nnosound\nfullscreen\n");
  auto user = write("user.conf", "lang=en\nnosound=no\n");
  Options o(gameOptionSpecs());
  load(o, {folder_ / "missing.conf", system, user}, commandLine({"--windowed"}));
  EXPECT_EQ(o.get("lang"), "en");
  EXPECT_FALSE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("windowed"));
  EXPECT_FALSE(o.has("fullscreen"));
}

// A locked key keeps the lock's value against both later layers, and each refused attempt is
// logged with its origin: file and line for the user file, the option's name for the command line.
TEST_F(Settings, TheLockWinsOverTheUserFileAndTheFlags) {
  auto lock = write("lock.conf", "nosound\nnoquit=1\nfullscreen\n");
  auto user = write("user.conf", "nosound=0\nlang=ja\n");
  Options o(gameOptionSpecs());
  std::string log = load(o, {lock, {}, user}, commandLine({"--noquit=off", "--windowed", "--lang", "en"}));
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("noquit"));
  EXPECT_TRUE(o.flag("fullscreen"));
  EXPECT_FALSE(o.has("windowed"));  // the other window mode counts as a change of the locked one
  EXPECT_EQ(o.get("lang"), "en");   // keys the lock does not name stay free
  EXPECT_TRUE(o.locked("nosound"));
  EXPECT_FALSE(o.locked("lang"));
  EXPECT_NE(log.find(user.string() + ":1: \"nosound\" is locked"), std::string::npos) << log;
  EXPECT_NE(log.find("--noquit is locked"), std::string::npos) << log;
  EXPECT_NE(log.find("--windowed is locked"), std::string::npos) << log;
}

TEST(SettingsFiles, StandardPlaces) {
  setenv("XDG_CONFIG_HOME", "/home/kid/.conf", 1);
  ConfigFiles files = ConfigFiles::standard();
  // The lock and system files stay under /etc whatever the environment says; only the user file
  // follows XDG_CONFIG_HOME.
  EXPECT_EQ(files.lock, "/etc/plomet/lock.conf");
  EXPECT_EQ(files.system, "/etc/plomet/plomet.conf");
  EXPECT_EQ(files.user, "/home/kid/.conf/plomet/plomet.conf");
  // With the relative value ignored, the path falls back to .config under HOME, which is set here
  // so the result does not depend on who runs the test.
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not an absolute path: ignored
  setenv("HOME", "/home/kid", 1);
  EXPECT_EQ(ConfigFiles::standard().user, "/home/kid/.config/plomet/plomet.conf");
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
