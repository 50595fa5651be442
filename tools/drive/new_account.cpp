/*
 * Makes an account by talking to the server over one encrypted connection and stores its
 * credentials in the client's configuration. Asker turns the peer's callbacks into calls that
 * wait: it services the peer until the awaited status or answer has been recorded or time runs
 * out. MakeNewAccount sends a greeting, gets a guest or registered account, and signs in to set a
 * nickname if one was given. A failure that ends this returns its text before anything is stored.
 */
#include "new_account.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "engine/peer/peer_status.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "network/client/enet_tarvic_peer.h"
#include "network/client/peer_listener.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/udt/udt_messages.h"

namespace drive {
namespace {

// One sealed connection that asks and waits for each answer.
class Asker : public Network::PeerListener {
 public:
  explicit Asker(std::function<void()> pump) : pump_(std::move(pump)) {}
  // Works once per object, since statuses_ is never cleared: the first status has to be Connect,
  // and the second has to confirm the encryption.
  bool Connect(const std::string& address) {
    if (!peer_->Connect(address, std::nullopt)) return false;
    if (!Until([&] { return !statuses_.empty(); })) return false;
    if (statuses_.back() != engine::PeerStatus::Connect || !peer_->EstablishEncryption()) return false;
    return Until([&] { return statuses_.size() == 2; }) &&
           statuses_.back() == engine::PeerStatus::EncryptionEstablished;
  }
  // Parameter 2 carries a number that rises with each request, and the answer is the response that
  // holds the same number. Older responses stay in the list but cannot match. Nothing is returned
  // when sending fails or no match comes in time.
  std::optional<wire::Table> Ask(const GameProtocol::Protocol::RequestBase& request) {
    wire::Table table = request.ToDictionary();
    const std::int32_t sender = ++next_sender_;
    table.Set(2, sender);
    if (!peer_->OpCustom(request.OpCode, &table, true, 0, true)) return std::nullopt;
    std::optional<wire::Table> answer;
    Until([&] {
      for (const auto& response : responses_) {
        const wire::Value* key = response.parameters.Find(2);
        if (key && *key == wire::Value(sender)) answer = response.parameters;
      }
      return answer.has_value();
    });
    return answer;
  }
  // The peer reports to this object, so it is disconnected while the lists its callbacks fill
  // still exist.
  ~Asker() override { peer_->Disconnect(); }

  void DebugReturn(int, std::string_view) override {}
  void OnOperationResponse(const wire::OperationResponse& response) override {
    responses_.push_back(response);
  }
  void OnStatusChanged(int status) override { statuses_.push_back(status); }
  void OnEvent(const wire::EventData&) override {}

 private:
  // Gives up after five seconds. The pump runs on every pass, because a server in this process
  // could not answer while this loop holds the thread.
  bool Until(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      peer_->Service();
      if (pump_) pump_();
      if (done()) return true;
    }
    return false;
  }
  std::function<void()> pump_;
  std::shared_ptr<Network::TarvicPeer> peer_ = Network::EnetTarvicPeer::Create(this);
  std::vector<int> statuses_;
  std::vector<wire::OperationResponse> responses_;
  std::int32_t next_sender_ = 0;
};

// Only a missing answer is an error here. A refusal comes back as a normal response, so callers
// still have to check ErrorCode.
template <typename Response>
std::optional<Response> Answered(Asker& asker, const GameProtocol::Protocol::RequestBase& request,
                                 std::string& error) {
  auto table = asker.Ask(request);
  if (!table) {
    error = fmt::format("no answer to {}", request.CodeRun);
    return std::nullopt;
  }
  return Response(*table);
}

}  // namespace

std::string MakeNewAccount(const std::string& server, const std::string& nickname,
                           const std::function<void()>& pump) {
  Asker asker(pump);
  if (!asker.Connect(server)) return fmt::format("cannot reach the server at {}", server);
  std::string error;
  // Not the game's seeded randomness: each run needs a name of its own.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Keeps the low 32 bits of the microsecond count as eight hex digits: a count of 0x123456789a
  // gives "3456789a".
  const std::string tag = fmt::format(
      "{:08x}",
      static_cast<unsigned>(std::chrono::duration_cast<std::chrono::microseconds>(now).count() & 0xffffffff));
  GameProtocol::UDT::UDT0_Request hello;
  hello.DeviceID = "drive-" + tag;
  hello.Platform = "desktop";
  hello.Language = "en";
  hello.Version = "0";
  if (!Answered<GameProtocol::UDT::UDT0_Response>(asker, hello, error)) return error;

  std::string username, password;
  std::int64_t user_id = 0;  // known once signed in
  auto guest = Answered<GameProtocol::ATH::ATH5_TryUser_Response>(
      asker, GameProtocol::ATH::ATH5_TryUser_Request(), error);
  // No answer, an error code, or a missing name or password all lead to registration. A timeout
  // here has already filled `error`, but that text is not returned unless a later request also
  // goes unanswered and overwrites it.
  if (guest && guest->ErrorCode == 0 && guest->Username && guest->Password) {
    username = *guest->Username;
    password = *guest->Password;
  } else {
    // A server without quick play: a registration.
    username = "drive" + tag;
    password = "pw-" + tag + tag;
    GameProtocol::ATH::ATH1_Request signup;
    signup.Username = username;
    signup.Password = password;
    auto made = Answered<GameProtocol::ATH::ATH1_Response>(asker, signup, error);
    if (!made) return error;
    if (made->ErrorCode != 0) return "registration refused: " + made->ErrorMsg.value_or("");
  }
  // The profile change carries just the nickname, so it goes out on the connection that has signed
  // in. Without a nickname there is no sign-in, and user_id stays 0.
  if (!nickname.empty()) {
    GameProtocol::ATH::ATH0_Request login;
    login.Username = username;
    login.Password = password;
    auto signed_in = Answered<GameProtocol::ATH::ATH0_Response>(asker, login, error);
    if (!signed_in) return error;
    if (signed_in->ErrorCode != 0) return "sign-in refused: " + signed_in->ErrorMsg.value_or("");
    user_id = signed_in->UserId;
    GameProtocol::ATH::ATH8_ChangeProfile_Request name;
    name.NickName = nickname;
    auto named = Answered<GameProtocol::ATH::ATH8_ChangeProfile_Response>(asker, name, error);
    if (!named) return error;
    if (named->ErrorCode != 0) return "nickname refused: " + named->ErrorMsg.value_or("");
  }
  using User = framework::ClientConfig::UserInfo;
  framework::ClientConfig::InitClient();
  User::SetUNAME(username);
  User::SetPASSWORD(password);
  User::SetDISPLAY_NAME(nickname);
  User::SetAVATAR("0");
  // Zero means no sign-in took place, so no user id is written.
  if (user_id != 0) User::SetUSER_ID(user_id);
  return {};
}

}  // namespace drive
