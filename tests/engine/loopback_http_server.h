// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP server on 127.0.0.1 for web tests. Paths: /hello (200 "hello plomet"),
// /missing (404), /silent (accepts and never answers), /big and /big-unsized (2 MiB with and
// without a length), /to-file (redirects to a file: URL), and whatever a test adds with
// route(). Anything else is 404. Every request target is kept, query included.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    stopping_ = true;
    thread_.join();
    for (int held : held_) ::close(held);
    ::close(listener_);
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  /// Connections accepted so far.
  int acceptedCount() const { return accepted_; }

  /// Answers GETs of `path` (any query) with a 200 and `body` from now on.
  void route(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex_);
    routes_[path] = body;
  }
  /// The request targets received so far, oldest first.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++accepted_;
      const std::string target = readPath(client);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(target);
      }
      answer(client, target);
    }
  }

  static std::string readPath(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd waiting{client, POLLIN, 0};
      if (::poll(&waiting, 1, 2000) <= 0) break;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
  }

  void answer(int client, const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    if (path == "/silent") {
      held_.push_back(client);
      return;
    }
    const std::string big(2 << 20, 'x');
    std::string response;
    if (auto routed = routedBody(path)) {
      response = reply("200 OK", *routed);
    } else if (path == "/hello") {
      response = reply("200 OK", "hello plomet");
    } else if (path == "/big") {
      response = reply("200 OK", big);
    } else if (path == "/big-unsized") {
      response = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big;
    } else if (path == "/to-file") {
      response =
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n"
          "Connection: close\r\n\r\n";
    } else {
      response = reply("404 Not Found", "not here");
    }
    // The client may hang up early (a refused body): ignore the failed sends.
    ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  std::optional<std::string> routedBody(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it == routes_.end()) return std::nullopt;
    return it->second;
  }

  static std::string reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::vector<int> held_;  // silent connections, closed at the end
  mutable std::mutex mutex_;
  std::map<std::string, std::string> routes_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace eng::test
