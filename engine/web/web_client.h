#pragma once
// HTTP GET for the game's small web calls (usage hit, remote settings). Requests run on one
// worker thread; their results wait in a queue until the frame loop calls deliverCompleted(),
// so every callback runs on the main thread. With "offline" nothing touches the network.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

/// The outcome of one GET.
struct WebResponse {
  bool ok = false;         ///< transfer completed with a 2xx status
  long status = 0;         ///< HTTP status, 0 when no response arrived
  std::string body;        ///< response body (also kept for error statuses)
  std::string error;       ///< why it failed, empty when ok
  bool timedOut = false;   ///< the time-out ended it
};

class WebClient {
 public:
  /// Largest body accepted; a longer response fails.
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;
  /// Redirects followed, http and https only.
  static constexpr long kMaxRedirects = 5;

  /// `offline`: every request fails with error "offline" and no network call is made.
  explicit WebClient(bool offline);
  /// Cancels the requests in flight, drops undelivered results and joins the worker.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void setOffline(bool offline);
  bool offline() const;

  /// Starts a GET of `url` (http or https) that gives up after `timeoutSeconds` (> 0) in all,
  /// connecting included. `onDone` (may be empty) runs inside a later deliverCompleted().
  /// A bad time-out, another scheme or offline mode completes with an error without connecting.
  void get(std::string url, double timeoutSeconds, std::function<void(const WebResponse&)> onDone);

  /// Runs the callbacks of the requests finished so far, on the calling (main) thread. A
  /// callback that throws is logged and does not stop the others.
  void deliverCompleted();

 private:
  struct Request {
    std::string url;
    long timeoutMs = 0;
    std::function<void(const WebResponse&)> onDone;
  };
  struct Completion {
    WebResponse response;
    std::function<void(const WebResponse&)> onDone;
  };
  class Worker;

  void complete(std::function<void(const WebResponse&)> onDone, WebResponse response);

  mutable std::mutex mutex_;
  bool offline_;
  std::vector<Completion> completed_;
  std::unique_ptr<Worker> worker_;  // started by the first online request
};

}  // namespace eng
