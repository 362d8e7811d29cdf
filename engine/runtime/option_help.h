// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program tells about its options: the --help page and the shell's completion, both
// made from the option table itself so that neither can fall behind it.

#include <string>
#include <vector>

#include "engine/runtime/options.h"

namespace eng {

/// The --help page: usage, one line per option in aligned columns with its value's kind
/// (--window=WxH, --lang=ja|en), the settings only the config files take, and where those
/// files are.
std::string optionHelp(const std::vector<OptionSpec>& specs, const std::string& program);

/// A bash completion script for `program`: the long options, the choices of those that have
/// them, folders after an option taking a kFolderValue and files after one taking a kFileValue.
std::string bashCompletion(const std::vector<OptionSpec>& specs, const std::string& program);

}  // namespace eng
