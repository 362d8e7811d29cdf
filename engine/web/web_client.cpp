// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/web_client.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#ifndef __EMSCRIPTEN__
#include "engine/web/curl_worker.h"
#endif

namespace eng {
namespace {

// Parks each request's callback in waiting_ under a fresh id, then pairs it with its outcome
// later. finished() queues the (id, response) pair, on the caller's thread for a refused request
// and on the worker's for a transfer; deliverCompleted() takes the queue and finds each callback
// by id. The queue crosses threads under finishedMutex_, while waiting_ stays on the main thread
// and needs no lock.
[[maybe_unused]] constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;  // a browser sends nothing

}  // namespace

WebClient::WebClient(bool offline) : offline_(offline) {}

// The worker reports into finished_, so it is joined before the queues go.
#ifdef __EMSCRIPTEN__
WebClient::~WebClient() = default;
#else
WebClient::~WebClient() { worker_.reset(); }
#endif

void WebClient::get([[maybe_unused]] std::string url, double timeoutSeconds, Callback onDone) {
  const std::uint64_t id = nextId_++;
  // Stored before the checks below, so that a refused request also answers through
  // deliverCompleted() and never from inside get().
  waiting_.emplace(id, std::move(onDone));
  if (offline_) {
    finished(id, WebResponse::failure("offline"));
    return;
  }
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(timeoutSeconds > 0)) {
    finished(id, WebResponse::failure(concat("invalid time-out ", timeoutSeconds, " s")));
    return;
  }
#ifdef __EMSCRIPTEN__
  finished(id, WebResponse::failure("no web requests in a browser"));
#else
  const double seconds = std::min(timeoutSeconds, kLongestTimeoutSeconds);
  // enqueue() needs more than 0, and 0.0002 s would round to 0 ms.
  const long timeoutMs = std::max(1L, static_cast<long>(std::lround(seconds * 1000)));
  if (!worker_) {
    worker_ = std::make_unique<CurlWorker>([this](std::uint64_t doneId, WebResponse response) {
      finished(doneId, std::move(response));
    });
  }
  ++sentCount_;
  worker_->enqueue(id, std::move(url), timeoutMs);
#endif
}

void WebClient::finished(std::uint64_t id, WebResponse response) {
  {
    std::lock_guard lock(finishedMutex_);
    finished_.emplace_back(id, std::move(response));
  }
  if (onFinished_) onFinished_();
}

bool WebClient::deliverCompleted() {
  std::vector<std::pair<std::uint64_t, WebResponse>> ready;
  {
    std::lock_guard lock(finishedMutex_);
    // Swapped out so that callbacks run without the lock: one may call get(), and a result queued
    // meanwhile waits for the next call.
    ready.swap(finished_);
  }
  for (const auto& [id, response] : ready) {
    auto found = waiting_.find(id);
    if (found == waiting_.end()) continue;
    Callback onDone = std::move(found->second);
    // Erased before the call, since the callback may itself add to waiting_.
    waiting_.erase(found);
    if (!onDone) continue;
    try {
      onDone(response);
    } catch (const std::exception& e) {
      logError("web: a request callback threw: ", e.what());
    } catch (...) {
      logError("web: a request callback threw");
    }
  }
  return !ready.empty();
}

}  // namespace eng
