// The social wrapper over a scripted back end, and the two desktop back ends.
#include "framework/platform/facebook_helper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/game_fixture.h"
#include "framework/platform/development_social_sdk.h"
#include "framework/platform/unavailable_social_sdk.h"
#include "support/expect_log.h"

namespace {

using namespace Vantor::Utilities::Facebook;
using Friends = std::optional<std::vector<FacebookHelper::FacebookInvitableFriend>>;

// Answers graph queries with the reply the test sets, and records what it is asked.
class ScriptedSdk : public UnavailableSocialSdk {
 public:
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const DialogResult&)> on_done) override {
    asked = permissions;
    // The result is handed over before the call returns, and without a null check. The later
    // LoginFB(std::nullopt, nullptr) therefore passes only if the helper supplies a callable of
    // its own: an empty std::function would throw std::bad_function_call here.
    on_done({"", true, "cancelled"});
  }
  void API(const std::string& query, HttpMethod, std::function<void(const GraphResult&)> on_done) override {
    queries.push_back(query);
    // Answering inside the call lets a test read the outcome on its next line, with no Step and no
    // queue to drain.
    on_done(reply);
  }
  // The completion callback is dropped, so the tests see what an invitation asks for and never how
  // it ends.
  void Request(const AppRequest& request, std::function<void(const DialogResult&)>) override {
    requests.push_back(request);
  }
  void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    events.emplace_back(name, parameters);
  }
  // Holds the error text first and the raw JSON second. Set it before the helper is called,
  // because API sends whatever is here at that moment.
  GraphResult reply;
  std::vector<std::string> asked, queries;
  std::vector<AppRequest> requests;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

class FacebookHelperTest : public testing_support::GameFixture {
 protected:
  FacebookHelperTest() {
    auto owned = std::make_unique<ScriptedSdk>();
    // The raw pointer has to be taken before the move, which leaves owned empty. It does not own
    // the back end and must not be used after the destructor replaces it.
    sdk_ = owned.get();
    SocialSdk::SetCurrent(std::move(owned));
  }
  // The current back end is shared state that outlives a test, so it is taken out again here. This
  // body runs before the base fixture is torn down.
  ~FacebookHelperTest() override { SocialSdk::SetCurrent(nullptr); }

  // Returns nullopt when the callback never ran. Comparing the result with false therefore fails
  // both for a granted permission and for a missing answer.
  std::optional<bool> Permission(const std::string& reply) {
    sdk_->reply = {"", reply};
    std::optional<bool> granted;
    FacebookHelper::Instance().CheckFriendPermission([&](bool value) { granted = value; });
    return granted;
  }
  // Three layers of answer: the outer optional says whether the callback ran at all, the bool is
  // the success flag it received, and the inner optional is the list. A refused query gives
  // (false, no list), while a callback that stays silent gives nullopt.
  std::optional<std::pair<bool, Friends>> FriendList(GraphResult reply) {
    sdk_->reply = std::move(reply);
    std::optional<std::pair<bool, Friends>> answer;
    FacebookHelper::Instance().LoadFBFriends([&](bool ok, const Friends& list) { answer.emplace(ok, list); });
    return answer;
  }

  ScriptedSdk* sdk_;
};

// The entries are searched by name and the first public_profile one decides. In the first case the
// email entry is passed over and the second entry grants; in the last case a declined entry stands
// before a granted one, so the answer is false.
TEST_F(FacebookHelperTest, ThePermissionCheckReadsTheFirstBasicProfileEntry) {
  struct Case {
    std::string reply;
    bool granted;
  };
  for (
      const Case& c : std::vector<Case>{
          {R"({"data":[{"permission":"email","status":"granted"},{"permission":"public_profile","status":"granted"}]})",
           true},
          {R"({"data":[{"permission":"public_profile","status":"declined"}]})", false},
          {R"({"data":[{"permission":"email","status":"granted"}]})", false},
          {R"({"data":[{"permission":"public_profile","status":"declined"},{"permission":"public_profile","status":"granted"}]})",
           false},
      })
    EXPECT_EQ(Permission(c.reply), c.granted) << c.reply;
  EXPECT_EQ(sdk_->queries.back(), "/me/permissions");

  // A failed query must still answer, and with false. The optional starts empty, so a callback
  // that was never called would not pass.
  sdk_->reply = {"network down", ""};
  std::optional<bool> failed;
  FacebookHelper::Instance().CheckFriendPermission([&](bool value) { failed = value; });
  EXPECT_EQ(failed, false);

  // The expectation has to be in place before the call that logs. Text that does not parse is
  // reported once and then counts as not granted.
  testing_support::ExpectLoggedErrors malformed(1, "not a list");
  EXPECT_EQ(Permission("{ not json"), false);
}

TEST_F(FacebookHelperTest, FriendListsReportRecordsAndStaySilentOnAnEmptyReply) {
  // The second record has no picture, and it must still be listed rather than dropped or end the
  // whole parse.
  auto answer =
      FriendList({"", R"({"data":[{"id":"7","name":"Ana","picture":{"data":{"url":"https://x/7.png"}}},
                                            {"id":"9","name":"Bo"}]})"});
  // Checks all three layers, since the lines below dereference each of them and ASSERT stops the
  // test before they do.
  ASSERT_TRUE(answer && answer->first && answer->second);
  ASSERT_EQ(answer->second->size(), 2u);
  EXPECT_EQ((*answer->second)[0].FacebookName, "Ana");
  EXPECT_EQ((*answer->second)[0].PictureLink, "https://x/7.png");
  EXPECT_EQ((*answer->second)[1].Id, "9");
  EXPECT_EQ(sdk_->queries.back(), "/me/friends?limit=5000");

  // An empty list is reported like a refusal: the flag is false and there is no list, not an empty
  // one. A reply with neither error nor text is the third case, where the callback is not called.
  EXPECT_EQ(FriendList({"", R"({"data":[]})"}), std::make_pair(false, Friends()));
  EXPECT_EQ(FriendList({"denied", ""}), std::make_pair(false, Friends()));
  EXPECT_EQ(FriendList({"", ""}), std::nullopt);

  // The invitable list follows the same rule for an empty result and differs in the path it asks
  // for.
  std::optional<bool> invitable;
  sdk_->reply = {"", R"({"data":[]})"};
  FacebookHelper::Instance().LoadInvitableFriends([&](bool ok, const Friends&) { invitable = ok; });
  EXPECT_EQ(invitable, false);
  EXPECT_EQ(sdk_->queries.back(), "/me/invitable_friends?limit=5000");
}

TEST_F(FacebookHelperTest, SignInInvitationsAndEventsCarryTheirFixedTexts) {
  FacebookHelper& helper = FacebookHelper::Instance();
  EXPECT_EQ(&FacebookHelper::Instance(), &helper);
  std::optional<DialogResult> login;
  helper.LoginFB([&](const DialogResult& result) { login = result; });
  // Without a list the helper asks for two permissions; a list argument of nullopt selects a
  // longer default that adds user_friends. The two overloads do not share one default.
  EXPECT_EQ(sdk_->asked, (std::vector<std::string>{"email", "public_profile"}));
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->Cancelled);  // the back end's result, unchanged
  helper.LoginFB(std::nullopt, nullptr);
  EXPECT_EQ(sdk_->asked, (std::vector<std::string>{"email", "public_profile", "user_friends"}));

  helper.InviteFBFriend(std::nullopt, nullptr);
  helper.InviteFBFriend("Join me", {"7", "9"}, nullptr);
  ASSERT_EQ(sdk_->requests.size(), 2u);
  EXPECT_EQ(sdk_->requests[0].message, "Come play this great game!");
  // The title is present but empty, which differs from an absent one. The data field of the second
  // request is the opposite case and stays nullopt.
  EXPECT_EQ(sdk_->requests[0].title, std::optional<std::string>(""));
  EXPECT_EQ(sdk_->requests[1].to, (std::vector<std::string>{"7", "9"}));
  EXPECT_EQ(sdk_->requests[1].data, std::nullopt);

  helper.LogPurchasedEvent("skin", "costume", 2.5f);
  helper.LogCompleteTutorialEvent(1);
  ASSERT_EQ(sdk_->events.size(), 2u);
  EXPECT_EQ(sdk_->events[0].first, "fb_mobile_purchase");
  // Event parameters travel as text: 2.5f becomes "2.5" under fb_currency, and the 1 of the
  // tutorial event becomes "1".
  EXPECT_EQ(sdk_->events[0].second.at("fb_currency"), "2.5");
  EXPECT_EQ(sdk_->events[1].second.at("fb_success"), "1");

  // The scripted back end inherits its token from the unavailable one, which has none, and the
  // helper turns that absence into an exception instead of an empty string.
  EXPECT_THROW(helper.GetAccessToken(), std::logic_error);  // nobody signed in
}

TEST_F(FacebookHelperTest, TheWrapperSitsUnderItsHolderAndReportsActivationOnResume) {
  // The holder is added before Instance is called, so that the wrapper finds it and its node can
  // sit beneath it.
  engine::Node& holder = AddNode("FacebookHelper");
  FacebookHelper& helper = FacebookHelper::Instance();
  EXPECT_EQ(helper.GetNode().Parent(), &holder);
  // Counts whole lines equal to the text, reading the log afresh at each call, so the same lambda
  // gives the running total before and after a pause.
  auto activations = [] {
    return std::count(testing_support::LoggedLines().begin(), testing_support::LoggedLines().end(),
                      "SocialSdk - app activated");
  };
  Step();  // the back end's start-up answer
  EXPECT_EQ(activations(), 1);
  // Pausing must add nothing; the count goes from 1 to 2 when the pause is lifted.
  runtime_.Pause(true);
  EXPECT_EQ(activations(), 1);
  runtime_.Pause(false);
  EXPECT_EQ(activations(), 2);
}

// A plain TEST has no fixture to step frames, so the main-thread queue is drained by hand before
// any answer is read.
TEST(SocialBackEnds, TheUnavailableOneNeverSucceedsAndTheDevelopmentOneIsCanned) {
  UnavailableSocialSdk unavailable;
  std::optional<DialogResult> login;
  unavailable.LogInWithReadPermissions({"email"}, [&](const DialogResult& result) { login = result; });
  engine::MainThreadQueue::Drain();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->Error, "not available");
  EXPECT_EQ(unavailable.AccessToken(), std::nullopt);

  DevelopmentSocialSdk development;
  std::optional<GraphResult> before, after;
  development.API("/me", HttpMethod::GET, [&](const GraphResult& result) { before = result; });
  // A null callback is accepted here. The sign-in stands between two equal queries, and the first
  // must still report an error although all the answers are read after a single drain.
  development.LogInWithReadPermissions({"email"}, nullptr);
  development.API("/me", HttpMethod::GET, [&](const GraphResult& result) { after = result; });
  std::optional<DialogResult> share;
  development.Share({}, [&](const DialogResult& result) { share = result; });
  engine::MainThreadQueue::Drain();
  EXPECT_FALSE(before->Error.empty());
  EXPECT_NE(after->RawResult.find(DevelopmentSocialSdk::kUserId), std::string::npos);
  EXPECT_EQ(development.AccessToken(), std::optional<std::string>(DevelopmentSocialSdk::kToken));
  // Sharing does complete, but with a fixed error, so a caller cannot take the canned back end for
  // one that really posted something.
  EXPECT_EQ(share->Error, DevelopmentSocialSdk::kNotSent);
}

}  // namespace
