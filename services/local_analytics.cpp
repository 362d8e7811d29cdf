// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/local_analytics.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "services/service_settings.h"

namespace {
using json = nlohmann::json;
// 100-ns ticks from 0001-01-01 to 1970-01-01, and the mark of a UTC time.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
// One tick is 100 ns, hence ten million to the second.
constexpr std::int64_t kTicksPerSecond = 10000000;

// Null when there is no runtime or it has no store; every caller checks for that and then notes
// nothing.
eng::PreferenceStore* prefs() {
  eng::Runtime* rt = eng::Runtime::current();
  return rt ? rt->preferences : nullptr;
}

std::string isoTime(LocalAnalytics::Clock::time_point t) {
  const std::time_t seconds = LocalAnalytics::Clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::ostringstream out;
  out << std::put_time(&utc, "%Y-%m-%dT%H:%M:%SZ");
  return out.str();
}
}  // namespace

void LocalAnalytics::describe(eng::Schema<LocalAnalytics>&) {}
PLOMET_COMPONENT(LocalAnalytics);

void LocalAnalytics::awake() {
  // A second instance destroys its own node and leaves countedFrom_ unset, which is why
  // onDestroy() must not count play time for it.
  if (!claimInstance()) {
    node()->destroy();
    return;
  }
  eng::runtime().scenes.markPersistent(node()->root());
  countedFrom_ = now();
}

// The play time is noted here too, although hardly any has passed since awake(), so that the total
// of earlier sessions is reported at start-up.
void LocalAnalytics::start() {
  noteAppVersion();
  noteAspectRatio();
  noteTimeSinceFirstStart();
  notePlayTime();
}

void LocalAnalytics::onDestroy() {
  // A duplicate would count from the clock's epoch, and a paused game has already counted its
  // foreground time. The check on `instance` comes before the base class's own clean-up.
  if (instance == this && !paused_) notePlayTime();
  SingletonComponent::onDestroy();
}

void LocalAnalytics::onApplicationPause(bool paused) {
  // Only the change from running to paused counts; a repeated pause notice would otherwise add
  // background time.
  if (paused && !paused_) notePlayTime();
  // Time in the background is no play time: counting starts again on the way back.
  if (!paused) countedFrom_ = now();
  paused_ = paused;
}

std::int64_t LocalAnalytics::toUtcTicks(Clock::time_point t) {
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
      t.time_since_epoch());
  // The ticks stay far below bit 62, so the mark can be OR-ed in without touching them. The Unix
  // epoch gives 621355968000000000 plus the mark, and one second later is 10000000 more.
  return (kTicksAtUnixEpoch + ticks.count()) | kUtcMark;
}

std::optional<LocalAnalytics::Clock::time_point> LocalAnalytics::fromUtcTicks(
    const std::string& text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one non-negative number: "12x", an empty text and a value too large for
  // 64 bits are all refused.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  // The two top bits tell the kind of time; the rest are the ticks.
  const std::int64_t ticks = value & ~(kUtcMark | (std::int64_t{1} << 63));
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  const Ticks sinceEpoch(ticks - kTicksAtUnixEpoch);
  // A clock finer than the ticks (nanoseconds) holds a few centuries either side of 1970; a time
  // beyond them is unreadable rather than wrapped round into some other time. A coarser clock
  // (microseconds) holds every time the ticks can tell.
  constexpr Ticks kClockSpan = std::ratio_less_v<Clock::period, Ticks::period>
                                   ? std::chrono::duration_cast<Ticks>(Clock::duration::max())
                                   : Ticks::max();
  // For example "0" means the year 1, which is 621355968000000000 ticks before 1970; a nanosecond
  // clock reaches back only about 92233720368547758 ticks, so the value is refused there.
  if (sinceEpoch > kClockSpan || sinceEpoch < -kClockSpan) return std::nullopt;
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

void LocalAnalytics::noteAppVersion() { setUserProperty("app_version", PLOMET_VERSION); }

void LocalAnalytics::noteAspectRatio() {
  const eng::Renderer* r = eng::runtime().renderer;
  // Without a renderer, or with a height of 0, there is no ratio to give and the property is left
  // out.
  if (!r || r->height() == 0) return;
  setUserProperty("aspect_ratio", std::to_string(static_cast<double>(r->width()) / r->height()));
}

void LocalAnalytics::noteTimeSinceFirstStart() {
  eng::PreferenceStore* store = prefs();
  if (!store) return;
  const Clock::time_point current = now();
  const std::string stored = store->getString(kFirstBootKey, "");
  long long days = 0, minutes = 0;
  std::optional<Clock::time_point> first = stored.empty() ? std::nullopt : fromUtcTicks(stored);
  if (!first) {
    // The first start (or an unreadable value): from now on this is the first boot.
    store->setString(kFirstBootKey, std::to_string(toUtcTicks(current)));
    store->save();
  } else {
    // Both figures cover the whole time, so minutes are not the remainder after days: 3000 minutes
    // are reported as 2 days and 3000 minutes. A clock set back to before the first start gives 0
    // for both.
    const auto since = std::chrono::duration_cast<std::chrono::minutes>(current - *first).count();
    minutes = since > 0 ? since : 0;
    days = minutes / (24 * 60);
  }
  eng::logInfo("analytics: ", days, " days (", minutes, " minutes) since the first start");
  setUserProperty("since_first_boot_days", std::to_string(days));
  setUserProperty("since_first_boot_minutes", std::to_string(minutes));
}

void LocalAnalytics::notePlayTime() {
  eng::PreferenceStore* store = prefs();
  if (!store) return;
  const Clock::time_point current = now();
  long long total = 0;
  const std::string stored = store->getString(kPlayTimeKey, "0");
  // A stored text that does not start with a number leaves the total at 0.
  std::from_chars(stored.data(), stored.data() + stored.size(), total);
  const auto played = std::chrono::duration_cast<std::chrono::seconds>(current - countedFrom_).count();
  // After 90.6 seconds, 90 are added and countedFrom_ moves on by 90, leaving 0.6 for the next
  // count. If the clock went backwards, both the total and countedFrom_ stay as they are.
  if (played > 0) {
    total += played;
    // Only whole seconds are counted, so the rest carries over to the next count.
    countedFrom_ += std::chrono::seconds(played);
  }
  store->setString(kPlayTimeKey, std::to_string(total));
  store->save();
  eng::logInfo("analytics: played ", total, " seconds in all");
  // Whole minutes only: 150 seconds are reported as 2.
  setUserProperty("play_time_minutes", std::to_string(total / 60));
}

void LocalAnalytics::logScreenVisit(const std::string& screenName) {
  logEvent("screen_visit", {{"screen_name", screenName}});
}

void LocalAnalytics::logPhotoSaved(int uniqueCount, int totalCount) {
  logEvent("save_photo", {{"unique_num", uniqueCount}, {"total_num", totalCount}});
}

void LocalAnalytics::setUserProperty(const std::string& name, const std::string& value) {
  // Each inner pair begins with a string, so the JSON library builds an object and not an array;
  // append() relies on that to add its "time" member.
  append({{"user_property", name}, {"value", value}});
}

void LocalAnalytics::logEvent(const std::string& name, const json& parameters) {
  append({{"event", name}, {"parameters", parameters}});
}

void LocalAnalytics::append(json line) {
  // Only the log line depends on the setting: the first-start time and the play time are stored by
  // the callers before they get here.
  if (!ServiceSettings::current().analyticsLocal) return;
  eng::PreferenceStore* store = prefs();
  if (!store) return;
  line["time"] = isoTime(now());
  // The log lies in the same folder as the preference file.
  const std::filesystem::path file = store->file().parent_path() / kLogFileName;
  // Opened in append mode for each line and closed on return, so earlier lines are kept and no
  // handle is held between events.
  std::ofstream out(file, std::ios::app);
  out << line.dump() << "\n";
  // A file that could not be opened also leaves the stream failed, so it is reported here too; the
  // game carries on without the line.
  if (!out) eng::logWarning("analytics: cannot write ", eng::logPath(file));
}
