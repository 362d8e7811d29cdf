// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/curl_worker.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {
namespace {

// How long the worker sleeps in curl when nothing happens; enqueue and stop wake it at once.
constexpr int kIdlePollMs = 1000;
constexpr const char* kAllowedProtocols = "http,https";

// libcurl's global set-up is shared by the process, so further workers must skip it; call_once
// also holds back a second thread until the first has finished.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// curl keeps raw pointers to this object and its errorText, so it lives on the heap and must not
// move. Its handle must leave the multi handle before the destructor cleans it up.
struct CurlWorker::Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  static size_t onData(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    // Catches a body whose length was not announced, which CURLOPT_MAXFILESIZE_LARGE cannot refuse
    // beforehand. The chunk is refused whole, so `body` never passes the limit.
    if (transfer->body.size() + bytes > kMaxBodyBytes) {
      transfer->tooLarge = true;
      return 0;  // makes curl end the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  WebResponse response(CURLcode result) {
    WebResponse out;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &out.status);
    out.body = std::move(body);
    // Tested first because the refused chunk ends as a plain write error, which would hide the
    // real reason.
    if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      out.error = concat("response larger than ", kMaxBodyBytes, " bytes");
    } else if (result != CURLE_OK) {
      out.timedOut = result == CURLE_OPERATION_TIMEDOUT;
      out.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (out.status < 200 || out.status > 299) {
      // curl reports success for a 404 as well, since CURLOPT_FAILONERROR is not set.
      out.error = concat("HTTP status ", out.status);
    } else {
      out.ok = true;
    }
    return out;
  }
};

CurlWorker::CurlWorker(Finished onFinished) : onFinished_(std::move(onFinished)) {
  initCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) {
    logError("web: cannot start libcurl; every request will fail");
    return;
  }
  thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (!multi_) return;
  curl_multi_wakeup(asMulti(multi_));
  // The worker uses the multi handle until it ends, so the join must come before the cleanup.
  thread_.join();
  curl_multi_cleanup(asMulti(multi_));
}

void CurlWorker::enqueue(std::uint64_t id, std::string url, long timeoutMs) {
  // Without a multi handle there is no worker, so this failure is reported on the caller's thread
  // before enqueue returns.
  if (!multi_) {
    onFinished_(id, WebResponse::failure("libcurl is not available"));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({id, std::move(url), timeoutMs});
  }
  // A wake-up sent while the worker is not polling makes its next poll return at once, so a
  // request queued just after the swap in run() does not wait.
  curl_multi_wakeup(asMulti(multi_));
}

void CurlWorker::begin(const Pending& pending) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = pending.id;
  transfer->easy = curl_easy_init();
  CURL* easy = transfer->easy;
  if (!easy) {
    onFinished_(pending.id, WebResponse::failure("cannot start a web request"));
    return;
  }
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, pending.timeoutMs);
  // curl's own connection limit of 300 seconds would otherwise end a longer time-out early.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, pending.timeoutMs);
  // Keeps curl from using signals for time-outs, which do not suit a process with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Plomet/" PLOMET_VERSION);
  if (curl_easy_setopt(easy, CURLOPT_URL, pending.url.c_str()) != CURLE_OK ||
      curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
    onFinished_(pending.id, WebResponse::failure(concat("cannot request ", pending.url)));
    return;
  }
  // Only handles added to the multi handle get here; the failures above free theirs as `transfer`
  // goes out of scope.
  running_.push_back(std::move(transfer));
}

void CurlWorker::finishDone() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = std::find_if(running_.begin(), running_.end(),
                              [&](const auto& t) { return t->easy == message->easy_handle; });
    if (found == running_.end()) continue;
    const CURLcode result = message->data.result;  // read before the handle goes
    std::unique_ptr<Transfer> transfer = std::move(*found);
    running_.erase(found);
    curl_multi_remove_handle(asMulti(multi_), transfer->easy);
    onFinished_(transfer->id, transfer->response(result));
  }
}

void CurlWorker::run() {
  for (;;) {
    std::vector<Pending> incoming;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      // Swapping keeps the lock short: begin() can call onFinished_, which then runs without the
      // mutex.
      incoming.swap(queue_);
    }
    for (const Pending& pending : incoming) begin(pending);
    int stillRunning = 0;
    curl_multi_perform(asMulti(multi_), &stillRunning);
    finishDone();
    curl_multi_poll(asMulti(multi_), nullptr, 0, kIdlePollMs, nullptr);
  }
  // Stopped: abandon what is still running, unreported.
  for (const auto& transfer : running_) curl_multi_remove_handle(asMulti(multi_), transfer->easy);
  running_.clear();
}

}  // namespace eng
