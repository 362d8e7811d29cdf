// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/usage_hit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>

#include "base/language.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/web/url_escape.h"
#include "engine/web/web_client.h"
#include "services/service_settings.h"

namespace {
// Four digits for the year, two each for month, day, hour, minute and second, three for
// milliseconds: 4 + 5·2 + 3 = 17.
constexpr int kTimeDigits = 17;

// One query item as data: "&", "=" and the rest cannot change the query's shape.
std::string escaped(const std::string& item) { return eng::percentEncoded(item); }
}  // namespace

void UsageHit::describe(eng::Schema<UsageHit>&) {}
PLOMET_COMPONENT(UsageHit);

void UsageHit::awake() { eng::runtime().scenes.markPersistent(node()->root()); }

// Start and resume both end in send(); the hour check in claimHour() keeps frequent switching
// between programs from sending more.
void UsageHit::onApplicationPause(bool paused) {
  if (!paused) send();
}

void UsageHit::send() {
  const ServiceSettings& settings = ServiceSettings::current();
  const std::string base = settings.usableUrl(settings.accessLogUrl);
  eng::Runtime& rt = eng::runtime();
  // claimHour() must stay last: it stores the new time as it answers, so asking it without an
  // address or a web client would use up the hour for nothing.
  if (base.empty() || !rt.web || !claimHour()) return;
  const std::string url = hitUrl(base, Language::code(), UsageHitFacts::installationId(),
                                 UsageHitFacts::country(), UsageHitFacts::versionCode());
  if (url.empty()) {
    eng::logWarning("usage hit: access_log_url is not a web address that can be sent to; nothing is sent");
    return;
  }
  eng::logInfo("usage hit: ", url);
  rt.web->get(url, kTimeoutSeconds, [this](const eng::WebResponse& response) {
    // The answer can come after this component is destroyed, so `this` is checked before any
    // member is touched.
    if (eng::Runtime::isAlive(this)) answered(response);
  });
}

void UsageHit::answered(const eng::WebResponse& response) {
  // Status 0 stands for no HTTP answer at all, and then the text is in `error`. Any other status,
  // error codes included, is only logged; nothing is retried.
  if (response.status == 0) {
    eng::logInfo("usage hit: no answer: ", response.error);
    return;
  }
  eng::logInfo("usage hit: answered with status ", response.status, ": ", response.body);
}

std::string UsageHit::hitUrl(const std::string& base, const std::string& language, const std::string& id,
                             const std::string& country, const std::string& app) {
  // Blanks and control characters make no address.
  for (char c : base) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return {};
  }
  // The address may have a query and a fragment of its own: the hit's path goes onto its path,
  // the items after its query, and the fragment, which is never sent to a server, is dropped.
  std::string_view address = base;
  // The fragment goes first, because a "?" inside it does not begin a query. A base ending in
  // "/stats/?k=1#top" leaves the path "/stats/" and the query "k=1".
  address = address.substr(0, address.find('#'));
  std::string_view query;
  if (const std::size_t mark = address.find('?'); mark != std::string_view::npos) {
    query = address.substr(mark + 1);
    address = address.substr(0, mark);
  }
  const std::size_t hostAt = address.find("://");
  if (hostAt == std::string_view::npos) return {};
  // With no slash after the host, find() gives npos and min() turns that into the end of the
  // address.
  const std::size_t pathAt = std::min(address.find('/', hostAt + 3), address.size());
  if (pathAt == hostAt + 3) return {};  // no host
  // Trailing slashes are trimmed because the added path begins with one; stopping at `pathAt`
  // keeps the trimming out of the host. "/stats/" becomes "/stats" before the path is added.
  std::string url(address);
  while (url.size() > pathAt && url.back() == '/') url.pop_back();
  url += language == "ja" ? kJapanesePath : kEnglishPath;
  url += "?";
  if (!query.empty()) url.append(query).append("&");
  // The items have no names and are told apart by their order alone. An empty country still keeps
  // its place, as in "id&&10402", so the order must not change.
  return url + escaped(id) + "&" + escaped(country) + "&" + escaped(app);
}

bool UsageHit::claimHour() {
  eng::PreferenceStore* prefs = eng::runtime().preferences;
  if (!prefs) return false;
  const Clock::time_point current = now();
  // A missing or malformed stored time counts as no earlier hit: the hour is granted and the entry
  // overwritten with a good one.
  if (auto last = parseLocalTime(prefs->getString(kLastHitKey, ""))) {
    const double minutes = std::chrono::duration<double, std::ratio<60>>(current - *last).count();
    // 59.5 minutes after the last hit is refused, exactly 60 is granted.
    if (minutes < kIntervalMinutes) return false;
  }
  prefs->setString(kLastHitKey, formatLocalTime(current));
  prefs->save();
  return true;
}

std::string UsageHit::formatLocalTime(Clock::time_point t) {
  const std::time_t seconds = Clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  // The widths in the format are minimums, not limits. Seven ints of up to 11 characters need 77
  // and the terminator, which fits.
  char text[96];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
  return text;
}

std::optional<UsageHit::Clock::time_point> UsageHit::parseLocalTime(const std::string& text) {
  if (text.size() != kTimeDigits) return std::nullopt;
  // With digits only, and at most four to a field, std::stoi below can neither throw nor read a
  // sign.
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  auto field = [&](int from, int length) { return std::stoi(text.substr(from, length)); };
  std::tm local{};
  local.tm_year = field(0, 4) - 1900;
  local.tm_mon = field(4, 2) - 1;
  local.tm_mday = field(6, 2);
  local.tm_hour = field(8, 2);
  local.tm_min = field(10, 2);
  local.tm_sec = field(12, 2);
  // Lets mktime work out whether summer time applies on that date; the stored text does not say.
  local.tm_isdst = -1;
  const int ms = field(14, 3);
  // Exactly the pattern: a month 13 or a 25th hour is no time.
  if (local.tm_mon > 11 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 ||
      local.tm_sec > 59) {
    return std::nullopt;
  }
  // mktime rewrites its argument, so it gets a copy and `local` keeps the day as it was read.
  std::tm normalised = local;
  const std::time_t seconds = std::mktime(&normalised);
  // mktime returns -1 on failure and rolls impossible days over: 30 February becomes 1 or 2 March,
  // so the changed day gives it away.
  if (seconds == -1 || normalised.tm_mday != local.tm_mday) return std::nullopt;
  // The clock holds a few centuries either side of 1970 (a second short of its ends, for the
  // milliseconds); a year beyond them is no time it can count from.
  constexpr auto kClockSpan = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()) -
                              std::chrono::seconds(1);
  if (std::chrono::seconds(seconds) > kClockSpan || std::chrono::seconds(seconds) < -kClockSpan) return std::nullopt;
  return Clock::from_time_t(seconds) + std::chrono::milliseconds(ms);
}

std::string UsageHitFacts::installationId() {
  eng::PreferenceStore* prefs = eng::runtime().preferences;
  if (!prefs) return {};
  std::string id = prefs->getString(kInstallationIdKey, "");
  // Only the first call without a stored number makes one. It is saved at once, so later runs send
  // the same number.
  if (id.empty()) {
    std::random_device device;
    // Four 32-bit values of eight hex digits each make 32 characters, plus the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", device(), device(), device(), device());
    id = text;
    prefs->setString(kInstallationIdKey, id);
    prefs->save();
  }
  return id;
}

std::string UsageHitFacts::country() {
  // The first variable that is set and not empty decides, even when it names no country:
  // LC_ALL="C" gives an empty result without a look at LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    // "ja_JP.UTF-8" → "JP"; a locale without a country ("C", "en") has none.
    std::string locale = value;
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    std::string country;
    // Stops at the first character that is not a letter, which cuts off an encoding or a modifier
    // such as "@euro".
    for (std::size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i) {
      country += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    }
    return country;
  }
  return {};
}

std::string UsageHitFacts::versionCode() {
  int major = 0, minor = 0, patch = 0;
  // Parts that cannot be read stay 0: "1.4.2" gives 10402 and "2.1" gives 20100. Codes keep the
  // order of versions as long as minor and patch stay below 100.
  std::sscanf(PLOMET_VERSION, "%d.%d.%d", &major, &minor, &patch);
  return std::to_string(major * 10000 + minor * 100 + patch);
}
