/*
 * Checks the queue that carries functions from other threads to the main thread. Post may be
 * called from any thread, and the work runs later, in posting order, when the main thread calls
 * Drain, which returns how many functions it ran. The queue is shared by the whole process, so
 * each test leaves it empty for the next.
 */
#include "engine/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/expect_log.h"

namespace {

TEST(MainThreadQueue, RunsWorkFromOtherThreadsOnTheMainThreadInOrder) {
  EXPECT_TRUE(engine::MainThreadQueue::IsMainThread());
  std::vector<int> order;
  std::vector<bool> on_main;
  std::thread worker([&] {
    EXPECT_FALSE(engine::MainThreadQueue::IsMainThread());
    for (int i = 0; i < 3; ++i) {
      // `i` is captured by value because the function runs after the loop, and the worker thread
      // itself, have ended.
      engine::MainThreadQueue::Post([&, i] {
        order.push_back(i);
        on_main.push_back(engine::MainThreadQueue::IsMainThread());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(engine::MainThreadQueue::Drain(), 3);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(on_main, (std::vector<bool>{true, true, true}));
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    engine::MainThreadQueue::Post(again);
  };
  // Each run posts one more, so a Drain that also took new work would never return. Two calls run
  // one function each and leave one pending.
  engine::MainThreadQueue::Post(again);
  EXPECT_EQ(engine::MainThreadQueue::Drain(), 1);
  EXPECT_EQ(engine::MainThreadQueue::Drain(), 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(engine::MainThreadQueue::Pending(), 1);
  again = [] {};
  engine::MainThreadQueue::Drain();  // the last copy of the old function posts the new one
  engine::MainThreadQueue::Drain();
  EXPECT_EQ(engine::MainThreadQueue::Pending(), 0);
}

TEST(MainThreadQueue, AThrowingFunctionEndsOnlyItself) {
  bool later_ran = false;
  engine::MainThreadQueue::Post([] { throw std::runtime_error("posted failure"); });
  engine::MainThreadQueue::Post([&] { later_ran = true; });
  testing_support::ExpectLoggedErrors expected(1, "posted failure");
  engine::MainThreadQueue::Drain();
  // The exception is logged and goes no further, so the function posted after it still runs in the
  // same Drain.
  EXPECT_TRUE(later_ran);
}

TEST(MainThreadQueue, DrainOffTheMainThreadRunsNothing) {
  bool ran = false;
  engine::MainThreadQueue::Post([&] { ran = true; });
  testing_support::ExpectLoggedErrors expected(1, "off the main thread");
  std::thread([] { engine::MainThreadQueue::Drain(); }).join();
  EXPECT_FALSE(ran);
  // The refused call must leave the work in the queue, so a Drain on the right thread still finds
  // it.
  engine::MainThreadQueue::Drain();
  EXPECT_TRUE(ran);
}

}  // namespace
