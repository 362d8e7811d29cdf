// SPDX-License-Identifier: GPL-3.0-or-later
// The unit tests run headless and keep to folders of their own in the build tree (temporary
// files, user and system configuration), whether ctest starts them or a person does, so that
// neither the machine's settings nor a test's leftovers reach past the build. They speak the
// languages the build compiled.

#include <cstdlib>

#include "base/language.h"
#include <string>
#include <string_view>

namespace {

// "NAME=value" entries, written by the tests' CMake list.
constexpr const char* kTestEnvironment[] = {
#include "test_environment.inc"
};

const bool environmentSet = [] {
  for (std::string_view entry : kTestEnvironment) {
    const std::size_t equals = entry.find('=');
    const std::string name(entry.substr(0, equals)), value(entry.substr(equals + 1));
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  Language::useFolder(PLOMET_TEST_LOCALE);
  return true;
}();

}  // namespace
