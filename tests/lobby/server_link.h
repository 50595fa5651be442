#pragma once
// The popups' requests carried to a real local server in a process of its
// own: each is asked at once and its answer handed to the popup at the next
// Deliver(), as the network would a frame later. Restart() kills the
// server and starts it again over the same data, as after a crash.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/routine_scheduler.h"
#include "engine/scratch_folder.h"
#include "framework/core/data_listener.h"
#include "framework/core/network_link.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/udt/udt_messages.h"
#include "server/server_client.h"
#include "server/server_process.h"

namespace lobby_testing {

class ServerLink : public framework::NetworkLink {
 public:
  ServerLink() { Start(); }

  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override {
    request.SenderId = listener->SenderId();
    auto answer = client_->Ask(request.OpCode, request.ToDictionary());
    ASSERT_TRUE(answer) << "no answer to " << static_cast<int>(request.OpCode);
    answers_.push_back({request.OpCode, answer->parameters, std::move(listener)});
  }
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}

  void Deliver() {
    while (!answers_.empty()) {
      Answer next = std::move(answers_.front());
      answers_.pop_front();
      engine::RoutineScheduler::Current().Start(next.listener->Invoke(next.code, std::move(next.table)));
    }
  }

  // A table sent and answered directly, outside any popup.
  wire::Table Ask(const GameProtocol::Protocol::RequestBase& request) {
    auto answer = client_->Ask(request.OpCode, request.ToDictionary());
    EXPECT_TRUE(answer);
    return answer ? answer->parameters : wire::Table();
  }

  // Signs in with a fresh guest of this device (quick play), or an account of
  // its own on a server without quick play; the balances it starts with.
  // Another device is another player.
  GameProtocol::ATH::ATH0_Response SignIn(const std::string& device = "popup-tests") {
    using namespace GameProtocol::ATH;
    GameProtocol::UDT::UDT0_Request hello;
    hello.Version = "0.1.0";
    hello.Platform = "linux";
    hello.Language = "en";
    hello.DeviceID = device;
    Ask(hello);
    auto& [username, password] = players_[device];
    if (username.empty()) {
      ATH5_TryUser_Response guest(Ask(ATH5_TryUser_Request()));
      if (guest.ErrorCode == 0 && guest.Username && !guest.Username->empty()) {
        username = *guest.Username;
        password = guest.Password.value_or("");
      } else {
        username = "tester_" + device;
        password = "popup-tests-1";
        ATH1_Request made;
        made.Username = username;
        made.Password = password;
        EXPECT_EQ(ATH1_Response(Ask(made)).ErrorCode, 0);
      }
    }
    ATH0_Request login;
    login.Username = username;
    login.Password = password;
    ATH0_Response signed_in(Ask(login));
    EXPECT_EQ(signed_in.ErrorCode, 0) << signed_in.ErrorMsg.value_or("");
    return signed_in;
  }

  void Restart() {
    client_.reset();
    server_.reset();
    Start();
  }

 private:
  struct Answer {
    std::uint8_t code;
    wire::Table table;
    std::shared_ptr<framework::DataListener> listener;
  };
  void Start() {
    server_ = std::make_unique<server_testing::SpawnedServer>(port_, folder_ / "data", folder_ / "errors");
    bool connected = false;
    // The server takes a moment to open its port.
    for (int attempt = 0; attempt < 20 && !connected; ++attempt) {
      client_ = std::make_unique<server_testing::ServerClient>(nullptr);
      connected = client_->ConnectSealed(address_);
    }
    ASSERT_TRUE(connected) << testing_support::ScratchFolder::Read(folder_ / "errors");
  }

  testing_support::ScratchFolder folder_;
  std::uint16_t port_ = server_testing::FreeLoopbackPort();
  std::string address_ = fmt::format("127.0.0.1:{}", port_);
  std::unique_ptr<server_testing::SpawnedServer> server_;
  std::unique_ptr<server_testing::ServerClient> client_;
  std::deque<Answer> answers_;
  // Each device's player: user name and password.
  std::map<std::string, std::pair<std::string, std::string>> players_;
};

}  // namespace lobby_testing
