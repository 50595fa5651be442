/*
 * Runs HttpGet against a local httplib server to check its answers, failures, cancellation and
 * restart. The server answers on its own thread, while callbacks wait in MainThreadQueue until the
 * test drains it, so RunUntil plays the part of the game's frame loop. A test starts a request,
 * keeps the returned HttpRequest alive for as long as it wants the answer, and runs frames until
 * its condition holds. The /slow page counts its arrivals in slow_started_, which lets a test act
 * while a transfer is known to be under way.
 */
#include "engine/services/http_get.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/services/main_thread_queue.h"

namespace {

using namespace std::chrono_literals;

// A web server on 127.0.0.1 for the length of a test.
class HttpGetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("Xin chào", "text/plain; charset=utf-8");
    });
    server_.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
      // The explicit length of 6 keeps the zero byte and the byte after it; built from the bare
      // literal, the string would end after 4 bytes.
      response.set_content(std::string("\x89PNG\0\xff", 6), "image/png");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server_.Get("/moved",
                [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/text"); });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++slow_started_;
      // The page takes about 50 x 10 ms = 500 ms, longer than the 100 ms time-out used below.
      // Checking stopping_ at each step lets the handler leave early, so that TearDown needn't
      // wait for the rest.
      for (int i = 0; i < 50 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
    // One request a connection, so that stopping never waits for an idle one.
    server_.set_keep_alive_max_count(1);
    // Binding happens here and not on the server thread, so port_ is already set when a test
    // builds its first address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // The order matters: stopping_ releases a handler still inside /slow, stop ends the listening
  // loop, and only then can the join return. The thread must be joined before the members go,
  // since destroying a joinable std::thread ends the program.
  void TearDown() override {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  // Runs frames until `done` holds or two seconds pass.
  template <typename Condition>
  bool RunUntil(Condition done, std::chrono::milliseconds limit = 2000ms) {
    // The steady clock keeps the limit right even if the system time is changed during a test.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      // Draining comes before the check because the callbacks that make `done` true run inside
      // Drain.
      engine::MainThreadQueue::Drain();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    // Reaching the limit is reported as false and not as a test failure, so callers that need the
    // condition assert on the result.
    return false;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Both this counter and the flag below are atomic because the test thread and the server's
  // handler threads use them at the same time.
  std::atomic<int> slow_started_{0};
  std::atomic<bool> stopping_{false};
};

TEST_F(HttpGetTest, AnswersArriveOnTheMainThreadWithStatusAndBody) {
  struct Case {
    const char* path;
    int status;
    bool succeeded;
    std::string body;
  };
  // A redirect is followed, so /moved ends with the status and body of /text. A 404 is still a
  // finished answer with its status and body, but it doesn't count as a success and carries an
  // error text.
  const Case cases[] = {
      {"/text", 200, true, "Xin chào"},
      {"/bytes", 200, true, std::string("\x89PNG\0\xff", 6)},
      {"/moved", 200, true, "Xin chào"},
      {"/missing", 404, false, "no such page"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    std::optional<engine::HttpResult> answer;
    bool on_main = false;
    auto request = engine::HttpGet::Start(Url(test.path), [&](const engine::HttpResult& result) {
      answer = result;
      on_main = engine::MainThreadQueue::IsMainThread();
    });
    // No frame has run since Start, so the request must still be pending however quickly the
    // server answered.
    EXPECT_TRUE(request.IsPending());
    EXPECT_FALSE(answer);  // never inside Start
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(on_main);
    EXPECT_TRUE(answer->done);
    EXPECT_EQ(answer->status, test.status);
    EXPECT_EQ(answer->Succeeded(), test.succeeded);
    EXPECT_EQ(answer->body, test.body);
    EXPECT_EQ(answer->Bytes().size(), test.body.size());
    EXPECT_EQ(answer->error.empty(), test.succeeded) << answer->error;
    EXPECT_TRUE(request.IsDone());
    // The handle keeps its own result, readable after the callback has returned.
    EXPECT_EQ(request.Result().body, test.body);
  }
}

TEST_F(HttpGetTest, ARequestCanBePolledWithoutACallback) {
  auto request = engine::HttpGet::Start(Url("/text"));
  ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
  EXPECT_EQ(request.Result().Text(), "Xin chào");
}

TEST_F(HttpGetTest, FailuresCarryAnErrorText) {
  struct Case {
    std::string url;
    std::chrono::milliseconds time_out;
  };
  // A port bound but never listened on, so that connecting there is refused.
  int closed_socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so bind picks a free one and getsockname reads back which it was.
  // The socket stays open until the loop is over, which keeps other programs from taking the port
  // and answering on it.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(closed_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
  ::getsockname(closed_socket, reinterpret_cast<sockaddr*>(&address), &length);
  int closed_port = ntohs(address.sin_port);
  const Case cases[] = {
      {Url("/slow"), 100ms},  // the time-out
      {fmt::format("http://127.0.0.1:{}/", closed_port), 2000ms},
      {"file:///etc/hostname", 2000ms},  // only the web is fetched
      {"not a url at all", 2000ms},
      {"", 2000ms},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.url);
    std::optional<engine::HttpResult> answer;
    auto request = engine::HttpGet::Start(
        test.url, [&](const engine::HttpResult& result) { answer = result; }, test.time_out);
    // Even an address that can't be fetched at all reports through the callback on a later frame,
    // so callers need only one path for failures.
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->done);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_FALSE(answer->error.empty());
    // None of these cases received an HTTP answer, so there is no status to report; the 404 above
    // differs in that the server did reply.
    EXPECT_EQ(answer->status, 0);
  }
  ::close(closed_socket);
}

TEST_F(HttpGetTest, ADroppedOrCancelledRequestNeverCallsBack) {
  int calls = 0;
  {
    auto dropped = engine::HttpGet::Start(Url("/slow"), [&](const engine::HttpResult&) { ++calls; });
    // Waiting for the handler to start makes sure that the drop at the closing brace hits a
    // running transfer and not one still waiting to begin.
    ASSERT_TRUE(RunUntil([&] { return slow_started_ == 1; }));
  }
  auto cancelled = engine::HttpGet::Start(Url("/text"), [&](const engine::HttpResult&) { ++calls; });
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.IsPending());
  // Both transfers stop, and nothing is called back after they would have ended.
  ASSERT_TRUE(RunUntil([] { return engine::HttpGet::Active() == 0; }));
  // The condition never holds, so this just runs frames for 600 ms. That is longer than the 500 ms
  // /slow can take, so a late callback would show up in `calls`.
  RunUntil([] { return false; }, 600ms);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpGetTest, ACallbackMayCancelAndReplaceItsOwnRequest) {
  engine::HttpRequest request;
  std::vector<std::string> bodies;
  // The callback assigns to the very handle it was called for, so the old request is let go while
  // its callback is still running. That must neither break the running callback nor stop the new
  // request, whose answer arrives as the second body.
  request = engine::HttpGet::Start(Url("/text"), [&](const engine::HttpResult& result) {
    bodies.push_back(result.body);
    // The owner replaces the finished request with a newer one from inside its callback.
    request = engine::HttpGet::Start(Url("/bytes"),
                                     [&](const engine::HttpResult& next) { bodies.push_back(next.body); });
  });
  ASSERT_TRUE(RunUntil([&] { return bodies.size() == 2; }));
  EXPECT_EQ(bodies[0], "Xin chào");
  EXPECT_EQ(bodies[1].size(), 6u);
}

TEST_F(HttpGetTest, ShutdownStopsTheThreadAndAStartRevivesIt) {
  auto pending = engine::HttpGet::Start(Url("/slow"));
  ASSERT_TRUE(RunUntil([&] { return slow_started_ == 1; }));
  // The transfer is still open in the slow handler here. Shutdown has to end it by itself, since
  // no frame runs before Active is read.
  engine::HttpGet::Shutdown();
  EXPECT_EQ(engine::HttpGet::Active(), 0);
  auto again = engine::HttpGet::Start(Url("/text"));
  ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
  EXPECT_TRUE(again.Result().Succeeded());
}

}  // namespace
