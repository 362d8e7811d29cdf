// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/way_out.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

namespace {
// Sends opening, copying and quitting through one replaceable object, with the system's as the
// fallback. The static open tests the address before it calls openUrl on the current object;
// openUrl itself tests nothing, so the filter holds only for calls made through open.
class SystemWayOut : public WayOut {
 public:
  bool openUrl(const std::string& url) override { return eng::Platform::openUrl(url); }
  bool copyText(const std::string& text) override { return eng::Platform::setClipboardText(text); }
  void quit() override {
    // Only raises a flag on the runtime; without a runtime the call does nothing.
    if (eng::Runtime* rt = eng::Runtime::current()) rt->quitRequested = true;
  }
};

SystemWayOut systemWayOut;
// Not owned, so an installed object must stay alive until install replaces it or is given null.
WayOut* installed = nullptr;

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

WayOut& WayOut::current() { return installed ? *installed : systemWayOut; }

void WayOut::install(WayOut* wayOut) { installed = wayOut; }

bool WayOut::isWebAddress(const std::string& url) {
  // Scheme only in lower case, and something after it: "https://" alone opens nothing useful.
  if (startsWith(url, "https://")) return url.size() > 8;
  if (startsWith(url, "http://")) return url.size() > 7;
  return false;
}

bool WayOut::open(const std::string& url) {
  if (!isWebAddress(url)) {
    eng::logWarning("not opening \"", url, "\": only http and https addresses are opened");
    return false;
  }
  return current().openUrl(url);
}
