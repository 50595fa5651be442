// The dispatcher's bounds and order, and the push registry's parking and
// replay, fed through the client by a scripted peer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/data_listener.h"
#include "network/client/client_fixture.h"
#include "network/client/data_processor.h"
#include "network/client/push_manager.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

namespace {

using Network::DataProcessor;
using Network::PushManager;
using network_testing::Answer;
using Facade = Network::Network;
using testing_support::ExpectLoggedErrors;

// Handles each push until the test releases it; can be told to fail.
class HeldHandler : public framework::IPushHandler {
 public:
  // `started` is filled before the wait and `finished` after it, so the difference shows which
  // pushes are being held. The table is taken by value: a coroutine keeps its own copy across the
  // wait, where a reference could dangle.
  engine::Routine HandlePush(std::uint8_t op_code, wire::Table data) override {
    started.push_back(Tag(data));
    codes.push_back(op_code);
    auto opened = [this] { return open; };
    co_await engine::Until(opened);
    // Read only after the wait, so a test can still change it while the push is held. A failing
    // push appears in `started` but not in `finished`.
    if (fail) throw std::runtime_error("handler broke");
    if (on_push) on_push();
    finished.push_back(Tag(data));
  }
  // Reads the tag that Push stores under key 10; -1 means that it is missing or not an int32.
  static int Tag(const wire::Table& data) {
    const wire::Value* tag = data.Find(10);
    return tag && tag->As<std::int32_t>() ? *tag->As<std::int32_t>() : -1;
  }
  bool open = true;
  bool fail = false;
  std::function<void()> on_push;
  std::vector<int> started;
  std::vector<int> finished;
  std::vector<std::uint8_t> codes;
};

class DispatchTest : public network_testing::ClientFixture {
 protected:
  void SetUp() override { StartReady(); }
  // Pushes travel as event 7, with their own code under key 1. The tag under key 10 tells pushes
  // of the same code apart.
  void Push(std::uint8_t code, std::int32_t tag) { Peer().Event(7, {{1, code}, {10, tag}}); }
  DataProcessor& Dispatcher() { return DataProcessor::Instance(); }
};

TEST_F(DispatchTest, AtMostFivePushesAreHandledAtOnceTheRestInArrivalOrder) {
  auto handler = std::make_shared<HeldHandler>();
  handler->open = false;
  PushManager::Instance().RegisterPushHandler(120, handler);
  // Seven pushes against five slots: 1 to 5 start and are held, 6 and 7 wait. Once the handler
  // opens, the finished ones free their slots and the last two start in order.
  for (int tag = 1; tag <= 7; ++tag) Push(120, tag);
  Frames(2);
  EXPECT_EQ(handler->started, (std::vector{1, 2, 3, 4, 5}));
  EXPECT_EQ(Dispatcher().RunningCount(), 5);
  handler->open = true;
  Frames(4);
  EXPECT_EQ(handler->started, (std::vector{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(handler->finished.size(), 7U);
  EXPECT_EQ(Dispatcher().RunningCount(), 0);
}

TEST_F(DispatchTest, HandshakeRepliesAreHandledOneAfterAnother) {
  std::vector<std::string> trace;
  // `trace` is shared by reference, but `name` is a parameter of `slow` and has to be copied into
  // the inner lambda, which runs long after `slow` has returned.
  auto slow = [&trace](std::string name) {
    return framework::DataListener::FromResponse(
        [&trace, name](std::uint8_t, wire::Table) -> engine::Routine {
          trace.push_back(name + " start");
          co_await engine::Seconds(0.1);
          trace.push_back(name + " end");
        });
  };
  // Kept to the end of the test. A coroutine lambda reads its captures from the lambda object and
  // not from its own frame, so the listener holding it must outlive the wait.
  auto first = slow("first");
  auto second = slow("second");
  GameProtocol::UDT::UDT0_Request request;
  Facade::SendOperation(request, first, 215);
  Facade::SendOperation(request, second, 215);
  // Both replies arrive before a frame runs, so both are waiting at once. Handled side by side,
  // they would give "first start", "second start".
  Peer().Reply(Answer(215, first->SenderId()));
  Peer().Reply(Answer(215, second->SenderId()));
  Frames(20);
  EXPECT_EQ(trace, (std::vector<std::string>{"first start", "first end", "second start", "second end"}));
}

TEST_F(DispatchTest, AFailingHandlerFreesItsSlot) {
  auto handler = std::make_shared<HeldHandler>();
  handler->fail = true;
  PushManager::Instance().RegisterPushHandler(120, handler);
  {
    ExpectLoggedErrors expected(6, "handler broke");
    // One more than the five slots: if a failure kept its slot, the sixth push would never start
    // and the sixth error would be missing.
    for (int tag = 1; tag <= 6; ++tag) Push(120, tag);
    Frames(3);
  }
  EXPECT_EQ(Dispatcher().RunningCount(), 0);
  handler->fail = false;
  Push(120, 7);
  Frames(2);
  EXPECT_EQ(handler->finished, std::vector{7});

  // The sequential slot too.
  int calls = 0;
  auto broken = framework::DataListener::FromCallback(
      [](std::uint8_t, const wire::Table&) { throw std::runtime_error("listener broke"); });
  auto fine = framework::DataListener::FromCallback([&](std::uint8_t, const wire::Table&) { ++calls; });
  GameProtocol::UDT::UDT0_Request request;
  Facade::SendOperation(request, broken, 215);
  Facade::SendOperation(request, fine, 215);
  {
    ExpectLoggedErrors expected(1, "listener broke");
    // The failing reply comes first, so the second can be delivered only if the exception has
    // released the slot that the two share.
    Peer().Reply(Answer(215, broken->SenderId()));
    Peer().Reply(Answer(215, fine->SenderId()));
    Frames(4);
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(DispatchTest, TablesOfOtherFlagsOrWithoutASenderAreFinishedUndelivered) {
  auto handler = std::make_shared<HeldHandler>();
  PushManager::Instance().RegisterPushHandler(120, handler);
  // Each round sends one table with flag 2 and one with flag 0 but no sender under key 2. Six
  // rounds exceed the five slots, so even if only one of the two kinds failed to finish, it would
  // show in RunningCount.
  for (int i = 0; i < 6; ++i) {
    Dispatcher().HandlerReceivedData({{0, std::uint8_t{2}}, {1, std::uint8_t{120}}});
    Dispatcher().HandlerReceivedData({{0, std::uint8_t{0}}, {1, std::uint8_t{120}}});
  }
  Frames(3);
  EXPECT_EQ(Dispatcher().RunningCount(), 0);
  EXPECT_TRUE(handler->started.empty());
}

TEST_F(DispatchTest, WaitingListenersDieWithTheDispatcher) {
  int calls = 0;
  auto listener = framework::DataListener::FromCallback([&](std::uint8_t, const wire::Table&) { ++calls; });
  GameProtocol::UDT::UDT0_Request request;
  Facade::SendOperation(request, listener, 215);
  // Makes sure that the listener is really waiting, or a count of zero at the end would prove
  // nothing.
  ASSERT_TRUE(Dispatcher().HasRequest());
  Dispatcher().GetNode().Destroy();
  // Lets the destruction take effect before the reply comes, so the reply finds neither the old
  // dispatcher nor its listener.
  Frame();
  Peer().Reply(Answer(215, listener->SenderId()));
  Frames(2);
  EXPECT_EQ(calls, 0);
}

// Adds nothing to DispatchTest. Googletest names a suite after its fixture class, so this gives
// the registry tests a group of their own.
class PushRegistryTest : public DispatchTest {};

TEST_F(PushRegistryTest, AParkedPushGoesToTheFirstHandlerOfItsCodeOnly) {
  // No handler exists yet, so all three are parked. Registering 177 releases only tag 2 and leaves
  // two; registering 120 then releases 1 and 3 in the order they arrived.
  Push(120, 1);
  Push(177, 2);
  Push(120, 3);
  Frames(2);
  EXPECT_EQ(PushManager::Instance().ParkedCount(), 3U);
  auto handler = std::make_shared<HeldHandler>();
  PushManager::Instance().RegisterPushHandler(177, handler);
  Frames(2);
  EXPECT_EQ(handler->finished, std::vector{2});
  EXPECT_EQ(PushManager::Instance().ParkedCount(), 2U);
  auto other = std::make_shared<HeldHandler>();
  PushManager::Instance().RegisterPushHandler(120, other);
  Frames(2);
  EXPECT_EQ(other->finished, (std::vector{1, 3}));
  EXPECT_EQ(other->codes, (std::vector<std::uint8_t>{120, 120}));
}

TEST_F(PushRegistryTest, ARegistrationWhileAReplayWaitsStillGetsItsOwnPushes) {
  Push(120, 1);
  Push(121, 2);
  Frames(2);
  auto slow = std::make_shared<HeldHandler>();
  // Holds the replay of tag 1 open, so that the next registration happens while it is unfinished.
  // `quick` must get tag 2 without waiting for it.
  slow->open = false;
  auto quick = std::make_shared<HeldHandler>();
  PushManager::Instance().RegisterPushHandler(120, slow);
  PushManager::Instance().RegisterPushHandler(121, quick);
  Frames(2);
  EXPECT_EQ(quick->finished, std::vector{2});
  EXPECT_TRUE(slow->finished.empty());
}

TEST_F(PushRegistryTest, AnEmptiedSetParksAndATwiceRegisteredHandlerHearsOnce) {
  auto handler = std::make_shared<HeldHandler>();
  PushManager::Instance().RegisterPushHandler(154, handler);
  PushManager::Instance().RegisterPushHandler(154, handler);
  Push(154, 1);
  Frames(2);
  EXPECT_EQ(handler->finished, std::vector{1});
  // One call is enough although the handler was registered twice. The code then has an empty set
  // of handlers, which must count as having none, or the next push would be lost instead of
  // parked.
  PushManager::Instance().UnRegisterPushHandler(154, handler.get());
  Push(154, 2);
  Frames(2);
  EXPECT_EQ(PushManager::Instance().ParkedCount(), 1U);
}

TEST_F(PushRegistryTest, AHandlerThatLeavesDuringAPushDoesNotStopTheOthers) {
  auto first = std::make_shared<HeldHandler>();
  auto second = std::make_shared<HeldHandler>();
  // Leaves the registry in the middle of its own push, so delivery must not depend on the set
  // staying unchanged. The capture is by reference: a copy of `first` stored inside the handler
  // would make it own itself and never be freed.
  first->on_push = [&] { PushManager::Instance().UnRegisterPushHandler(130, first.get()); };
  PushManager::Instance().RegisterPushHandler(130, first);
  PushManager::Instance().RegisterPushHandler(130, second);
  Push(130, 1);
  Frames(2);
  EXPECT_EQ(first->finished, std::vector{1});
  EXPECT_EQ(second->finished, std::vector{1});
}

TEST_F(PushRegistryTest, CallbacksHearEveryPushWhileTheirOwnerLivesButDoNotTakeIt) {
  auto owner = std::make_shared<int>(0);
  std::vector<std::uint8_t> heard;
  // The callback must not keep `owner` alive. Resetting it below, with no call to unregister, is
  // enough to silence the callback.
  PushManager::RegisterPush([&](std::uint8_t code, const wire::Table&) { heard.push_back(code); }, owner);
  Push(140, 1);
  Frames(2);
  EXPECT_EQ(heard, std::vector<std::uint8_t>{140});
  // Hearing a push is not handling it: with no handler for 140 it is still parked for one that may
  // come.
  EXPECT_EQ(PushManager::Instance().ParkedCount(), 1U);
  owner.reset();
  Push(141, 2);
  Frames(2);
  EXPECT_EQ(heard.size(), 1U);
}

TEST_F(PushRegistryTest, UnregisteringAnOwnerRemovesOnlyItsCallbacksEvenOnceItIsGone) {
  auto gone = std::make_shared<int>(0), kept = std::make_shared<int>(0), dropped = std::make_shared<int>(0);
  std::vector<int> heard;
  auto hear = [&](int who) {
    return [&heard, who](std::uint8_t, const wire::Table&) { heard.push_back(who); };
  };
  PushManager::RegisterPush(hear(1), gone);
  PushManager::RegisterPush(hear(2), kept);
  PushManager::RegisterPush(hear(3), dropped);
  // Taken while the owner is alive, as get() returns null after the reset. The address only
  // identifies the owner and is never dereferenced, so it can be used after the object is gone.
  const void* gone_address = gone.get();
  gone.reset();
  PushManager::UnRegisterPush(gone_address);
  PushManager::UnRegisterPush(dropped.get());
  Push(140, 1);
  Frames(2);
  EXPECT_EQ(heard, std::vector<int>{2});
  // Null removes the callbacks that are left: `kept` is still alive, yet the next push does not
  // add a second entry.
  PushManager::UnRegisterPush(nullptr);
  Push(141, 2);
  Frames(2);
  EXPECT_EQ(heard.size(), 1U);
}

}  // namespace
