/*
 * Runs HTTP GET requests on one background thread and brings their answers back through the main
 * thread's queue. Start makes the shared exchange and hands it to the worker, which is created on
 * first use. The worker's loop takes in new requests, drops cancelled ones, lets curl move data
 * and collects what has finished. Apart from waking it, the multi handle is used by that thread
 * alone between the worker's construction and the join in its destructor. The exchange is shared
 * by the handle, the worker and the queued answer, so it outlives whichever lets go first.
 */
#include "engine/services/http_get.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/services/http_exchange.h"
#include "engine/services/log.h"
#include "engine/services/main_thread_queue.h"

namespace engine {
namespace {

// How often the transfer thread looks for cancelled requests when nothing wakes it.
constexpr int kPollMilliseconds = 50;
constexpr long kMaximumRedirects = 5;

// One request in curl's hands. Curl keeps raw pointers to this object and its error buffer, so it
// must stay at one address; the map therefore holds it by unique_ptr.
struct Transfer {
  std::shared_ptr<HttpExchange> exchange;
  CURL* easy = nullptr;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
};

size_t Receive(char* data, size_t size, size_t count, void* transfer) {
  static_cast<Transfer*>(transfer)->body.append(data, size * count);
  // Curl aborts the transfer when the count returned differs from the count it offered.
  return size * count;
}

void Deliver(std::shared_ptr<HttpExchange> exchange, HttpResult result) {
  MainThreadQueue::Post([exchange = std::move(exchange), result = std::move(result)]() mutable {
    // Checked on the main thread just before the callback, which catches a Cancel() made after the
    // transfer had finished.
    if (exchange->cancelled) return;
    exchange->result = std::move(result);
    exchange->result.done = true;
    // Moved out first, so that a Cancel() from inside the callback is harmless.
    auto on_done = std::move(exchange->on_done);
    exchange->on_done = nullptr;
    if (on_done) on_done(exchange->result);
  });
}

// The one background thread and its multi handle.
class Worker {
 public:
  Worker() {
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      // The order matters: set the flag, wake the thread out of its poll, and join it. After the
      // join this thread may touch transfers_ and the multi handle. Requests still open are
      // released without an answer.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    for (auto& [easy, transfer] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Add(std::shared_ptr<HttpExchange> exchange) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(exchange));
      // Counts a request from here, while it still waits in the queue, until Finish or
      // DropCancelled takes it off.
      ++active_;
    }
    // Of curl's multi functions this is the one that may be called while another thread uses the
    // handle.
    curl_multi_wakeup(multi_);
  }
  int Active() const { return active_; }

 private:
  void Run() {
    while (true) {
      std::deque<std::shared_ptr<HttpExchange>> incoming;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // Takes the whole queue in one step, so that the lock is free while curl works and Add
        // does not wait for it.
        incoming.swap(incoming_);
      }
      for (auto& exchange : incoming) Begin(std::move(exchange));
      // Placed after Begin and before perform, so that a request cancelled while queued is removed
      // before curl starts on it.
      DropCancelled();
      int running = 0;
      curl_multi_perform(multi_, &running);
      Collect();
      // Sleeps until there is network activity, a wakeup from Add or the destructor, or the poll
      // interval has passed. Cancelling sets just a flag, so it can take up to 50 ms to be
      // noticed.
      curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }

  void Begin(std::shared_ptr<HttpExchange> exchange) {
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = std::move(exchange);
    CURL* easy = curl_easy_init();
    if (!easy) {
      Finish(*transfer, "the HTTP client could not start a transfer", 0);
      return;
    }
    transfer->easy = easy;
    const auto& url = transfer->exchange->url;
    long time_out = static_cast<long>(transfer->exchange->time_out.count());
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Curl reads 0 as "no time limit", so a time-out of zero or less becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, time_out > 0 ? time_out : 1L);
    // Addresses come from the server and from players: nothing but the web.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect has its own protocol list, so the limit above is repeated for it.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "QuillCrest");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (auto code = curl_multi_add_handle(multi_, easy); code != CURLM_OK) {
      Finish(*transfer, curl_multi_strerror(code), 0);
      curl_easy_cleanup(easy);
      return;
    }
    transfers_.emplace(easy, std::move(transfer));
  }

  void Collect() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      auto found = transfers_.find(easy);
      if (found == transfers_.end()) continue;
      auto& transfer = *found->second;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      std::string error;
      // A failed transfer takes curl's detailed message when there is one, else the general text
      // for its code. A completed answer of 400 or above is an error too, but its status and body
      // are still passed on.
      if (message->data.result != CURLE_OK) {
        error = transfer.error[0] ? transfer.error : curl_easy_strerror(message->data.result);
      } else if (status >= 400) {
        error = fmt::format("HTTP error {}", status);
      }
      // Status and result are read before this point because removing the handle makes `message`
      // invalid. Finish moves the exchange and body out, while the Transfer itself lives until the
      // erase, after curl has let go of its pointers.
      Finish(transfer, std::move(error), static_cast<int>(status));
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      transfers_.erase(found);
    }
  }

  void DropCancelled() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (!it->second->exchange->cancelled) {
        ++it;
        continue;
      }
      curl_multi_remove_handle(multi_, it->first);
      curl_easy_cleanup(it->first);
      // erase returns the next entry, which keeps the loop valid while entries disappear.
      it = transfers_.erase(it);
      --active_;
    }
  }

  void Finish(Transfer& transfer, std::string error, int status) {
    HttpResult result;
    result.status = status;
    result.error = std::move(error);
    result.body = std::move(transfer.body);
    Deliver(std::move(transfer.exchange), std::move(result));
    --active_;
  }

  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  std::deque<std::shared_ptr<HttpExchange>> incoming_;  // guarded by mutex_
  bool stopping_ = false;                               // guarded by mutex_
  std::atomic<int> active_{0};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // the transfer thread's own
};

std::mutex worker_mutex;
std::unique_ptr<Worker>& WorkerSlot() {
  static std::unique_ptr<Worker> worker;
  return worker;
}

}  // namespace

HttpRequest HttpGet::Start(std::string url, Callback on_done, std::chrono::milliseconds time_out) {
  auto exchange = std::make_shared<HttpExchange>();
  exchange->url = std::move(url);
  exchange->time_out = time_out;
  exchange->on_done = std::move(on_done);
  {
    std::lock_guard lock(worker_mutex);
    auto& worker = WorkerSlot();
    if (!worker) {
      // curl's global start is tried once per process and its outcome kept, so after a failure
      // later calls report the same error without trying again.
      static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
      if (!ready) {
        Log::Error("HttpGet", "the HTTP client failed to start");
        // The failure takes the same queue as a normal answer, so the caller has one path to
        // handle.
        Deliver(exchange, HttpResult{.error = "the HTTP client failed to start"});
        return HttpRequest(exchange);
      }
      worker = std::make_unique<Worker>();
    }
    worker->Add(exchange);
  }
  return HttpRequest(exchange);
}

void HttpGet::Shutdown() {
  // Destroying the worker joins its thread, and the lock is held meanwhile, so a Start from
  // another thread waits and then creates a new worker.
  std::lock_guard lock(worker_mutex);
  WorkerSlot().reset();
}

int HttpGet::Active() {
  std::lock_guard lock(worker_mutex);
  return WorkerSlot() ? WorkerSlot()->Active() : 0;
}

}  // namespace engine
