/*
 * Follows a typed request from sending to its handlers, with a fake network in place of the
 * server. SendRequest hands the request and a listener to the current NetworkLink; the fake stores
 * both, and a test later answers by index, in whatever order it likes. Handlers and the dialog
 * hook write to one shared trace, so the tests can see which handler ran, for which request, and
 * whether the server's text came before it. SendClaim is tested on top of this: it changes the
 * screen first and takes the change back if the request fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/routine_scheduler.h"
#include "framework/core/send_claim.h"
#include "framework/core/typed_request.h"
#include "framework/core_fixture.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

using namespace framework;
using GameProtocol::UDT::UDT1_Language_Request;
using GameProtocol::UDT::UDT1_Language_Response;

namespace {

std::vector<std::string> trace;

// Keeps what was sent; the test answers it as the server would.
struct FakeNetwork : NetworkLink {
  // Holds a copy of the language and shares the listener, so an answer can be given long after the
  // send has returned.
  struct Sent {
    std::string language;
    std::shared_ptr<DataListener> listener;
  };
  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<DataListener> listener) override {
    // The id must be read before the listener is moved away in the next line. It is written into
    // the caller's request, which is how the handlers later see "with id".
    request.SenderId = listener->SenderId();
    // The cast holds only because this file sends no other request type, and Language must be set,
    // as Asking does.
    sent.push_back({*static_cast<UDT1_Language_Request&>(request).Language, std::move(listener)});
  }
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}
  void Answer(size_t index, wire::Table table) {
    // Invoke gives a routine that has to be started to do anything. Its work is done within Start,
    // so the tests can check the trace without running a frame. A wrong index throws from at().
    engine::RoutineScheduler::Current().Start(sent.at(index).listener->Invoke(116, std::move(table)));
  }
  std::vector<Sent> sent;
};

struct Screen : engine::Component {
  QC_COMPONENT(Screen)
  bool claimed = false;
};

using Handlers = AnswerHandlers<Screen, UDT1_Language_Request, UDT1_Language_Response>;

// Builds handlers that write one line each, such as "error shop vn 3 with id": outcome, owner's
// node, language asked, error code, and whether the request carried an id. The language comes from
// the request, not the answer, so it proves which request was matched.
Handlers Recording(ServerText policy = ServerText::OnError, std::string latest_only = {}) {
  auto record = [](const char* what) {
    return [what](Screen& screen, const UDT1_Language_Response& answer, const UDT1_Language_Request& asked) {
      trace.push_back(std::string(what) + " " + screen.GetNode().Name() + " " + *asked.Language + " " +
                      std::to_string(answer.ErrorCode) + (asked.SenderId != 0 ? " with id" : ""));
    };
  };
  return {.on_success = record("success"),
          .on_error = record("error"),
          .server_text = policy,
          .latest_only = std::move(latest_only)};
}

UDT1_Language_Request Asking(const char* language) {
  UDT1_Language_Request request;
  request.Language = language;
  return request;
}

// Key 3 carries the error code and key 4 the text. With a null text key 4 is left out altogether,
// which is a different case from an empty text.
wire::Table Reply(std::int16_t code, const char* text = nullptr) {
  wire::Table table{{3, code}};
  if (text) table.Set(4, text);
  return table;
}

class TypedRequest : public testing_support::CoreFixture {
 protected:
  TypedRequest() {
    trace.clear();
    NetworkLink::SetCurrent(&network);
    // Replaces the dialog, so that a shown server text becomes a "notice" line in the same trace
    // and its order against the handlers can be checked.
    FrameworkHooks::Current().show_dialog = [](const std::string& text, const std::function<void()>&) {
      trace.push_back("notice " + text);
    };
  }
  FakeNetwork network;
  Screen& screen = Make<Screen>("shop");
};

TEST_F(TypedRequest, AnAnswerReachesItsHandlerWithTheRequestItAnswers) {
  EXPECT_TRUE(SendRequest<UDT1_Language_Response>(screen, Asking("vn"), Recording()));
  EXPECT_TRUE(SendRequest<UDT1_Language_Response>(screen, Asking("en"), Recording()));
  // Answered in reverse order on purpose: each answer must find the request it belongs to, not the
  // oldest or the newest.
  network.Answer(1, Reply(0));
  network.Answer(0, Reply(3, "Try later"));
  EXPECT_EQ(trace, (std::vector<std::string>{"success shop en 0 with id", "notice Try later",
                                             "error shop vn 3 with id"}));
}

TEST_F(TypedRequest, TheServerTextPolicyChoosesWhenTheTextIsShown) {
  struct Case {
    ServerText policy;
    std::int16_t code;
    const char* text;
    bool shown;
  };
  const std::vector<Case> cases = {
      {ServerText::OnError, 1, "No", true},    {ServerText::OnError, 0, "Done", false},
      {ServerText::Always, 0, "Done", true},   {ServerText::Always, 2, "No", true},
      {ServerText::Never, 1, "No", false},     {ServerText::OnError, 1, "", false},
      {ServerText::Always, 0, nullptr, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    trace.clear();
    SendRequest<UDT1_Language_Response>(screen, Asking("en"), Recording(cases[i].policy));
    // Each case sends exactly once, so the case number is also the index of its request in the
    // fake network.
    network.Answer(i, Reply(cases[i].code, cases[i].text));
    ASSERT_FALSE(trace.empty()) << i;
    // rfind with position 0 tests whether the line starts with "notice". When a text is shown it
    // comes first, before the handler's line.
    EXPECT_EQ(trace.front().rfind("notice", 0) == 0, cases[i].shown) << i;
    EXPECT_EQ(trace.size(), cases[i].shown ? 2u : 1u) << i;  // the handler runs either way
  }
}

TEST_F(TypedRequest, AnAnswerIsDroppedOnceItsOwnerIsGoneOrANewerSendReplacedIt) {
  Screen& other = Make<Screen>("other");
  SendRequest<UDT1_Language_Response>(screen, Asking("first"), Recording(ServerText::OnError, "page"));
  // Replaces the send above, having the same key and the same owner. The next line uses the key
  // too but for another owner, so it replaces nothing, and the send without a key stays out of
  // this altogether.
  SendRequest<UDT1_Language_Response>(screen, Asking("second"), Recording(ServerText::OnError, "page"));
  SendRequest<UDT1_Language_Response>(other, Asking("other"), Recording(ServerText::OnError, "page"));
  SendRequest<UDT1_Language_Response>(screen, Asking("unkeyed"), Recording());
  network.Answer(0, Reply(0));
  network.Answer(2, Reply(0));
  // Index 1 is the newest "page" send of the screen and gets through, although the replaced one
  // was answered first.
  network.Answer(1, Reply(0));
  other.GetNode().DestroyNow();
  screen.GetNode().DestroyNow();
  // This request was never replaced; its answer is dropped because the owner is dead, and the text
  // "gone" must not be shown either.
  network.Answer(3, Reply(1, "gone"));
  EXPECT_EQ(trace,
            (std::vector<std::string>{"success other other 0 with id", "success shop second 0 with id"}));
  // The record of the newest sends must not grow with screens that have come and gone.
  EXPECT_EQ(LatestRequests::Count(), 0);
}

TEST_F(TypedRequest, AnAnswerThatDoesNotFitItsTypeIsAnErrorAndReachesNoHandler) {
  SendRequest<UDT1_Language_Response>(screen, Asking("en"), Recording());
  {
    testing_support::ExpectLoggedErrors error(1, "ErrorCode");
    // The error code arrives as text and cannot be read. That counts as a logged error, not as a
    // refusal, so even on_error stays silent.
    network.Answer(0, wire::Table{{3, "not a number"}});
  }
  EXPECT_TRUE(trace.empty());
}

TEST_F(TypedRequest, WithoutANetworkTheRequestIsDroppedAndAClaimPutBack) {
  NetworkLink::SetCurrent(nullptr);
  EXPECT_FALSE(SendRequest<UDT1_Language_Response>(screen, Asking("en"), Recording()));
  // No answer will ever come to settle this claim, so the screen must not be left showing it as
  // taken.
  EXPECT_FALSE(SendClaim<UDT1_Language_Response>(
      screen, Asking("en"), [](Screen& s) { s.claimed = true; }, [](Screen& s) { s.claimed = false; },
      Recording()));
  EXPECT_FALSE(screen.claimed);
}

TEST_F(TypedRequest, AClaimIsShownAtOnceAndPutBackOnlyWhenRefused) {
  auto apply = [](Screen& s) { s.claimed = true; };
  auto undo = [](Screen& s) {
    s.claimed = false;
    trace.push_back("undone");
  };
  SendClaim<UDT1_Language_Response>(screen, Asking("kept"), apply, undo, Recording());
  EXPECT_TRUE(screen.claimed);
  network.Answer(0, Reply(0));
  EXPECT_TRUE(screen.claimed);
  SendClaim<UDT1_Language_Response>(screen, Asking("refused"), apply, undo, Recording(ServerText::Never));
  // The undo runs before the error handler, which therefore already sees the screen as it was
  // before the claim.
  network.Answer(1, Reply(5));
  EXPECT_FALSE(screen.claimed);
  EXPECT_EQ(trace, (std::vector<std::string>{"success shop kept 0 with id", "undone",
                                             "error shop refused 5 with id"}));
}

}  // namespace
