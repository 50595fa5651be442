// The server killed outright at random moments while it grants balances:
// started again over the same data, every account signs in, and its rubies
// are exactly what the gift codes it has used gave, no more and no less.
// QC_KILL_ROUNDS sets the number of kills (a handful by default).
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/scratch_folder.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/pay/pay_messages.h"
#include "server/server_client.h"
#include "server/server_process.h"

namespace {

using server_testing::FreeLoopbackPort;
using server_testing::ServerClient;
using server_testing::SpawnedServer;

namespace ATH = GameProtocol::ATH;
namespace PAY = GameProtocol::PAY;

struct Code {
  const char* name;
  std::int64_t ruby;
};
constexpr std::array<Code, 3> kCodes{{{"WELCOME100", 100}, {"QUILLCREST", 250}, {"CRESTLAUNCH", 500}}};
constexpr const char* kPassword = "whole-after-kill";

int Rounds() {
  const char* set = std::getenv("QC_KILL_ROUNDS");
  return set ? std::max(1, std::atoi(set)) : 6;
}

std::int16_t ErrorCode(const std::optional<wire::OperationResponse>& answer) {
  const wire::Value* code = answer ? answer->parameters.Find(3) : nullptr;
  return code && code->As<std::int16_t>() ? *code->As<std::int16_t>() : std::int16_t{99};
}

TEST(KilledServer, BalancesAreWholeAfterKillsAtRandomMoments) {
  testing_support::ScratchFolder folder;
  std::uint16_t port = FreeLoopbackPort();
  const std::string address = fmt::format("127.0.0.1:{}", port);
  const std::vector<std::string> options{"--captcha", "K7RT4"};
  std::mt19937 chance(20261229);
  const int rounds = Rounds();

  for (int round = 0; round < rounds; ++round) {
    SpawnedServer server(port, folder.Path() / "data", folder.Path() / "errors", options);
    ASSERT_TRUE(server.Listening());
    ServerClient client(nullptr);
    ASSERT_TRUE(client.ConnectSealed(address));
    client.Ask(ATH::ATH6_Request().OpCode, ATH::ATH6_Request().ToDictionary());
    ATH::ATH1_Request made;
    made.Username = fmt::format("killed{:03}", round);
    made.Password = kPassword;
    made.Captcha = "K7RT4";
    ASSERT_EQ(ErrorCode(client.Ask(made.OpCode, made.ToDictionary())), 0);
    ATH::ATH0_Request login;
    login.Username = made.Username;
    login.Password = made.Password;
    ASSERT_EQ(ErrorCode(client.Ask(login.OpCode, login.ToDictionary())), 0);
    // Every code at once, and the kill somewhere among their writes.
    client.Ask(ATH::ATH6_Request().OpCode, ATH::ATH6_Request().ToDictionary());
    for (const Code& code : kCodes) {
      PAY::PAY8_GiftCode_Request redeem;
      redeem.GiftCode = code.name;
      redeem.Captcha = "K7RT4";
      client.Send(redeem.OpCode, redeem.ToDictionary());
    }
    const auto kill_at = std::chrono::steady_clock::now() +
                         std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(chance));
    while (std::chrono::steady_clock::now() < kill_at) client.peer().Service();
    server.Kill(SIGKILL);
  }

  SpawnedServer server(port, folder.Path() / "data", folder.Path() / "errors", options);
  ASSERT_TRUE(server.Listening()) << "the data survives every kill";
  ServerClient client(nullptr);
  ASSERT_TRUE(client.ConnectSealed(address));
  int none = 0, partial = 0, all = 0;
  for (int round = 0; round < rounds; ++round) {
    ATH::ATH0_Request login;
    login.Username = fmt::format("killed{:03}", round);
    login.Password = kPassword;
    auto signed_in = client.Ask(login.OpCode, login.ToDictionary());
    ASSERT_EQ(ErrorCode(signed_in), 0) << *login.Username;
    const std::int64_t ruby = ATH::ATH0_Response(signed_in->parameters).Ruby;
    // A code that is used now gave its rubies before the kill; one that is
    // still free gives them now.
    std::int64_t given_before = 0;
    std::int64_t balance = ruby;
    client.Ask(ATH::ATH6_Request().OpCode, ATH::ATH6_Request().ToDictionary());
    for (const Code& code : kCodes) {
      PAY::PAY8_GiftCode_Request redeem;
      redeem.GiftCode = code.name;
      redeem.Captcha = "K7RT4";
      auto answer = client.Ask(redeem.OpCode, redeem.ToDictionary());
      ASSERT_TRUE(answer.has_value());
      if (ErrorCode(answer) == 0) {
        balance += code.ruby;
        EXPECT_EQ(PAY::PAY8_GiftCode_Response(answer->parameters).Ruby, balance) << *login.Username;
      } else {
        given_before += code.ruby;
      }
    }
    ++(given_before == 0 ? none : given_before == 850 ? all : partial);
    EXPECT_EQ(ruby, given_before) << *login.Username << ": rubies and used codes disagree";
  }
  // How the kills fell: before any code, between codes, after all three.
  RecordProperty("kills_before_between_after", fmt::format("{} {} {}", none, partial, all));
}

}  // namespace
