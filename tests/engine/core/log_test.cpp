// SPDX-License-Identifier: GPL-3.0-or-later
// Info lines only when asked for; warnings and errors always reach the terminal.

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(Log, InfoOnlyWhenVerbose) {
  struct Case { bool verbose; bool infoShown; };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    setVerboseLog(c.verbose);
    ::testing::internal::CaptureStderr();
    logInfo("display metrics");
    logWarning("a warning");
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("info: display metrics") != std::string::npos, c.infoShown) << out;
    EXPECT_NE(out.find("warning: a warning"), std::string::npos) << out;
  }
  setVerboseLog(false);
}

}  // namespace
}  // namespace eng
