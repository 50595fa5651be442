#pragma once
// A client for the server tests: the game's own peer, sealed, with a request
// that waits for its answer while the caller's pump runs the server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/peer/peer_status.h"
#include "network/client/enet_tarvic_peer.h"
#include "network/client/peer_listener.h"
#include "protocol/ath/ath_messages.h"

namespace server_testing {

class ServerClient : public Network::PeerListener {
 public:
  // Runs the server a little (or nothing, when it runs in another process).
  using Pump = std::function<void()>;

  explicit ServerClient(Pump pump) : pump_(std::move(pump)) {}

  bool ConnectSealed(const std::string& address) {
    if (!peer_->Connect(address, std::nullopt)) return false;
    if (!Until([&] { return !statuses.empty(); })) return false;
    if (statuses.back() != engine::PeerStatus::Connect || !peer_->EstablishEncryption()) return false;
    return Until([&] { return statuses.size() == 2; }) &&
           statuses.back() == engine::PeerStatus::EncryptionEstablished;
  }

  // Sends `table` as operation `code` without waiting; its sender id, or
  // nothing when it could not be sent.
  std::optional<std::int32_t> Send(std::uint8_t code, wire::Table table, bool seal = true) {
    std::int32_t sender = ++next_sender_;
    table.Set(2, sender);
    if (!peer_->OpCustom(code, &table, true, 0, seal)) return std::nullopt;
    return sender;
  }

  static constexpr std::chrono::seconds kAnswerWithin{20};

  // Sends `table` as operation `code` and waits for the answer with the same sender id.
  std::optional<wire::OperationResponse> Ask(std::uint8_t code, wire::Table table, bool seal = true) {
    std::optional<std::int32_t> sent = Send(code, std::move(table), seal);
    if (!sent) return std::nullopt;
    std::int32_t sender = *sent;
    std::optional<wire::OperationResponse> answer;
    // Long enough for a password's hashing on a machine busy with builds.
    Until(
        [&] {
          for (const auto& response : responses) {
            const wire::Value* key = response.parameters.Find(2);
            if (key && *key == wire::Value(sender)) answer = response;
          }
          return answer.has_value();
        },
        kAnswerWithin);
    return answer;
  }

  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      peer_->Service();
      if (pump_) pump_();
      if (done()) return true;
    }
    return false;
  }

  // Registers `name` (password "secret-1", the test servers' captcha) and
  // signs in as it; the account's id, 0 when the sign-in failed.
  std::int64_t SignUpAndIn(const std::string& name) {
    // Registration answers the connection's captcha.
    Ask(214, GameProtocol::ATH::ATH6_Request().ToDictionary());
    GameProtocol::ATH::ATH1_Request made;
    made.Username = name;
    made.Password = "secret-1";
    made.Captcha = "K7RT4";
    made.Nickname = name;  // a new account has none until it chooses one
    Ask(made.OpCode, made.ToDictionary());
    GameProtocol::ATH::ATH0_Request login;
    login.Username = name;
    login.Password = "secret-1";
    auto answer = Ask(login.OpCode, login.ToDictionary());
    return answer ? GameProtocol::ATH::ATH0_Response(answer->parameters).UserId : 0;
  }

  Network::TarvicPeer& peer() { return *peer_; }

  void DebugReturn(int, std::string_view) override {}
  void OnOperationResponse(const wire::OperationResponse& response) override {
    responses.push_back(response);
  }
  void OnStatusChanged(int status) override { statuses.push_back(status); }
  void OnEvent(const wire::EventData& event) override { events.push_back(event); }

  std::vector<int> statuses;
  std::vector<wire::OperationResponse> responses;
  std::vector<wire::EventData> events;

 private:
  Pump pump_;
  std::shared_ptr<Network::TarvicPeer> peer_ = Network::EnetTarvicPeer::Create(this);
  std::int32_t next_sender_ = 100;
};

}  // namespace server_testing
