// The session resume: the handshake's reply sends the resume login, whose
// reply is announced on the bus.
#include <gtest/gtest.h>

#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "framework/core/data_listener.h"
#include "network/client/client_fixture.h"
#include "network/client/reconnector.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

namespace {

using framework::MessageCode;
using framework::MessageType;
using Network::Reconnector;
using network_testing::Answer;

class ReconnectorTest : public network_testing::ClientFixture {
 protected:
  // Sends the handshake with the resume listener, answers it with `error`
  // and returns the resume login the client sent.
  network_testing::SentOperation Resume(std::int16_t error) {
    StartReady();
    framework::ClientConfig::UserInfo::SetTOKEN("token-1");
    framework::ClientConfig::UserInfo::SetSESSION("session-1");
    // The listener's sender id is what ties the reply below to this handler.
    auto listener = framework::DataListener::FromResponse(&Reconnector::UDT0HandleUpdate);
    GameProtocol::UDT::UDT0_Request request;
    Network::Network::SendOperation(request, listener, request.OpCode);
    Peer().Reply(Answer(215, listener->SenderId(), error));
    // Replies are handed to listeners during frames, so the login exists only after some have run.
    Frames(3);
    // One handshake and one login. This is not a fatal assertion because those need a function
    // that returns nothing.
    EXPECT_EQ(Peer().sent.size(), 2U);
    return Peer().sent.back();
  }
  static std::string Text(const wire::Table& table, std::uint8_t key) {
    // The key must be present, since the result of Find is used unchecked. A value of another type
    // gives an empty string, which then fails the comparison.
    const auto* text = table.Find(key)->As<std::string>();
    return text ? *text : "";
  }
};

TEST_F(ReconnectorTest, TheHandshakesErrorDoesNotStopTheResumeLogin) {
  // The reply carries error 5, yet the login goes out with its full set of values.
  auto login = Resume(5);
  EXPECT_EQ(login.code, 230);
  EXPECT_EQ(Text(login.parameters, 10), "QUILL_CREST");
  EXPECT_EQ(Text(login.parameters, 11), "907381");
  EXPECT_EQ(Text(login.parameters, 221), "token-1");
  EXPECT_EQ(Text(login.parameters, 15), "session-1");
}

TEST_F(ReconnectorTest, TheResumePasswordIsASetting) {
  Reconnector::SetResumePassword("123456");
  auto login = Resume(0);
  // The setting is static and outlives the test, so the value the other tests rely on is put back
  // before any check.
  Reconnector::SetResumePassword("907381");
  EXPECT_EQ(Text(login.parameters, 11), "123456");
  for (const std::string& line : testing_support::LoggedLines()) {
    EXPECT_EQ(line.find("123456"), std::string::npos) << "the password is never logged: " << line;
  }
}

TEST_F(ReconnectorTest, ARefusedLoginIsALostSessionWithTheServersText) {
  auto login = Resume(0);
  // Drops what the connect and the handshake announced, leaving only the reaction to the login's
  // reply.
  recorder->heard.clear();
  // Key 2 of the sent login holds its sender id; the answer must repeat it to reach the login's
  // listener. The refusal text travels under key 4.
  auto answer = Answer(230, *login.parameters.Find(2)->As<std::int32_t>(), -1);
  answer.parameters.Set(4, std::string("session expired"));
  Peer().Reply(answer);
  Frames(2);
  ASSERT_EQ(NetworkHeard(), std::vector{MessageType::LostSession});
  EXPECT_EQ(std::any_cast<std::string>(recorder->heard[0].message), "session expired");
  EXPECT_TRUE(AppHeard().empty());
}

TEST_F(ReconnectorTest, AnAcceptedLoginIsReconnectedThenCashThenInfo) {
  auto login = Resume(0);
  recorder->heard.clear();
  Peer().Reply(Answer(230, *login.parameters.Find(2)->As<std::int32_t>()));
  Frames(2);
  // Checks the unfiltered list, because the order across network and app messages would be lost in
  // the two separate ones.
  ASSERT_EQ(recorder->heard.size(), 3U);
  EXPECT_EQ(recorder->heard[0].type, MessageType::Reconnected);
  EXPECT_EQ(recorder->heard[1].type, MessageType::CashChanged);
  EXPECT_EQ(recorder->heard[2].type, MessageType::UpdateInfo);
}

}  // namespace
