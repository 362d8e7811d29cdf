// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/remote_settings.h"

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
  const std::filesystem::path cache = cacheFile();
  if (cache.empty()) return;
  if (auto text = eng::readWholeFile(cache, kMaxCacheBytes)) {
    const json stored = json::parse(*text, nullptr, false);
    if (stored.is_object()) {
      active_ = RemoteSettingValues::fromAnswer(stored);
      eng::logInfo("remote settings: the last fetched values apply");
    } else {
      eng::logWarning("remote settings: the kept values in ", eng::logPath(cache),
                      " are unreadable; the defaults apply");
    }
  }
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

void RemoteSettings::fetch(std::function<void()> onEnd) {
  eng::Runtime& rt = eng::runtime();
  const std::string url = ServiceSettings::current().usableUrl(ServiceSettings::current().remoteConfigUrl);
  if (url.empty() || !rt.web) {
    eng::logInfo("remote settings: no remote address; the values stay as they are");
    finish(std::move(onEnd));
    return;
  }
  ++fetchesRunning_;
  rt.web->get(url, fetchTimeoutSeconds, [this, onEnd](const eng::WebResponse& response) {
    // The component may have gone with the run; then nobody waits for the answer.
    if (!eng::Runtime::isAlive(this)) return;
    --fetchesRunning_;
    fetched(response);
    finish(onEnd);
  });
}

void RemoteSettings::fetched(const eng::WebResponse& response) {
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
      const std::filesystem::path cache = cacheFile();
      if (!cache.empty()) eng::writeFileAtomically(cache, accepted.dump(2) + "\n");
    }
  }
  eng::logInfo("remote settings in force:\n", active_.summary());
}

void RemoteSettings::finish(std::function<void()> onEnd) {
  if (!onEnd) return;
  // Always a later frame of the main thread, never inside fetch() itself.
  eng::runtime().routines.delayedCall(this, 0, std::move(onEnd));
}
