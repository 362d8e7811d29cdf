// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HTTP GET for the game's small web calls (usage hit, remote settings). Requests run on a
// worker thread; their results wait until the frame loop calls deliverCompleted(), so every
// callback runs on the main thread. With "offline" nothing touches the network, and a browser
// build has no transport at all (its services are off): every request fails without one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/web_response.h"

namespace eng {

class CurlWorker;

class WebClient {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  /// `offline`: every request fails with error "offline" and no network call is made.
  explicit WebClient(bool offline);
  /// Aborts the requests in flight and drops undelivered results; their callbacks never run.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void setOffline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }

  /// Starts a GET of `url` (http or https; redirects stay on those) that gives up after
  /// `timeoutSeconds` (> 0, at most a day) in all, connecting included. `onDone` (may be
  /// empty) runs inside a later deliverCompleted(). Offline mode, a time-out that is not
  /// positive and another scheme complete with an error without connecting.
  /// Main thread only.
  void get(std::string url, double timeoutSeconds, Callback onDone);

  /// Runs the callbacks of the requests finished so far, on the calling (main) thread, oldest
  /// first; true when one finished. A callback that throws is logged and does not stop the
  /// others.
  bool deliverCompleted();

  /// Called on the finishing thread each time a request has finished, so that a frame loop at
  /// rest wakes to deliver it. Set it before the first request.
  void setOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

  /// Requests handed to the network so far (offline and refused ones never are).
  int sentCount() const { return sentCount_; }

 private:
  void finished(std::uint64_t id, WebResponse response);  // any thread

  bool offline_;
  int sentCount_ = 0;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Callback> waiting_;  // main thread only
  std::mutex finishedMutex_;
  std::vector<std::pair<std::uint64_t, WebResponse>> finished_;
  std::function<void()> onFinished_;
#ifndef __EMSCRIPTEN__
  std::unique_ptr<CurlWorker> worker_;  // started by the first online request
#endif
};

}  // namespace eng
