/*
 * Lets a test play the server to the real client code. ClientFixture installs a peer factory in
 * TarvicClient, and a Status, Reply or Event on a peer reaches the client's listener directly,
 * within the same call. Traffic the other way stops at OpCustom, which stores it. What the client
 * then tells the program is kept in lists, by Recorder for messages and by hooks for the rest. The
 * factory, the hooks and the server address are shared by the whole process, so the constructor
 * must set them before StartReady connects, and TearDown withdraws the factory and the address.
 */
#pragma once
// The network client against a scripted peer: every peer the client makes is
// a ScriptedPeer kept in `peers`, whose statuses, replies and events the test
// delivers itself; broadcasts, dialogs and scene loads are recorded.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/server_config.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/framework_hooks.h"
#include "framework/core_fixture.h"
#include "network/client/network.h"
#include "network/client/network_hooks.h"
#include "network/client/peer_listener.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "network/client/tarvic_peer.h"

namespace network_testing {

// One OpCustom call. The table is a copy, so it stays readable after the client has let go of its
// own.
struct SentOperation {
  std::uint8_t code = 0;
  wire::Table parameters;
  bool encrypted = false;
  std::uint8_t channel = 0;
  bool reliable = true;
};

class ScriptedPeer : public Network::TarvicPeer {
 public:
  explicit ScriptedPeer(Network::PeerListener* listener) : listener_(listener) {}

  // Records the address and answers, but reports no status: the connection counts as made only
  // when the test delivers it. Set `accept_connect` to false before connecting to have the attempt
  // refused.
  bool Connect(std::string_view address, const std::optional<std::string>&) override {
    address_ = std::string(address);
    return accept_connect;
  }
  void Disconnect() override { ++disconnects; }
  void Service() override { ++services; }
  // False says that nothing is queued, as everything incoming is delivered by the script calls
  // below.
  bool DispatchIncomingCommands() override { return false; }
  bool SendOutgoingCommands() override { return false; }
  void SendAcksOnly() override {}
  bool OpCustom(std::uint8_t code, const wire::Table* parameters, bool reliable, std::uint8_t channel,
                bool encrypt) override {
    // A null table is stored as an empty one, so tests can look into `parameters` without a check.
    sent.push_back({code, parameters ? *parameters : wire::Table(), encrypt, channel, reliable});
    return true;
  }
  // Only counts the request and answers it. `encrypted` stays false until BecomeReady or the test
  // sets it, which leaves room to test the time between asking and being sealed.
  bool EstablishEncryption() override {
    ++exchanges;
    return can_encrypt;
  }
  bool IsEncryptionAvailable() const override { return encrypted; }
  void SetDisconnectTimeout(int) override {}
  void SetPingInterval(int) override {}
  int RoundTripTime() const override { return 42; }
  std::int64_t ConnectionTime() const override { return 0; }
  std::int64_t LastSendTime() const override { return 0; }
  std::int32_t ServerTime() const override { return 0; }

  // What the server says.
  void Status(int code) { listener_->OnStatusChanged(code); }
  void Reply(wire::OperationResponse response) { listener_->OnOperationResponse(response); }
  void Event(std::uint8_t code, wire::Table table) { listener_->OnEvent({code, std::move(table)}); }
  // Connected and sealed, as after 1024 and 1048.
  void BecomeReady() {
    Status(1024);
    // Set before 1048 is delivered, because the client handles the status inside that call and
    // must already find encryption available if it asks. During 1024 it is still false.
    encrypted = true;
    Status(1048);
  }

  const std::string& address() const { return address_; }
  bool accept_connect = true;
  bool can_encrypt = true;
  bool encrypted = false;
  int disconnects = 0;
  int services = 0;
  int exchanges = 0;
  std::vector<SentOperation> sent;

 private:
  // Not owned. `peers` can keep this object after the client has dropped it, so the script calls
  // may be used only while the listener lives.
  Network::PeerListener* listener_;
  std::string address_;
};

struct Heard {
  framework::MessageCode code;
  framework::MessageType type;
  std::any message;
};

class Recorder : public framework::Messenger {
 public:
  void HandleMessage(framework::MessageCode code, framework::MessageType type, const std::any& message,
                     const std::any&) override {
    // Keeps a copy of the message, so it can be read after the broadcast is over. The last
    // argument is not kept.
    heard.push_back({code, type, message});
  }
  // The types heard on `code`, in order.
  std::vector<framework::MessageType> Types(framework::MessageCode code) const {
    std::vector<framework::MessageType> types;
    for (const auto& entry : heard)
      if (entry.code == code) types.push_back(entry.type);
    return types;
  }
  std::vector<Heard> heard;
};

class ClientFixture : public testing_support::CoreFixture {
 protected:
  ClientFixture() {
    framework::ServerConfig::HOST_DEFAULT = "master.test";
    framework::ServerConfig::PORT_DEFAULT = 5055;
    // The factory holds `this`, so it must not outlast the fixture; TearDown removes it. Each peer
    // is shared between the client and `peers`, so a test can still read its counters after the
    // client lets go of it.
    Network::TarvicClient::SetPeerFactory([this](Network::PeerListener* listener) {
      auto peer = std::make_shared<ScriptedPeer>(listener);
      peers.push_back(peer);
      return peer;
    });
    // Comes after the factory is set, so that a client made from here on gets scripted peers, and
    // nothing left by an earlier test is reused.
    Network::TarvicClient::Reset();
    Network::PushManager::Instance().Clear();
    // One recorder listens on both codes, so `heard` also keeps the order between network and app
    // messages.
    framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::NETWORK, recorder);
    framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::APP, recorder);
    // The dialog is not confirmed here: its action waits in `on_ok` until the test calls it. A
    // second dialog replaces that action, while its text is added to the list.
    framework::FrameworkHooks::Current().show_dialog = [this](const std::string& text,
                                                              std::function<void()> ok) {
      dialogs.push_back(text);
      on_ok = std::move(ok);
    };
    framework::FrameworkHooks::Current().load_scene = [this](const std::string& name) {
      scenes.push_back(name);
    };
    // Shares the list with load_scene; the prefix tells the two ways of changing scene apart and
    // keeps their order.
    Network::NetworkHooks::Current().open_scene_loader = [this](const std::string& name) {
      scenes.push_back("loader:" + name);
    };
    Network::NetworkHooks::Current().show_loading = [](bool) {};
    Network::NetworkHooks::Current().show_notification = [this](const std::string& text) {
      notifications.push_back(text);
    };
  }
  void TearDown() override {
    // The client goes first, while its hooks and the base fixture are still in place; the base
    // class is torn down last.
    Network::TarvicClient::Reset();
    Network::TarvicClient::SetPeerFactory(nullptr);
    Network::PushManager::Instance().Clear();
    Network::NetworkHooks::Reset();
    framework::ServerConfig::HOST_DEFAULT.clear();
    framework::ServerConfig::PORT_DEFAULT = 0;
    CoreFixture::TearDown();
  }

  Network::TarvicClient& Client() { return Network::TarvicClient::Instance(); }
  // The newest peer, so after a reconnect this is no longer the same one. The client must have
  // made at least one, since back() on an empty vector is undefined.
  ScriptedPeer& Peer() { return *peers.back(); }
  std::vector<framework::MessageType> NetworkHeard() const {
    return recorder->Types(framework::MessageCode::NETWORK);
  }
  std::vector<framework::MessageType> AppHeard() const {
    return recorder->Types(framework::MessageCode::APP);
  }
  // Connected to the master server and sealed.
  void StartReady() {
    Network::Network::StartNetwork();
    Peer().BecomeReady();
  }

  std::vector<std::shared_ptr<ScriptedPeer>> peers;
  // Built by its initialiser before the constructor's body runs, which is where it is registered.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::vector<std::string> dialogs;
  std::function<void()> on_ok;
  std::vector<std::string> scenes;
  std::vector<std::string> notifications;
};

// A response table as our server sends it.
inline wire::OperationResponse Answer(std::uint8_t code, std::int32_t sender, std::int16_t error = 0,
                                      std::int16_t return_code = 0) {
  wire::OperationResponse response;
  response.code = code;
  response.return_code = return_code;
  // Key 0 holds the flag, 1 the code again, 2 the sender, 3 the error and 4 an empty value. The
  // sender must be the SenderId() of the listener that waits for the reply. The flag is written as
  // a uint8_t because a plain 0 would be stored as an int.
  response.parameters = {{0, std::uint8_t{0}}, {1, code}, {2, sender}, {3, error}, {4, wire::Value()}};
  return response;
}

}  // namespace network_testing
