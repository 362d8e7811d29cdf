// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings in layers: the lock file, the system and user files, the command line.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game_options.h"
#include "engine/core/log_path.h"
#include "engine/runtime/config_file.h"
#include "engine/runtime/option_help.h"
#include "engine/render/renderer.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace {

using eng::ConfigFiles;
using eng::Options;

// The vector is taken by value because parseCommandLine wants mutable char pointers: each pointer
// goes into this copy of the strings, which lives until the call has returned. The program's name
// fills argv[0], so {"--lang", "ja"} is passed with a count of 3.
bool parse(Options& o, std::vector<std::string> args, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("plomet")};
  for (auto& a : args) argv.push_back(a.data());
  return o.parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

// For command lines that must be accepted. A refusal is recorded as a test failure with its
// reason, but the options are still returned as they stand, so the calling test goes on to its own
// checks.
Options commandLine(std::vector<std::string> args) {
  Options o(gameOptionSpecs());
  std::string error;
  EXPECT_TRUE(parse(o, std::move(args), error)) << error;
  return o;
}

// GoogleTest builds a new fixture for each test, so each has its own folder_ object to write its
// config files through.
class Settings : public ::testing::Test {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path goes back to a caller that loads it. Writing the same name again replaces the
  // earlier text.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }
  // Loads the layers and returns what was logged on the way.
  std::string load(Options& o, const ConfigFiles& files, const Options& cli) {
    ::testing::internal::CaptureStderr();
    std::string lockProblem;
    // EXPECT rather than ASSERT: ASSERT cannot be used in a function that returns a value, and the
    // capture begun above has to be ended by GetCapturedStderr even when the load fails.
    EXPECT_TRUE(o.load(files, cli, lockProblem)) << lockProblem;
    return ::testing::internal::GetCapturedStderr();
  }
  eng::test::ScratchFolder folder_;
};

TEST(SettingsCommandLine, FormsAndValues) {
  // A value may follow as the next argument or after "=", while a flag such as --nosound stands
  // alone.
  Options o = commandLine({"--lang", "ja", "--window=400x700", "--nosound", "--density", "1.5", "--fullscreen",
                           "--windowed"});
  EXPECT_EQ(o.get("lang"), "ja");
  EXPECT_EQ(o.get("window"), "400x700");
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("windowed"));
  EXPECT_FALSE(o.has("fullscreen"));  // the later window mode wins
}

TEST(SettingsCommandLine, GnuFormsAndTheOldSpellings) {
  // `key` is the name as the table spells it, whichever way the option was typed: --keep-photos
  // and --keep_photos are both looked up as keep_photos, while data-dir keeps its dash.
  struct Case { std::vector<std::string> args; const char* key; const char* value; };
  // A closing "--" with nothing behind it is accepted. The seed and clock rows carry --headless
  // because both depend on it. In the clock row it comes second, so the dependency can only be
  // judged once all arguments have been read.
  for (const Case& c : {Case{{"-h"}, "help", ""}, Case{{"-V"}, "version", ""},
                        Case{{"--keep-photos", "off"}, "keep_photos", "off"},
                        Case{{"--keep_photos=off"}, "keep_photos", "off"},
                        Case{{"--pictures-dir=/srv/kids"}, "pictures_dir", "/srv/kids"},
                        Case{{"--ads_dir", "/srv/ads"}, "ads_dir", "/srv/ads"},
                        Case{{"--remote-config-url", "https://a.example/s"}, "remote_config_url", "https://a.example/s"},
                        Case{{"--review-url=https://r.example/"}, "review_url", "https://r.example/"},
                        Case{{"--data-dir", "/tmp/d", "--"}, "data-dir", "/tmp/d"},
                        Case{{"--headless", "--seed", "7"}, "seed", "7"},
                        Case{{"--clock=2025-05-05T10:00:00", "--headless"}, "clock", "2025-05-05T10:00:00"}}) {
    Options o = commandLine(c.args);
    // A flag given without a value reads as "", so the value alone would not show that -h or -V
    // was taken.
    EXPECT_TRUE(o.has(c.key)) << c.args[0];
    EXPECT_EQ(o.get(c.key), c.value) << c.args[0];
  }
}

TEST(SettingsCommandLine, EveryRendererWordTheSettingTakesNamesARenderer) {
  for (const eng::OptionSpec& spec : gameOptionSpecs()) {
    if (spec.name != "renderer") continue;
    // With no words listed, the loop below would check nothing and the test would pass empty.
    EXPECT_FALSE(spec.choices.empty());
    for (const std::string& word : spec.choices) EXPECT_TRUE(eng::parseRendererChoice(word)) << word;
    return;
  }
  // Reached only when no row is called "renderer", since the loop returns as soon as it has
  // checked that row.
  ADD_FAILURE() << "no renderer setting";
}

TEST(SettingsCommandLine, MistakesStopWithTheirReason) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  // Short options are not bundled: -hV is one unknown option, not -h and -V. After "--" even a
  // known option is a stray argument. The messages name an option in its dashed spelling, so
  // --keep_photos=maybe is answered with --keep-photos. Writing --headless=off does not satisfy an
  // option that needs --headless.
  for (const Case& c : {Case{{"--colour"}, "unknown option \"--colour\""}, Case{{"--lang"}, "--lang needs a value (en|fr|ja)"},
                        Case{{"-x"}, "unknown option \"-x\""}, Case{{"-hV"}, "unknown option \"-hV\""},
                        Case{{"stray"}, "unexpected argument \"stray\""}, Case{{"-"}, "unexpected argument \"-\""},
                        Case{{"--", "--nosound"}, "unexpected argument \"--nosound\""},
                        Case{{"--lang", "xx"}, "--lang does not take \"xx\" (en|fr|ja)"},
                        Case{{"--lang=EN"}, "does not take \"EN\""}, Case{{"--window", "10"}, "--window does not take \"10\""},
                        Case{{"--nosound=maybe"}, "--nosound is on or off"}, Case{{"--density", "-2"}, "does not take"},
                        Case{{"--headless", "--seed", "1x"}, "does not take"}, Case{{"--safe-area", "1,2,3"}, "does not take"},
                        Case{{"--keep_photos=maybe"}, "--keep-photos does not take \"maybe\" (on|off)"},
                        // A child at the keyboard can neither take the gate away nor replay a game.
                        Case{{"--parental-gate=off"}, "--parental-gate is set in plomet.conf only"},
                        Case{{"--parental_gate", "on"}, "--parental-gate is set in plomet.conf only"},
                        Case{{"--seed", "9"}, "--seed needs --headless"},
                        Case{{"--clock", "2025-04-01T09:00:00"}, "--clock needs --headless"},
                        Case{{"--script", "a.json"}, "--script needs --headless"},
                        Case{{"--headless=off", "--seed", "9"}, "--seed needs --headless"},
                        // What is echoed back is escaped, never raw terminal codes.
                        Case{{"--lang=\x1b[2J"}, "does not take \"\\x1b[2J\""}}) {
    // Fresh options for each case, so that a --headless from one row cannot satisfy the next row's
    // --seed.
    Options o(gameOptionSpecs());
    std::string error;
    EXPECT_FALSE(parse(o, c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(SettingsCommandLine, Sizes) {
  struct Case { const char* text; bool ok; int w, h; };
  // Both sides must be present and above zero, with nothing after the second number. 99999 would
  // fit an int, so its refusal shows that there is also an upper limit on a side.
  for (const Case& c : {Case{"750x1334", true, 750, 1334}, Case{"0x10", false, 0, 0}, Case{"10x", false, 0, 0},
                        Case{"x10", false, 0, 0}, Case{"10x10x", false, 0, 0}, Case{"-5x10", false, 0, 0},
                        Case{"99999x10", false, 0, 0}}) {
    auto size = Options::parseSize(c.text);
    EXPECT_EQ(size.has_value(), c.ok) << c.text;
    // The expectation above does not stop the test when it fails, so `size` may still be empty
    // here and must be checked before it is dereferenced.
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
  // Empty paths stand for layers that are not there, so only the user file is read.
  std::string log = load(o, {{}, {}, file}, Options(gameOptionSpecs()));
  EXPECT_TRUE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("fullscreen"));
  EXPECT_FALSE(o.has("lang"));
  EXPECT_FALSE(o.has("window"));
  for (int line : {2, 3, 4, 6}) {
    EXPECT_NE(log.find(eng::logPath(file) + ":" + std::to_string(line) + ": "), std::string::npos) << log;
  }
  EXPECT_EQ(log.find(":5:"), std::string::npos) << log;
  EXPECT_NE(log.find("warning"), std::string::npos) << log;
}

// A FIFO named like a config file has no writer: reading it must not wait for one. The load
// runs in a child that an alarm ends, so a hang fails the test instead of stalling it.
TEST_F(Settings, AFifoInPlaceOfAConfigFileIsSkippedWithoutWaiting) {
  ASSERT_EQ(::mkfifo((folder_ / "system.conf").c_str(), 0644), 0);
  // The user file is read after the FIFO's layer, so finding lang=en in the child proves that the
  // load went on past the FIFO and did not give up there.
  const auto user = write("user.conf", "lang=en\n");
  // The block runs in a process of its own, which must end with code 0 and print text that matches
  // the last argument. That argument is a regular expression, hence the escaped parentheses. A
  // child ended by the alarm dies from a signal, which does not count as an exit with code 0.
  EXPECT_EXIT(
      {
        ::alarm(20);
        Options o(gameOptionSpecs());
        std::string lockProblem;
        o.load({{}, folder_ / "system.conf", user}, Options(gameOptionSpecs()), lockProblem);
        std::_Exit(o.get("lang") == "en" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "system.conf: is a FIFO \\(a named pipe\\), not a file; skipped");
}

TEST_F(Settings, LaterLayersWin) {
  auto system = write("system.conf", "lang=ja\nnosound\nfullscreen\n");
  auto user = write("user.conf", "lang=en\nnosound=no\n");
  Options o(gameOptionSpecs());
  // missing.conf is named as the lock but does not exist. That is no error: the load succeeds, as
  // the helper expects, and locks nothing.
  load(o, {folder_ / "missing.conf", system, user}, commandLine({"--windowed"}));
  EXPECT_EQ(o.get("lang"), "en");
  EXPECT_FALSE(o.flag("nosound"));
  EXPECT_TRUE(o.flag("windowed"));
  // The two window modes exclude each other across layers as well: --windowed removes the
  // fullscreen that came from the system file.
  EXPECT_FALSE(o.has("fullscreen"));
}

TEST_F(Settings, TheLockWinsOverTheUserFileAndTheFlags) {
  // A flag is switched on by its bare name or by a value such as 1, and is locked either way.
  auto lock = write("lock.conf", "nosound\nnoquit=1\nfullscreen\n");
  auto user = write("user.conf", "nosound=0\nlang=ja\n");
  Options o(gameOptionSpecs());
  // The user file tries to change nosound, and the command line tries noquit and the window mode.
  // The refusal names file and line for the first and the option for the other two.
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
  // standard() reads the environment at each call, so the variables have to be set before it. Here
  // the user's file lies under XDG_CONFIG_HOME. Further down, with that value ignored, it lies
  // under .config in HOME.
  setenv("XDG_CONFIG_HOME", "/home/kid/.conf", 1);
  ConfigFiles files = ConfigFiles::standard();
  EXPECT_EQ(files.lock, "/etc/plomet/lock.conf");
  EXPECT_EQ(files.system, "/etc/plomet/plomet.conf");
  EXPECT_EQ(files.user, "/home/kid/.conf/plomet/plomet.conf");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not an absolute path: ignored
  setenv("HOME", "/home/kid", 1);
  EXPECT_EQ(ConfigFiles::standard().user, "/home/kid/.config/plomet/plomet.conf");
  // The environment belongs to the whole process, so the relative value is taken out again before
  // other tests run.
  unsetenv("XDG_CONFIG_HOME");
}

// The table itself: every option has a name the command line and the shell can carry, no two
// spellings meet, and every row that depends on a flag names one that is in the table.
TEST(SettingsTable, NamesAreDistinctAndDependenciesExist) {
  const auto specs = gameOptionSpecs();
  std::set<std::string> spellings;
  for (const auto& spec : specs) {
    EXPECT_TRUE(std::all_of(spec.name.begin(), spec.name.end(),
                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }))
        << spec.name;
    // insert() reports false in `second` when the spelling is already in the set, which is how a
    // clash between two rows shows.
    EXPECT_TRUE(spellings.insert(spec.longName()).second) << spec.longName();
    // A name with an underscore can be typed in two ways, so both take a place in the set:
    // keep_photos adds --keep-photos through longName() and --keep_photos here.
    if (spec.name.find('_') != std::string::npos) {
      EXPECT_TRUE(spellings.insert("--" + spec.name).second) << spec.name;
    }
    if (spec.takesValue) {
      EXPECT_NE(spec.valueText(), "VALUE") << spec.name << " says what its value is in --help";
    }
    if (!spec.needs.empty()) {
      auto needed = std::find_if(specs.begin(), specs.end(), [&](const auto& s) { return s.name == spec.needs; });
      // ASSERT, because the next line dereferences `needed`, which must not be the end iterator.
      ASSERT_NE(needed, specs.end()) << spec.name;
      EXPECT_FALSE(needed->takesValue) << spec.name << " needs a flag";
    }
  }
}

TEST(SettingsHelp, NamesEveryOptionWithItsValueInAlignedColumns) {
  const std::string help = eng::optionHelp(gameOptionSpecs(), "plomet");
  EXPECT_TRUE(help.starts_with("Usage: plomet [OPTION]...\n")) << help;
  // The space that closes each row makes the match end where the option's text ends, so a longer
  // list of choices would not pass. parental_gate has no dashes because it is set in plomet.conf
  // only.
  for (const char* row : {"  -h, --help ", "  -V, --version ", "      --window=WxH ", "      --lang=en|fr|ja ",
                          "      --data-dir=DIR ", "      --pictures-dir=DIR ", "      --remote-config-url=URL ",
                          "      --keep-photos=on|off ", "      --font=FILE ", "  parental_gate=on|off "}) {
    EXPECT_NE(help.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(help.find("VALUE"), std::string::npos);
  EXPECT_EQ(help.find("--keep_photos "), std::string::npos) << "the old spellings are not offered";
  // Each help text starts in one column, and no line is wider than a terminal.
  std::istringstream lines(help);
  // Collects the column in which each help text starts. As a set keeps equal values once, perfect
  // alignment leaves exactly one entry.
  std::set<std::size_t> columns;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    // Lines without the two-space indent, such as the usage line, have no help column to measure.
    if (!line.starts_with("  ")) continue;
    const std::size_t start = line.find_first_not_of(' ');
    // The option ends at the first double space after its start, and its help begins at the next
    // character that is not a space. In "  -h, --help    Text" the option starts at 2, the gap at
    // 12, and the help column is 16.
    const std::size_t gap = line.find("  ", start);
    if (gap != std::string::npos) columns.insert(line.find_first_not_of(' ', gap));
    else if (line[start] != '-') columns.insert(start);  // a help text's next line
  }
  EXPECT_EQ(columns.size(), 1u) << help;
}

TEST_F(Settings, RunsOnlyTheCommandLineChoosesAreNotTakenFromTheFiles) {
  auto user = write("user.conf", "seed=5\nclock=2025-05-05T10:00:00\ncatalog\nheadless\nscript=/tmp/s.json\nhelp\nlang=ja\n");
  Options windowed(gameOptionSpecs());
  std::string log = load(windowed, {{}, {}, user}, Options(gameOptionSpecs()));
  EXPECT_EQ(windowed.get("lang"), "ja");
  for (const char* key : {"seed", "clock", "catalog", "headless", "script", "help"}) {
    EXPECT_FALSE(windowed.has(key)) << key;
  }
  EXPECT_NE(log.find(":1: \"seed\" is taken only by a run with --headless; line skipped"), std::string::npos) << log;
  EXPECT_NE(log.find(":3: \"catalog\" is an option of the command line only; line skipped"), std::string::npos) << log;

  // The same file again, now with --headless on the command line. seed and clock are accepted this
  // time, so the load has to consult the command line while it reads the files, although the files
  // are the weaker layer.
  Options headless(gameOptionSpecs());
  load(headless, {{}, {}, user}, commandLine({"--headless"}));
  EXPECT_EQ(headless.get("seed"), "5");
  EXPECT_EQ(headless.get("clock"), "2025-05-05T10:00:00");
}

// A file of junk is reported by its first lines and a count, and its bytes never reach the
// terminal raw.
TEST_F(Settings, AJunkFileGivesAFewEscapedWarningsAndACount) {
  // Three special lines come first: a terminal escape sequence, two bytes that are not UTF-8, and
  // control characters. The loop then adds bad lines of two bytes each but stays within the size
  // limit, so that the file is judged line by line and not turned away for its size.
  std::string junk = "\x1b]0;owned\x07=1\n\xff\xfe\n\x01\x02\n";
  while (junk.size() + 2 <= eng::kMaxConfigFileBytes) junk += "x\n";
  auto user = write("user.conf", junk);
  // Counted from the text, because the number of filler lines follows from the size limit.
  const int lines = static_cast<int>(std::count(junk.begin(), junk.end(), '\n'));
  Options o(gameOptionSpecs());
  ::testing::internal::CaptureStderr();
  // Called directly and not through load(), because it returns the number of lines it skipped.
  const int skipped = o.readConfigFile(user);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(skipped, lines);
  // Five warnings in full and one line with the count make six, which is why the count expected
  // below is the total less 5.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6) << log;
  EXPECT_NE(log.find(std::to_string(lines - 5) + " more bad lines skipped (" + std::to_string(lines) + " in all)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(":1: holds a control character"), std::string::npos) << log;
  EXPECT_NE(log.find(":2: unknown setting \"\\xff\\xfe\""), std::string::npos) << log;
  // Apart from the newlines, no control byte may appear, nor any byte from 0xF5 up, which valid
  // UTF-8 never contains. The cast matters where char is signed: without it, bytes from 0x80 up
  // would be negative and count as below 0x20, so even valid UTF-8 in the log would fail.
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || static_cast<unsigned char>(c) >= 0xF5;
  })) << "raw bytes reached the log";
}

}  // namespace
