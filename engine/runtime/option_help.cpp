// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/option_help.h"

#include <algorithm>
#include <sstream>

namespace eng {
namespace {

// Turns a table of option specs into two texts, a usage page and a bash completion script, and
// returns each as a string for the caller to write out. Both sort the specs by where they may be
// given or what value they take, then assemble the text from those groups. The usage page formats
// its left columns first and writes rows only afterwards, since the indent of the help depends on
// the widest of them. The script runs later in the user's shell, so it knows the options as the
// table had them when it was generated.
constexpr std::size_t kPageWidth = 79;
// The help column starts after the longest option, but no further than this; a longer option
// puts its help on the next line.
constexpr std::size_t kMostHelpIndent = 32;

// Without a short name, six spaces stand in for the six characters of "  -x, ", so the long names
// line up.
std::string optionColumn(const OptionSpec& s) {
  std::string left = s.shortName ? std::string("  -") + s.shortName + ", " : std::string(6, ' ');
  left += s.longName();
  if (s.takesValue) left += "=" + s.valueText();
  return left;
}

std::string keyColumn(const OptionSpec& s) { return "  " + s.name + "=" + (s.takesValue ? s.valueText() : "on|off"); }

// `text` broken into lines of at most kPageWidth columns, each after `indent` spaces.
void appendWrapped(std::ostringstream& out, const std::string& text, std::size_t indent) {
  std::istringstream words(text);
  std::string word;
  std::size_t column = indent;
  bool first = true;
  while (words >> word) {
    // The 1 is the space before the word. At indent 32, a line has room for 47 columns of help.
    if (!first && column + 1 + word.size() > kPageWidth) {
      out << "\n" << std::string(indent, ' ');
      column = indent;
      first = true;
    }
    if (!first) {
      out << ' ';
      ++column;
    }
    out << word;
    column += word.size();
    first = false;
  }
  out << "\n";
}

void appendRows(std::ostringstream& out, const std::vector<std::pair<std::string, const OptionSpec*>>& rows,
                std::size_t indent) {
  for (const auto& [left, s] : rows) {
    out << left;
    // At least two spaces part the columns: with an indent of 32, a left side of 30 characters
    // keeps its help beside it, and one of 31 sends it to the next line.
    if (left.size() + 2 > indent) out << "\n" << std::string(indent, ' ');
    else out << std::string(indent - left.size(), ' ');
    appendWrapped(out, s->help, indent);
  }
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string out;
  // Testing for the first name before the last keeps a single name free of " and "; three give "a,
  // b and c".
  for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

std::string shellWords(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

}  // namespace

std::string optionHelp(const std::vector<OptionSpec>& specs, const std::string& program) {
  // Each row points into `specs`, which outlives the rows because they stay inside this call.
  std::vector<std::pair<std::string, const OptionSpec*>> options, keys;
  std::vector<std::string> commandOnly, underscored;
  for (const auto& s : specs) {
    if (s.place == OptionPlace::configFile) keys.emplace_back(keyColumn(s), &s);
    else options.emplace_back(optionColumn(s), &s);
    // Keys that only config files take are left out of `underscored`: their own table already
    // shows them as they are spelled.
    if (s.place == OptionPlace::commandLine) commandOnly.push_back(s.longName());
    else if (s.place == OptionPlace::anywhere && s.name.find('_') != std::string::npos) underscored.push_back(s.name);
  }
  // Both tables share one indent, so their help texts start in the same column.
  std::size_t indent = 0;
  for (const auto& rows : {options, keys}) {
    for (const auto& row : rows) indent = std::max(indent, row.first.size() + 2);
  }
  indent = std::min(indent, kMostHelpIndent);

  std::ostringstream out;
  out << "Usage: " << program << " [OPTION]...\n\nOptions:\n";
  appendRows(out, options, indent);
  if (!keys.empty()) {
    out << "\nSettings of the config files only:\n";
    appendRows(out, keys, indent);
  }
  std::string files = "Every option but " + joinedNames(commandOnly) +
                      " may also be given as a key=value line in /etc/plomet/plomet.conf or "
                      "$XDG_CONFIG_HOME/plomet/plomet.conf, a flag as a bare key or as key=on|off; the command line "
                      "wins, and keys set in /etc/plomet/lock.conf cannot be changed at all. A key is its option's "
                      "name without the leading dashes";
  if (!underscored.empty()) {
    files += ", except that these keys are written with underscores: " + joinedNames(underscored) +
             " (the command line takes that spelling too)";
  }
  files += ".";
  out << "\n";
  appendWrapped(out, files, 0);
  return out.str();
}

std::string bashCompletion(const std::vector<OptionSpec>& specs, const std::string& program) {
  std::vector<std::string> offered, folders, files, others;
  std::ostringstream choices;
  for (const auto& s : specs) {
    if (s.place == OptionPlace::configFile) continue;
    offered.push_back(s.longName());
    if (!s.takesValue) continue;
    // Listed choices win over the kind of value. Their arm only sets `words` and goes on to the
    // end of the script, where the matching is done, while the arms for the other kinds return at
    // once.
    if (!s.choices.empty()) choices << "    " << s.longName() << ") words='" << shellWords(s.choices) << "' ;;\n";
    else if (s.valueName == kFolderValue) folders.push_back(s.longName());
    else if (s.valueName == kFileValue) files.push_back(s.longName());
    else others.push_back(s.longName());
  }
  const auto alternatives = [](const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : "|") + n;
    return out;
  };
  // The function's name swaps dashes for underscores, so "my-game" gives _my_game; the final
  // `complete` line keeps the program's real name.
  std::string function = "_" + program;
  std::replace(function.begin(), function.end(), '-', '_');
  std::ostringstream out;
  // For --mode=fa bash passes "--mode", "=" and "fa", so the option is two words back. Right after
  // the "=", the current word is the sign itself and is emptied, so that all values match. In
  // "--mode fa" the option is simply the previous word.
  out << "# bash completion for " << program << ", made from its option table when it is built.\n"
      << function << "() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev= option= words=\n"
      << "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      << "  # bash splits --option=value at the '=' into three words.\n"
      << "  if [[ $cur == = ]]; then\n"
      << "    option=$prev cur=\n"
      << "  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
      << "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
      << "  else\n"
      << "    option=$prev\n"
      << "  fi\n"
      << "  case $option in\n"
      << choices.str();
  // An empty group gets no arm, because a case arm without a pattern is a syntax error in bash.
  if (!folders.empty()) out << "    " << alternatives(folders) << ")\n      compopt -o filenames 2>/dev/null\n      COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n";
  if (!files.empty()) out << "    " << alternatives(files) << ")\n      compopt -o filenames 2>/dev/null\n      COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
  // A free value gets an empty reply and returns; otherwise an empty current word would reach the
  // last branch and be offered option names.
  if (!others.empty()) out << "    " << alternatives(others) << ") COMPREPLY=(); return ;;\n";
  out << "  esac\n"
      << "  if [[ -n $words ]]; then\n"
      << "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
      << "  elif [[ $cur == -* || -z $cur ]]; then\n"
      << "    COMPREPLY=($(compgen -W '" << shellWords(offered) << "' -- \"$cur\"))\n"
      << "  fi\n"
      << "}\n"
      << "complete -F " << function << " " << program << "\n";
  return out.str();
}

}  // namespace eng
