// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/remote_settings.h"

#include "base/dev_mode.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/web/web_client.h"
#include "services/service_settings.h"

namespace {
using json = nlohmann::json;
// A cached answer larger than any real one is not read.
constexpr std::size_t kMaxCacheBytes = 1 << 20;
// The kept answer: where it came from, when (seconds since 1970, UTC), and its values.
constexpr const char* kSourceMember = "source";
constexpr const char* kFetchedAtMember = "fetchedAt";
constexpr const char* kValuesMember = "values";
}  // namespace

void RemoteSettings::describe(eng::Schema<RemoteSettings>&) {}
PLOMET_COMPONENT(RemoteSettings);

void RemoteSettings::awake() {
  if (!claimInstance()) {
    node()->destroy();
    return;
  }
  eng::runtime().scenes.markPersistent(node()->root());
  active_ = RemoteSettingValues{};
  const ServiceSettings& settings = ServiceSettings::current();
  refreshAsked_ = settings.refreshRemoteConfig;
  const std::filesystem::path cache = cacheFile();
  // Without an address the maker has no say: what was once fetched stops applying.
  if (cache.empty() || settings.remoteConfigUrl.empty()) return;
  auto text = eng::readWholeFile(cache, kMaxCacheBytes);
  if (!text) return;
  const json stored = json::parse(*text, nullptr, false);
  if (!stored.is_object()) {
    eng::logWarning("remote settings: the kept values in ", eng::logPath(cache),
                    " are unreadable; the defaults apply");
    return;
  }
  const auto values = stored.find(kValuesMember);
  if (values == stored.end()) {
    // Kept by an older version: the values alone, of the one address there was; their age is
    // not known, so the next visit fetches.
    active_ = RemoteSettingValues::fromAnswer(stored);
    eng::logInfo("remote settings: the last fetched values apply");
    return;
  }
  const auto source = stored.find(kSourceMember);
  if (source == stored.end() || !source->is_string() || *source != settings.remoteConfigUrl) {
    eng::logInfo("remote settings: the kept values came from another address; the defaults apply");
    return;
  }
  active_ = RemoteSettingValues::fromAnswer(*values);
  keptSource_ = settings.remoteConfigUrl;
  const auto fetchedAt = stored.find(kFetchedAtMember);
  if (fetchedAt != stored.end() && fetchedAt->is_number_integer()) {
    keptAt_ = eng::WallTime(std::chrono::seconds(fetchedAt->get<std::int64_t>()));
  }
  eng::logInfo("remote settings: the last fetched values apply");
}

const RemoteSettingValues& RemoteSettings::values() {
  static const RemoteSettingValues defaults;
  const RemoteSettings* remote = current();
  return remote ? remote->active_ : defaults;
}

std::filesystem::path RemoteSettings::cacheFile() const {
  const eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->preferences) return {};
  return rt->preferences->file().parent_path() / kCacheFileName;
}

bool RemoteSettings::keptAnswerIsFresh(const std::string& url) const {
  if (!keptAt_ || keptSource_ != url) return false;
  const eng::WallTime current = now();
  // A clock set back before the fetch cannot say how old the answer is: fetch.
  return current >= *keptAt_ && current - *keptAt_ < kFreshFor;
}

void RemoteSettings::fetch(std::function<void()> onEnd) {
  eng::Runtime& rt = eng::runtime();
  const std::string url = ServiceSettings::current().usableUrl(ServiceSettings::current().remoteConfigUrl);
  if (url.empty() || !rt.web) {
    eng::logInfo("remote settings: no remote address; the values stay as they are");
    finish(std::move(onEnd));
    return;
  }
  if (fetching_) {
    if (onEnd) waiting_.push_back(std::move(onEnd));
    return;
  }
  if (!refreshAsked_ && !DevMode::isOn() && keptAnswerIsFresh(url)) {
    eng::logInfo("remote settings: fetched less than ", kFreshFor.count(), " hours ago; the values stay");
    finish(std::move(onEnd));
    return;
  }
  refreshAsked_ = false;
  fetching_ = true;
  if (onEnd) waiting_.push_back(std::move(onEnd));
  rt.web->get(url, fetchTimeoutSeconds, [this, url](const eng::WebResponse& response) {
    // The component may have gone with the run; then nobody waits for the answer.
    if (!eng::Runtime::isAlive(this)) return;
    fetching_ = false;
    fetched(url, response);
    for (auto& onEnd : std::exchange(waiting_, {})) finish(std::move(onEnd));
  });
}

void RemoteSettings::fetched(const std::string& url, const eng::WebResponse& response) {
  if (!response.ok) {
    eng::logInfo("remote settings: the fetch failed: ",
                 response.error.empty() ? "status " + std::to_string(response.status) : response.error);
  } else {
    const json answer = json::parse(response.body, nullptr, false);
    if (!answer.is_object()) {
      eng::logWarning("remote settings: the answer is not a JSON object; the values stay as they are");
    } else {
      eng::logInfo("remote settings: fetched");
      json accepted;
      active_ = RemoteSettingValues::fromAnswer(answer, &accepted);
      keptSource_ = url;
      keptAt_ = now();
      const std::int64_t fetchedAt =
          std::chrono::duration_cast<std::chrono::seconds>(keptAt_->time_since_epoch()).count();
      const json kept = {{kSourceMember, url}, {kFetchedAtMember, fetchedAt}, {kValuesMember, accepted}};
      const std::filesystem::path cache = cacheFile();
      if (!cache.empty()) eng::writeFileAtomically(cache, kept.dump(2) + "\n");
    }
  }
  eng::logInfo("remote settings in force:\n", active_.summary());
}

void RemoteSettings::finish(std::function<void()> onEnd) {
  if (!onEnd) return;
  // Always a later frame of the main thread, never inside fetch() itself.
  eng::runtime().routines.delayedCall(this, 0, std::move(onEnd));
}
