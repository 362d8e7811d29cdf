// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/review_request.h"

#include <cstdio>

#include "base/prefs.h"

namespace {
using namespace std::chrono;

// Protects number(), whose stoi would accept a sign or leading blank and throw on text without
// digits. Empty text passes, so parseStamp also checks the length.
bool digitsOnly(const std::string& s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
int number(const std::string& s, size_t from, size_t count) { return std::stoi(s.substr(from, count)); }
}  // namespace

std::string ReviewRequest::stamp(system_clock::time_point t) {
  // floor rounds towards the earlier day, also before 1970, so the time of day left over is never
  // negative.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(t - day)};
  char out[32];
  std::snprintf(out, sizeof out, "%04d%02u%02u%02d%02d%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return out;
}

std::optional<system_clock::time_point> ReviewRequest::parseStamp(const std::string& text) {
  if (text.size() != 14 || !digitsOnly(text)) return std::nullopt;
  const year_month_day ymd{year{number(text, 0, 4)}, month{static_cast<unsigned>(number(text, 4, 2))},
                           day{static_cast<unsigned>(number(text, 6, 2))}};
  const int h = number(text, 8, 2), m = number(text, 10, 2), s = number(text, 12, 2);
  // ok() refuses days the calendar lacks: 20230230120000 has 14 digits, yet gives nothing.
  if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

bool ReviewRequest::decide(system_clock::time_point now, bool hasReviewAddress) {
  const int a = Prefs::getInt(kStartCountKey, 1);
  bool show = false;
  if (a > kFirstRequestAbove && hasReviewAddress) {
    const std::string last = Prefs::getString(kLastRequestKey, "");
    // A date that does not read counts as the earliest possible one: the request comes.
    const auto lastTime = last.empty() ? std::nullopt : parseStamp(last);
    // 4320 minutes are three days: a last request at 20240101120000 allows the next from
    // 20240104120000 on. A stored time later than now gives a negative span, so nothing shows.
    show = !lastTime || now - *lastTime >= kQuietTime;
    if (show) Prefs::setString(kLastRequestKey, stamp(now));
  }
  // Stored on every call, shown or not. The first three starts read 1, 2 and 3, and only 3 exceeds
  // kFirstRequestAbove.
  Prefs::setInt(kStartCountKey, a + 1);
  return show;
}
