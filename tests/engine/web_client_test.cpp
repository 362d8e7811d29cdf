// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tests/engine/loopback_http_server.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

// Requests go to a loopback server that each test starts anew, through a client built to connect
// for real. The client completes a request in the background, but its callback waits until
// deliverCompleted is called, so a test has to keep polling; fetch does that for a single request.
// Tests about threads, offline use or destruction drive the client themselves.
class WebClientTest : public ::testing::Test {
 protected:
  // Requests `url` and delivers on this thread until the answer comes (ten seconds at most,
  // only so that a broken build cannot hang).
  std::optional<WebResponse> fetch(WebClient& client, const std::string& url,
                                   double timeoutSeconds = 5) {
    // Stays empty when no answer came at all, which differs from a failed answer, so the tests
    // assert the optional before they read the response.
    std::optional<WebResponse> result;
    client.get(url, timeoutSeconds, [&](const WebResponse& response) { result = response; });
    for (int step = 0; step < 1000 && !result; ++step) {
      std::this_thread::sleep_for(10ms);
      client.deliverCompleted();
    }
    return result;
  }

  // Members are destroyed in reverse order, so the client and its transfers go before the server
  // they talk to.
  test::LoopbackHttpServer server;
  WebClient client{false};
};

TEST_F(WebClientTest, SuccessfulGetDeliversStatusAndBody) {
  auto response = fetch(client, server.url("/hello"));
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->ok);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, "hello plomet");
  EXPECT_EQ(response->error, "");
}

TEST_F(WebClientTest, ErrorStatusIsNotOk) {
  auto response = fetch(client, server.url("/missing"));
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->ok);
  EXPECT_EQ(response->status, 404);
  EXPECT_EQ(response->body, "not here");
  EXPECT_FALSE(response->error.empty());
}

// The 0.3 s limit lies far below fetch's ten seconds, so the answer that arrives is the client's
// own time-out. The status stays 0 because no HTTP status was received.
TEST_F(WebClientTest, SilentServerTimesOut) {
  auto response = fetch(client, server.url("/silent"), 0.3);
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->ok);
  EXPECT_TRUE(response->timedOut);
  EXPECT_EQ(response->status, 0);
}

TEST_F(WebClientTest, RefusedRequestsFailWithAReason) {
  struct Case {
    std::string url;
    double timeoutSeconds;
  };
  // The last row asks for a page that otherwise succeeds, so its failure can only come from the
  // time-out value. For each row timedOut must stay false, which tells a refusal from a server
  // that was merely slow.
  const Case cases[] = {
      {server.url("/big"), 5},          // announced body over the limit
      {server.url("/big-unsized"), 5},  // body over the limit found while reading
      {server.url("/to-file"), 5},      // redirect away from http
      {"file:///etc/hostname", 5},      // not http at all
      {server.url("/hello"), 0},        // a zero time-out would mean none in curl
  };
  for (const Case& c : cases) {
    auto response = fetch(client, c.url, c.timeoutSeconds);
    ASSERT_TRUE(response) << c.url;
    EXPECT_FALSE(response->ok) << c.url;
    EXPECT_FALSE(response->error.empty()) << c.url;
    EXPECT_FALSE(response->timedOut) << c.url;
  }
}

TEST_F(WebClientTest, CallbacksRunOnlyInsideDeliverOnTheCallingThread) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> callers;
  // One success, one error status and one time-out, so that each kind of ending is held to the
  // same thread rule.
  const std::string paths[] = {"/hello", "/missing", "/silent"};
  for (const std::string& path : paths) {
    client.get(server.url(path), 0.3,
               [&](const WebResponse&) { callers.push_back(std::this_thread::get_id()); });
  }
  client.get(server.url("/hello"), 5, {});  // no callback is fine
  size_t afterDelivery = 0;
  for (int step = 0; step < 1000 && callers.size() < 3; ++step) {
    std::this_thread::sleep_for(10ms);
    // The count may only grow inside deliverCompleted. A callback run by another thread during the
    // sleep would make it differ from the value noted after the last delivery.
    ASSERT_EQ(callers.size(), afterDelivery) << "a callback ran outside deliverCompleted";
    client.deliverCompleted();
    afterDelivery = callers.size();
  }
  ASSERT_EQ(callers.size(), 3u);
  for (const auto& caller : callers) EXPECT_EQ(caller, mainThread);
}

// The exception must not leave deliverCompleted: it would escape through fetch and fail the test
// before the second answer was seen.
TEST_F(WebClientTest, ThrowingCallbackDoesNotStopTheOthers) {
  client.get(server.url("/hello"), 5, [](const WebResponse&) { throw std::runtime_error("x"); });
  EXPECT_TRUE(fetch(client, server.url("/hello")));
}

TEST_F(WebClientTest, OfflineCompletesWithoutConnecting) {
  WebClient offline(true);
  std::optional<WebResponse> result;
  offline.get(server.url("/hello"), 5, [&](const WebResponse& response) { result = response; });
  EXPECT_FALSE(result) << "completions wait for deliverCompleted";
  offline.deliverCompleted();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->error, "offline");
  EXPECT_EQ(server.acceptedCount(), 0);
}

TEST_F(WebClientTest, DestroyingWithARequestInFlightAbortsIt) {
  // Waiting the transfer out would take about 120 s, well clear of the 30 s bound checked below.
  constexpr double kRequestTimeout = 120;
  bool called = false;
  auto doomed = std::make_unique<WebClient>(false);
  doomed->get(server.url("/silent"), kRequestTimeout, [&](const WebResponse&) { called = true; });
  // Destroying the client before the server has accepted the connection would not test a request
  // in flight.
  for (int step = 0; step < 1000 && server.acceptedCount() == 0; ++step) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(server.acceptedCount(), 1);
  const auto start = std::chrono::steady_clock::now();
  doomed.reset();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Not a speed limit: only proof that the transfer was cancelled, not waited out.
  EXPECT_LT(took.count(), kRequestTimeout / 4);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace eng
