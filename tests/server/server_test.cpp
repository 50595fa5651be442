/*
 * Tests the server from inside its own process, stepping it by hand: a ServerClient's pump calls
 * Step while the client waits, so game traffic moves only during a wait. The HTTP side is the
 * exception and answers without a step. Requests go out as tables, and the answers are judged by
 * key 3, the error code, and key 4, its text. Tests that need other options, a clock of their own
 * or a failing start build their server themselves instead of using the fixture.
 */
#include "server/server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <iterator>

#include "engine/peer/peer.h"
#include "engine/scratch_folder.h"
#include "engine/services/log.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/gam/gam_messages.h"
#include "protocol/udt/udt_messages.h"
#include "server/server_client.h"
#include "support/expect_log.h"

namespace {

using server_testing::ServerClient;
using wire::Value;

// A server in this process on ports of the system's choosing, pumped by the client.
class ServerTest : public ::testing::Test {
 protected:
  // The captcha is fixed because Register has to answer it without seeing a picture.
  static server::ServerOptions Options(const std::filesystem::path& folder) {
    server::ServerOptions options;
    options.port = 0;
    options.data_folder = folder;
    options.captcha_code = "K7RT4";
    return options;
  }
  std::string MasterAddress() const { return fmt::format("127.0.0.1:{}", server_.MasterPort()); }
  std::string GameAddress() const { return fmt::format("127.0.0.1:{}", server_.GamePort()); }

  // A request's table as the client builds it.
  template <class Request>
  static wire::Table TableOf(Request request) {
    return request.ToDictionary();
  }
  // The answer must carry key 3 as an int16. In these tests 0 is success and -1 a refusal.
  static std::int16_t ErrorOf(const wire::OperationResponse& response) {
    return *response.parameters.Find(3)->As<std::int16_t>();
  }
  // Key 4 must be present, but may hold something other than a text, which reads as "".
  static std::string TextOf(const wire::OperationResponse& response) {
    const auto* text = response.parameters.Find(4)->As<std::string>();
    return text ? *text : "";
  }
  // Sends no nickname, unlike ServerClient::SignUpAndIn, so a test can see what a new account
  // starts with. The whole answer is returned, because the refusals are tested too.
  std::optional<wire::OperationResponse> Register(ServerClient& client, const std::string& name,
                                                  const std::string& password) {
    // Registration answers the captcha the connection was last shown.
    client.Ask(214, TableOf(GameProtocol::ATH::ATH6_Request()));
    GameProtocol::ATH::ATH1_Request request;
    request.Username = name;
    request.Password = password;
    request.Captcha = "K7RT4";
    return client.Ask(request.OpCode, TableOf(request));
  }
  std::optional<wire::OperationResponse> SignIn(ServerClient& client, const std::string& name,
                                                const std::string& password) {
    GameProtocol::ATH::ATH0_Request request;
    request.Username = name;
    request.Password = password;
    return client.Ask(request.OpCode, TableOf(request));
  }

  // The order of these three members matters: the server keeps its data in the folder, and the
  // client's pump steps the server. They are destroyed in reverse, so neither loses what it uses.
  testing_support::ScratchFolder folder_;
  server::Server server_{Options(folder_.Path())};
  ServerClient client_{[this] { server_.Step(std::chrono::milliseconds(1)); }};
};

TEST_F(ServerTest, AnswersTheHandshakeWithExactTypesOnEitherPort) {
  for (const std::string& address : {MasterAddress(), GameAddress()}) {
    // Each address gets a new client, since ConnectSealed expects exactly two statuses and a used
    // client already has them.
    ServerClient client([this] { server_.Step(std::chrono::milliseconds(1)); });
    ASSERT_TRUE(client.ConnectSealed(address)) << address;
    GameProtocol::UDT::UDT0_Request handshake;
    handshake.Version = "0.1.0";
    auto answer = client.Ask(handshake.OpCode, TableOf(handshake));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, 215);
    EXPECT_EQ(answer->return_code, 0);
    const wire::Table& table = answer->parameters;
    // Whole values are compared, with their types, not just the numbers. Key 0 is 0 in an answer
    // and 1 in a push, key 1 repeats the operation code, and key 5 names the message.
    EXPECT_EQ(*table.Find(0), Value(std::uint8_t{0}));
    EXPECT_EQ(*table.Find(1), Value(std::uint8_t{215}));
    EXPECT_EQ(*table.Find(3), Value(std::int16_t{0}));
    EXPECT_EQ(*table.Find(5), Value("UDT0"));
    GameProtocol::UDT::UDT0_Response response(table);
    EXPECT_EQ(response.LatestVersion, "0.1.0");
  }
}

TEST_F(ServerTest, ThePingNeedsNoAnswerAndTheLinkLivesOn) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  ASSERT_TRUE(client_.peer().OpCustom(249, nullptr, true, 0, true));
  client_.Until([] { return false; }, std::chrono::milliseconds(200));
  // Checked before the Ask below, whose own answer would fill the list.
  EXPECT_TRUE(client_.responses.empty());
  EXPECT_TRUE(client_.Ask(215, TableOf(GameProtocol::UDT::UDT0_Request())));
}

TEST_F(ServerTest, UnknownRequestsAndRequestsBeforeSignInGetAnErrorText) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  struct Case {
    std::uint8_t code;
    wire::Table table;
    const char* text;
  };
  // The table without key 5 has no name to quote, so its text gives the operation number instead.
  for (const Case& refused : {
           Case{77, wire::Table{{0, Value(std::uint8_t{0})}, {5, Value("XYZ9")}}, "Unknown request XYZ9."},
           Case{77, wire::Table{{10, Value(std::int32_t{5})}},
                "Unknown request: operation 77 without a run code."},
           Case{209, wire::Table{{0, Value(std::uint8_t{0})}, {5, Value("ATH2")}}, "Please sign in first."},
       }) {
    auto answer = client_.Ask(refused.code, refused.table);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, refused.code);
    EXPECT_EQ(ErrorOf(*answer), -1);
    EXPECT_EQ(TextOf(*answer), refused.text);
    // All three answers carry -1 under key 3, but the return code differs: -2 for the table
    // without a run code, 0 for the two that name their message.
    const bool bare = !refused.table.Contains(5);
    EXPECT_EQ(answer->return_code, bare ? -2 : 0);
  }
  // A raised event needs no answer, and the link lives on.
  ASSERT_TRUE(client_.peer().OpCustom(253, nullptr, true, 0, false));
  client_.Until([] { return false; }, std::chrono::milliseconds(200));
  // The three refusals above are still in the list, so it is the last answer that is looked at: it
  // must not belong to the event.
  EXPECT_TRUE(client_.responses.empty() || client_.responses.back().code != 253);
  EXPECT_TRUE(client_.Ask(215, TableOf(GameProtocol::UDT::UDT0_Request())));
}

TEST_F(ServerTest, RegistersAndSignsInWithHashedPasswordsAndBoundNames) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  // The name holds a quote, a semicolon and a comment mark. It comes through registration and
  // sign-in whole only if the database gets it as a bound value and not as part of the statement's
  // text.
  const std::string name = "O'Neil'); DROP TABLE accounts;--";
  auto made = Register(client_, name, "secret-1");
  ASSERT_TRUE(made);
  EXPECT_EQ(ErrorOf(*made), 0) << TextOf(*made);
  // Another password makes no difference: the name alone decides whether an account exists.
  auto again = Register(client_, name, "other-22");
  EXPECT_EQ(TextOf(*again), "That user name is taken.");
  auto wrong = SignIn(client_, name, "secret-2");
  EXPECT_EQ(TextOf(*wrong), "Wrong user name or password.");
  auto right = SignIn(client_, name, "secret-1");
  ASSERT_EQ(ErrorOf(*right), 0);
  GameProtocol::ATH::ATH0_Response account(right->parameters);
  EXPECT_EQ(account.Nickname.value_or(""), "") << "a new account chooses its nickname in the lobby";
  EXPECT_GT(account.UserId, 0);
  auto short_password = Register(client_, "someone", "123");
  EXPECT_EQ(ErrorOf(*short_password), -1);
  // Ask takes its table by value, so the same one can be sent twice, each time with a new sender
  // id. The second refusal shows that signing out ends the session but not the connection.
  wire::Table sign_out = TableOf(GameProtocol::ATH::ATH2_Request());
  EXPECT_EQ(ErrorOf(*client_.Ask(209, sign_out)), 0);
  EXPECT_EQ(TextOf(*client_.Ask(209, sign_out)), "Please sign in first.") << "signed out";
}

TEST(ServerStarterPet, NewAccountsStartWithTheServersPetAndSignInWithIt) {
  testing_support::ScratchFolder folder;
  server::ServerOptions options;
  options.port = 0;
  options.data_folder = folder.Path();
  // The pet has to be set before the server is built, which is why this test does not use the
  // fixture.
  options.starter_pet = 3;
  server::Server server(options);
  ServerClient client([&server] { server.Step(std::chrono::milliseconds(1)); });
  ASSERT_TRUE(client.ConnectSealed(fmt::format("127.0.0.1:{}", server.MasterPort())));
  // A guest account needs no captcha: the server makes up the name and password and returns them,
  // and the sign-in below uses them.
  auto guest = client.Ask(GameProtocol::ATH::ATH5_TryUser_Request().OpCode,
                          GameProtocol::ATH::ATH5_TryUser_Request().ToDictionary());
  ASSERT_TRUE(guest);
  GameProtocol::ATH::ATH5_TryUser_Response made(guest->parameters);
  GameProtocol::ATH::ATH0_Request login;
  login.Username = made.Username.value_or("");
  login.Password = made.Password.value_or("");
  auto signed_in = client.Ask(login.OpCode, login.ToDictionary());
  ASSERT_TRUE(signed_in);
  EXPECT_EQ(GameProtocol::ATH::ATH0_Response(signed_in->parameters).PetId, 3);
}

TEST_F(ServerTest, ASecondSignInPushesANoticeToTheFirstAndSignsItOut) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  ASSERT_EQ(ErrorOf(*Register(client_, "twice_over", "secret-1")), 0);
  ASSERT_EQ(ErrorOf(*SignIn(client_, "twice_over", "secret-1")), 0);
  ServerClient elsewhere([this] { server_.Step(std::chrono::milliseconds(1)); });
  // The second sign-in comes through the other port, so the notice shows that sessions are known
  // across both.
  ASSERT_TRUE(elsewhere.ConnectSealed(GameAddress()));
  ASSERT_EQ(ErrorOf(*SignIn(elsewhere, "twice_over", "secret-1")), 0);
  // The first client must be serviced itself to receive the notice; the waits above serviced only
  // the other one.
  ASSERT_TRUE(client_.Until([&] { return !client_.events.empty(); }));
  const wire::EventData& notice = client_.events[0];
  EXPECT_EQ(notice.code, 230);
  EXPECT_EQ(*notice.parameters.Find(0), Value(std::uint8_t{1}));
  EXPECT_EQ(*notice.parameters.Find(1), Value(std::uint8_t{230}));
  GameProtocol::ATH::ATH0_Push push(notice.parameters);
  EXPECT_FALSE(push.Message.value_or("").empty());
  wire::Table sign_out = TableOf(GameProtocol::ATH::ATH2_Request());
  // The first connection still answers, but no longer has an account.
  EXPECT_EQ(TextOf(*client_.Ask(209, sign_out)), "Please sign in first.");
  EXPECT_EQ(ErrorOf(*elsewhere.Ask(209, sign_out)), 0);
  EXPECT_TRUE(elsewhere.events.empty());
}

TEST_F(ServerTest, TheResumeLoginNeedsTheGamesNameAndPasswordAndBothKeys) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  ASSERT_EQ(ErrorOf(*Register(client_, "resumer", "secret-1")), 0);
  auto first = SignIn(client_, "resumer", "secret-1");
  ASSERT_EQ(ErrorOf(*first), 0);
  GameProtocol::ATH::ATH0_Response signed_in(first->parameters);
  std::string token = signed_in.Token.value_or(""), session = signed_in.Session.value_or("");
  // Both must hold something for the checks below to mean anything: with an empty session, the row
  // with the token alone would be the complete pair.
  ASSERT_FALSE(token.empty());
  ASSERT_FALSE(session.empty());
  // Only the case differs from the resume login's name, so the comparison has to ignore it.
  EXPECT_EQ(TextOf(*Register(client_, "Quill_Crest", "secret-1")), "That user name is taken.")
      << "the resume login's name is not for an account";

  // Each attempt uses a connection of its own, so none inherits a sign-in from the one before.
  auto resume = [&](const std::string& name, const std::string& password, const std::string& with_token,
                    const std::string& with_session) {
    ServerClient other([this] { server_.Step(std::chrono::milliseconds(1)); });
    EXPECT_TRUE(other.ConnectSealed(MasterAddress()));
    GameProtocol::ATH::ATH0_Request request;
    request.Username = name;
    request.Password = password;
    request.Token = with_token;
    request.Session = with_session;
    auto answer = other.Ask(request.OpCode, TableOf(request));
    return answer ? *answer : wire::OperationResponse{};
  };
  struct Case {
    const char* what;
    std::string name, password, token, session;
  };
  // Each row departs in one respect from the login that succeeds below, so a refusal can be traced
  // to it. The last adds a character to the real session, so a match on its beginning is not
  // enough.
  const Case refused[] = {
      {"a wrong password", "QUILL_CREST", "000000", token, session},
      {"another name", "resumer", "907381", token, session},
      {"the token alone", "QUILL_CREST", "907381", token, ""},
      {"the session alone", "QUILL_CREST", "907381", "", session},
      {"another session", "QUILL_CREST", "907381", token, session + "0"},
  };
  for (const Case& c : refused) {
    EXPECT_EQ(ErrorOf(resume(c.name, c.password, c.token, c.session)), -1) << c.what;
  }
  // The same keys still work after five refusals: a failed attempt does not use them up.
  auto resumed = resume("QUILL_CREST", "907381", token, session);
  ASSERT_EQ(ErrorOf(resumed), 0) << TextOf(resumed);
  EXPECT_EQ(GameProtocol::ATH::ATH0_Response(resumed.parameters).UserId, signed_in.UserId);
  ASSERT_TRUE(client_.Until([&] { return !client_.events.empty(); })) << "the first place is told";

  // The keys are kept only as digests.
  for (const char* file : {"server.db", "server.db-wal"}) {
    std::ifstream in(folder_.Path() / file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(token), std::string::npos) << file;
    EXPECT_EQ(bytes.find(session), std::string::npos) << file;
  }
}

TEST_F(ServerTest, APushWhoseOpcodeIsARoomEventGoesUnderAnotherEventCode) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  ASSERT_EQ(ErrorOf(*Register(client_, "pushed", "secret-1")), 0);
  auto signed_in = SignIn(client_, "pushed", "secret-1");
  GameProtocol::ATH::ATH0_Response account(signed_in->parameters);
  auto sessions = server_.SessionsOf(account.UserId);
  ASSERT_EQ(sessions.size(), 1u);
  // The first push has opcode 226, which rooms use as an event code. It travels under event code 0
  // with its opcode in key 1, while the second, 230, keeps its own.
  ASSERT_TRUE(server_.Push(*sessions[0], GameProtocol::GAM::GAM22_Push()));
  ASSERT_TRUE(server_.Push(*sessions[0], GameProtocol::ATH::ATH0_Push()));
  ASSERT_TRUE(client_.Until([&] { return client_.events.size() == 2; }));
  EXPECT_EQ(client_.events[0].code, 0) << "226 is a room event code";
  EXPECT_EQ(*client_.events[0].parameters.Find(1), Value(std::uint8_t{226}));
  EXPECT_EQ(client_.events[1].code, 230);
}

TEST_F(ServerTest, AMalformedRequestIsRefusedWithAnErrorText) {
  ASSERT_TRUE(client_.ConnectSealed(MasterAddress()));
  // Key 10 of ATH0 is a text; an int32 there makes the message fail to build.
  auto malformed = client_.Ask(230, wire::Table{{5, Value("ATH0")}, {10, Value(std::int32_t{1})}});
  ASSERT_TRUE(malformed);
  EXPECT_EQ(TextOf(*malformed), "Malformed request ATH0.");
}

// The engine's peer alone, to put bytes on the wire that our codec would never write.
struct RawEar : engine::Peer::Listener {
  std::vector<int> statuses;
  std::vector<wire::Bytes> answers;
  void OnPeerStatus(int status) override { statuses.push_back(status); }
  // A span owns nothing, so the bytes are copied to be decoded after the call.
  void OnPeerMessage(std::uint8_t, std::span<const std::uint8_t> body, bool) override {
    answers.emplace_back(body.begin(), body.end());
  }
};

TEST_F(ServerTest, AnUndecodablePacketIsDroppedAndTheConnectionLivesOn) {
  RawEar ear;
  engine::Peer peer(&ear);
  // Gives up after 3000 rounds, each with a step of 1 ms, and asks once more at the end, so a
  // condition met in the last round still counts.
  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      peer.Service();
      server_.Step(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(peer.Connect(MasterAddress()));
  ASSERT_TRUE(pump([&] { return !ear.statuses.empty(); }));
  wire::PacketCodec codec;
  wire::Bytes deep{215};
  // The loop includes kMaximumDepth itself, so the packet nests one level deeper than the codec
  // allows: a limit of 4 would give five rounds.
  for (int i = 0; i <= wire::PacketCodec::kMaximumDepth; ++i) deep.insert(deep.end(), {0, 1, 9, 13});
  deep.insert(deep.end(), {0, 0});
  ASSERT_TRUE(peer.Send(wire::PacketKind::Request, deep, true, 0, false));
  ASSERT_TRUE(peer.Send(wire::PacketKind::Request, wire::Bytes{215, 0, 9}, true, 0, false));  // cut short
  // The good request goes last: its answer proves that the two before it did not end the
  // connection.
  ASSERT_TRUE(peer.Send(wire::PacketKind::Request,
                        codec.Encode(wire::OperationRequest{215, {{5, Value("UDT0")}}}), true, 0, false));
  ASSERT_TRUE(pump([&] { return !ear.answers.empty(); }));
  // A late answer to one of the bad packets gets 100 more steps to appear before the answers are
  // counted.
  for (int i = 0; i < 100; ++i) server_.Step(std::chrono::milliseconds(1));
  peer.Service();
  ASSERT_EQ(ear.answers.size(), 1u) << "only the good request is answered";
  EXPECT_EQ(codec.DecodeResponse(ear.answers[0]).code, 215);
  // Connect alone: no disconnect followed, and no encryption was set up, as everything here was
  // sent unsealed.
  EXPECT_EQ(ear.statuses, std::vector<int>{engine::PeerStatus::Connect});
}

TEST_F(ServerTest, TheHttpSideAnswers) {
  httplib::Client web("127.0.0.1", server_.HttpPort());
  // Get blocks this thread, so nothing steps the server meanwhile: the HTTP side has to answer by
  // itself.
  auto page = web.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST(ServerClock, TimersFollowTheClockTheServerIsGiven) {
  testing_support::ScratchFolder folder;
  server::ServerOptions options;
  options.port = 0;
  options.data_folder = folder.Path();
  std::chrono::milliseconds now{0};
  // The clock reads now by reference, so time moves only when the test assigns it. The variable is
  // declared before the server and outlives it.
  server::Server server(options, server::ServerClock([&now] { return now; }));
  std::vector<std::string> fired;
  server.Clock().After(std::chrono::seconds(5), [&] { fired.push_back("five"); });
  auto dropped = server.Clock().After(std::chrono::seconds(1), [&] { fired.push_back("dropped"); });
  server.Clock().After(std::chrono::seconds(1), [&] {
    fired.push_back("one");
    // A timer set by a timer, already due: it runs in the same step.
    server.Clock().After(std::chrono::milliseconds(0), [&] { fired.push_back("chained"); });
  });
  // The first call removes the timer and says so; the second finds nothing to cancel.
  EXPECT_TRUE(server.Clock().Cancel(dropped));
  EXPECT_FALSE(server.Clock().Cancel(dropped));

  server.Step(std::chrono::milliseconds(0));
  EXPECT_TRUE(fired.empty()) << "no time has passed, however long the step took";
  // One millisecond short of five seconds: the timer for 1000 ms runs and the one for 5000 ms does
  // not. The chained timer is set at 4999 with no delay, so it is due at once.
  now = std::chrono::milliseconds(4999);
  server.Step(std::chrono::milliseconds(0));
  EXPECT_EQ(fired, (std::vector<std::string>{"one", "chained"}));
  now = std::chrono::seconds(60);
  server.Step(std::chrono::milliseconds(0));
  EXPECT_EQ(fired, (std::vector<std::string>{"one", "chained", "five"}));
  // The cancelled timer is not left behind either.
  EXPECT_EQ(server.Clock().Pending(), 0u);
}

TEST(ServerStart, APortInUseOrAnUnwritableDataFolderIsAOneLineError) {
  testing_support::ScratchFolder folder;
  server::ServerOptions options;
  options.port = 0;
  options.data_folder = folder.Path() / "one";
  server::Server first(options);
  // The port the first server really got; another 0 would only have the system choose a free one.
  options.port = first.MasterPort();
  options.data_folder = folder.Path() / "two";
  // Caught by hand because the message is examined too, not just the type.
  try {
    server::Server second(options);
    FAIL() << "two servers on one port";
  } catch (const server::StartError& error) {
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
  }
  std::ofstream(folder.Path() / "a file") << "not a folder";
  // Back to a port of the system's choosing, so that only the data folder can make this start
  // fail.
  options.port = 0;
  options.data_folder = folder.Path() / "a file" / "data";
  EXPECT_THROW(server::Server third(options), server::StartError);
}

}  // namespace
