/*
 * Exercises three ways of telling others that something happened: messages to receivers on a
 * channel, events bound to an owner in the scene, and named topics. They differ in what happens
 * when the listeners change or fail during a delivery, and the tests pin those differences down.
 * Receivers and callbacks append to one shared list, whose order is then compared. The event bus
 * ends with its scene, while the topic manager survives a scene load.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/broadcast_receiver.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/event_manager.h"
#include "framework/core_fixture.h"
#include "support/expect_log.h"

using namespace framework;

namespace {

// Shared by the receivers and the lambdas, and emptied when a fixture is built.
std::vector<std::string> heard;

// Records what it hears; `on_message` runs inside each delivery.
struct Recorder : Messenger {
  explicit Recorder(std::string name) : name(std::move(name)) {}
  void HandleMessage(MessageCode code, MessageType type, const std::any& message, const std::any&) override {
    // An entry reads name:code/type, with =text when a message came along, as in
    // "twice:1/CashChanged=x". The cast accepts only std::string; a message of another type would
    // throw.
    heard.push_back(name + ":" + std::to_string(int(code)) + "/" + EnumText(type) +
                    (message.has_value() ? "=" + std::any_cast<std::string>(message) : ""));
    // Runs after the entry is written, so a receiver that throws is still seen to have been
    // called.
    if (on_message) on_message();
  }
  std::string name;
  std::function<void()> on_message;
};

// Has no behaviour of its own; it gives listeners an owner whose node can be destroyed.
struct Owner : engine::Component {
  QC_COMPONENT(Owner)
};

class Buses : public testing_support::CoreFixture {
 protected:
  Buses() { heard.clear(); }
  BroadcastReceiver& bus = BroadcastReceiver::Instance();
};

TEST_F(Buses, ADeliveryGoesToTheReceiversListedWhenItBegan) {
  auto first = std::make_shared<Recorder>("first");
  auto second = std::make_shared<Recorder>("second");
  auto late = std::make_shared<Recorder>("late");
  // During the Ready delivery this hook takes out the second receiver and adds a late one. The
  // second still hears Ready and the late one does not; the change shows from Death on.
  first->on_message = [&] {
    bus.RemoveMessenger(MessageCode::NETWORK, second.get());
    bus.AddMessenger(MessageCode::NETWORK, late);
    first->on_message = nullptr;
  };
  bus.AddMessenger(MessageCode::NETWORK, first);
  bus.AddMessenger(MessageCode::NETWORK, second);
  bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Ready);
  bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Death);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"first:0/Ready", "second:0/Ready", "first:0/Death", "late:0/Death"}));
}

TEST_F(Buses, ATwiceAddedReceiverHearsTwiceAndAChannelHearsOnlyItsOwn) {
  auto twice = std::make_shared<Recorder>("twice");
  bus.AddMessenger(MessageCode::APP, twice);
  // Adding again makes a second entry, so one broadcast is heard twice.
  bus.AddMessenger(MessageCode::APP, twice);
  bus.BroadcastMessage(MessageCode::APP, MessageType::CashChanged, std::string("x"));
  bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Ready);
  // A code without receivers is accepted and reaches nobody.
  bus.BroadcastMessage(static_cast<MessageCode>(2), MessageType::Ready);
  // Takes out one of the two entries, which is why UpdateInfo is still heard once.
  bus.RemoveMessenger(MessageCode::APP, twice.get());
  bus.BroadcastMessage(MessageCode::APP, MessageType::UpdateInfo);
  EXPECT_EQ(heard, (std::vector<std::string>{"twice:1/CashChanged=x", "twice:1/CashChanged=x",
                                             "twice:1/UpdateInfo"}));
}

TEST_F(Buses, AReceiverThatIsGoneIsSkippedAndOneThatDropsItselfFinishesItsCall) {
  auto gone = std::make_shared<Recorder>("gone");
  auto dropping = std::make_shared<Recorder>("dropping");
  bus.AddMessenger(MessageCode::NETWORK, gone);
  bus.AddMessenger(MessageCode::NETWORK, dropping);
  // The bus does not keep its receivers alive: this was the last owner, so the entry is skipped.
  gone.reset();
  // The last owner lets go inside the call; the receiver still finishes it.
  dropping->on_message = [&] {
    dropping.reset();
    heard.push_back("after");
  };
  bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Ready);
  EXPECT_EQ(heard, (std::vector<std::string>{"dropping:0/Ready", "after"}));
  // Both receivers have ended without being removed, and neither is counted any more.
  EXPECT_EQ(bus.CountMessengers(MessageCode::NETWORK), 0);
}

TEST_F(Buses, AFailingReceiverEndsTheDeliveryAndReachesTheSender) {
  auto failing = std::make_shared<Recorder>("failing");
  auto next = std::make_shared<Recorder>("next");
  failing->on_message = [] { throw std::runtime_error("receiver broke"); };
  bus.AddMessenger(MessageCode::NETWORK, failing);
  bus.AddMessenger(MessageCode::NETWORK, next);
  // The exception passes through the bus to the sender, and the receivers after the failing one
  // are not called. A topic treats a failing callback differently.
  EXPECT_THROW(bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Ready), std::runtime_error);
  EXPECT_EQ(heard, (std::vector<std::string>{"failing:0/Ready"}));
}

TEST_F(Buses, TheEventBusLivesInTheSceneAndIsNewAfterASceneLoad) {
  EventDispatcher& first = EventDispatcher::Instance();
  // Instance makes the bus on a node of its own in the current scene, so the bus ends when that
  // scene is replaced.
  EXPECT_EQ(first.GetNode().Name(), "Singleton - EventDispatcher");
  EXPECT_EQ(&EventDispatcher::Instance(), &first);
  Owner& owner = Make<Owner>("owner");
  first.RegisterListener(EventID::EVENT_CHANGE_PROFILE_DATA, owner,
                         [](const std::any&) { heard.push_back("x"); });
  runtime_.LoadSceneNow("Next");
  // Existing only looks and never makes a bus, so it has to be asked before the next Instance
  // call. From the scene load on, the first reference must not be used.
  EXPECT_EQ(EventDispatcher::Existing(), nullptr);
  EventDispatcher& second = EventDispatcher::Instance();
  EXPECT_EQ(second.CountListeners(EventID::EVENT_CHANGE_PROFILE_DATA), 0);
  second.PostEvent(EventID::EVENT_CHANGE_PROFILE_DATA);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Buses, AnEventReachesLiveOwnersInOrderAndNotThoseRemovedOrGone) {
  EventDispatcher& events = EventDispatcher::Instance();
  Owner& a = Make<Owner>("a");
  Owner& b = Make<Owner>("b");
  Owner& c = Make<Owner>("c");
  // Captured by reference below, because c is registered after a and its ticket is not known until
  // then.
  int ticket_c = 0;
  events.RegisterListener(EventID::EVENT_CHANGE_LANGUAGE, a, [&](const std::any& value) {
    heard.push_back("a" + std::to_string(std::any_cast<int>(value)));
    // A removal during a post counts at once: c, later in the same post, is not called. A channel
    // broadcast would still have reached it.
    events.RemoveListener(EventID::EVENT_CHANGE_LANGUAGE, ticket_c);  // during the post
  });
  events.RegisterListener(EventID::EVENT_CHANGE_LANGUAGE, b, [](const std::any&) { heard.push_back("b"); });
  ticket_c = events.RegisterListener(EventID::EVENT_CHANGE_LANGUAGE, c,
                                     [](const std::any&) { heard.push_back("c"); });
  // Destroying the owner is enough to silence b; its listener was never removed by hand.
  b.GetNode().DestroyNow();
  events.PostEvent(EventID::EVENT_CHANGE_LANGUAGE, 7);
  events.PostEvent(EventID::EVENT_CHANGE_PROFILE_DATA, 7);
  EXPECT_EQ(heard, (std::vector<std::string>{"a7"}));
}

TEST_F(Buses, ASecondEventBusDestroysItselfAndLeavesTheFirstInPlace) {
  EventDispatcher& first = EventDispatcher::Instance();
  Owner& owner = Make<Owner>("owner");
  first.RegisterListener(EventID::EVENT_CHANGE_PROFILE_DATA, owner,
                         [](const std::any&) { heard.push_back("x"); });
  Make<EventDispatcher>("duplicate");
  // After one frame the duplicate's node is gone, while the first bus keeps its place and its
  // listener.
  Frame();
  EXPECT_EQ(scene_->Find("duplicate"), nullptr);
  EXPECT_EQ(EventDispatcher::Existing(), &first);
  first.PostEvent(EventID::EVENT_CHANGE_PROFILE_DATA);
  EXPECT_EQ(heard, (std::vector<std::string>{"x"}));
}

TEST_F(Buses, ATopicDropsACallbackThatFailedAndCallsTheRestOfTheRaise) {
  auto& manager = Make<EventManager>("topics");
  Owner& owner = Make<Owner>("owner");
  Owner& mortal = Make<Owner>("mortal");
  manager.SubscribeTopic("refresh", owner, [] { heard.push_back("first"); });
  // The failure is logged, the callbacks after it still run, and this one is dropped from the
  // topic.
  manager.SubscribeTopic("refresh", owner, [] { throw std::runtime_error("callback broke"); });
  manager.SubscribeTopic("refresh", mortal, [] { heard.push_back("mortal"); });
  int added = 0;
  manager.SubscribeTopic("refresh", owner, [&] {
    heard.push_back("last");
    // A callback added during a raise waits for the next one. The counter allows this just once,
    // so the second raise ends with a single "added".
    if (added++ == 0) manager.SubscribeTopic("refresh", owner, [] { heard.push_back("added"); });
  });
  {
    testing_support::ExpectLoggedErrors failure(1, "callback broke");
    manager.RaiseEventInTopic("refresh");
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "mortal", "last"}));
  heard.clear();
  mortal.GetNode().DestroyNow();
  manager.RaiseEventInTopic("refresh");  // the failed one would log an error it did not expect
  // Raising an unknown topic does nothing and does not create it, as HasTopic confirms below.
  manager.RaiseEventInTopic("absent");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "last", "added"}));
  EXPECT_FALSE(manager.HasTopic("absent"));
}

TEST_F(Buses, TheFirstTopicManagerSurvivesASceneLoadAndASecondDestroysItself) {
  auto& first = Make<EventManager>("topics");
  Make<EventManager>("duplicate");
  runtime_.LoadSceneNow("Next");
  // Unlike the event bus, the first manager is the same object after the load.
  EXPECT_EQ(EventManager::Instance(), &first);
  EXPECT_EQ(runtime_.FindNode("duplicate"), nullptr);
}

}  // namespace
