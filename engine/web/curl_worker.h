// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that runs the GET transfers of a WebClient, all at once on one libcurl multi
// handle. It reports each finished transfer by id from its own thread; destroying it aborts
// the transfers still running without reporting them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/web_response.h"

namespace eng {

class CurlWorker {
 public:
  using Finished = std::function<void(std::uint64_t id, WebResponse response)>;

  /// Largest body accepted; a longer response fails.
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;
  /// Redirects followed, to http and https only.
  static constexpr long kMaxRedirects = 5;

  /// `onFinished` is called on the worker thread, once per transfer that ends.
  explicit CurlWorker(Finished onFinished);
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  /// Queues a GET of `url` limited to `timeoutMs` (> 0) milliseconds in all.
  void enqueue(std::uint64_t id, std::string url, long timeoutMs);

 private:
  struct Pending {
    std::uint64_t id;
    std::string url;
    long timeoutMs;
  };
  struct Transfer;

  void run();
  void begin(const Pending& pending);
  void finishDone();

  Finished onFinished_;
  void* multi_ = nullptr;  // CURLM*, kept opaque so callers need no curl header
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<Pending> queue_;
  std::vector<std::unique_ptr<Transfer>> running_;  // touched only by the worker thread
  std::thread thread_;
};

}  // namespace eng
