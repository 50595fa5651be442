// Remote pictures over a web server on loopback, built-in avatars and rank icons.
#include "framework/platform/image_utilities.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/services/http_get.h"
#include "engine/services/preferences.h"
#include "engine/ui/raw_image.h"
#include "framework/config/user_info.h"
#include "framework/data/config_loader.h"
#include "framework/game_fixture.h"
#include "framework/platform/api_caller.h"
#include "support/expect_log.h"

namespace {

using namespace std::chrono_literals;
using Vantor::Utilities::ImageUtilities;

class ImageUtilitiesTest : public testing_support::GameFixture {
 protected:
  ImageUtilitiesTest() {
    // A real picture: a frame of the off-screen renderer, as PNG.
    renderer_.Clear(engine::Color::Hex(0xFFC53D));
    renderer_.SavePng((folder_ / "frame.png").string());
    picture_ = testing_support::ScratchFolder::Read(folder_ / "frame.png");
    // The path pointer is captured by value: the loop variable is gone when a request arrives,
    // while the string literal it points to stays.
    for (const char* path : {"/avatar.png", "/junk", "/missing", "/text"})
      server_.Get(path, [this, path](const httplib::Request&, httplib::Response& response) {
        {
          // Handlers run on the server's threads while the test reads the counts through Hits, so
          // both sides take this lock.
          std::lock_guard lock(hits_lock_);
          ++hits_[path];
        }
        // The two bad paths fail at different stages. /missing answers with an error status,
        // whereas /junk succeeds as a request and claims to be a PNG, so it can be found out only
        // when its bytes are decoded.
        if (std::string_view(path) == "/missing") response.status = 404;
        if (std::string_view(path) == "/avatar.png") response.set_content(picture_, "image/png");
        if (std::string_view(path) == "/junk") response.set_content("not a picture", "image/png");
        if (std::string_view(path) == "/text") response.set_content("Xin chào", "text/plain");
      });
    // Each connection serves one request and is then closed, so no idle connection holds up the
    // stop in the destructor.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, so test runs side by side do not collide. Binding here, before
    // the thread starts, means port_ is known before any address is built.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server listens would be lost, and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);

    folder_.Write("avatars/mei.png", picture_);
    folder_.Write("ranks/challenger.png", picture_);
    // Keys are the numbers that the game uses, and values are picture paths without their
    // extension. Avatar 3 and rank tier 5 are the only entries, so any other number stands for a
    // missing picture. The files are written before the ConfigLoader is added.
    folder_.Write("data/item_config.json",
                  R"({ "Avatar": { "3": "avatars/mei" }, "Rank": { "5": "ranks/challenger" } })");
    folder_.Write("data/enemy_config.json", "{}");
    folder_.Write("data/characters.json", "{}");
    AddNode("Tables").AddComponent<Ravok::Controller::ConfigLoader>();
  }
  // The order matters: listen_after_bind returns only once the server is stopped, so a join before
  // the stop would not end. Without the join, destroying the running std::thread would terminate
  // the program.
  ~ImageUtilitiesTest() override {
    ImageUtilities::Reset();
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
  engine::Handle<engine::Image> Display() { return &AddNode("Avatar").AddComponent<engine::Image>(); }
  // Frames of 0.05 s until `done` holds or two seconds of real time pass.
  template <typename Condition>
  bool RunUntil(Condition done) {
    for (auto deadline = std::chrono::steady_clock::now() + 2s;
         std::chrono::steady_clock::now() < deadline;) {
      // Each round advances game time by 0.05 s, and the short sleep then gives the download real
      // time to move on. The condition is tested after the step, and running out of time gives
      // false.
      Step(0.05);
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
  // Moves game time alone: 4 frames are 0.2 s for the routines, with no real waiting.
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(0.05);
  }

  engine::Renderer renderer_{nullptr, 8, 8, false};
  std::string picture_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  int Hits(const std::string& path) {
    std::lock_guard lock(hits_lock_);
    return hits_[path];
  }
  // The lock and the map are declared after the server and its thread, so they are destroyed
  // first. The join in the destructor body is what keeps a handler from using them after that.
  std::mutex hits_lock_;
  std::map<std::string, int> hits_;  // requests by path, counted on the server's thread
};

TEST_F(ImageUtilitiesTest, OneDownloadFillsBothDisplayFormsAndEveryLaterOne) {
  auto sprite = Display();
  engine::Handle<engine::RawImage> raw = &AddNode("Banner").AddComponent<engine::RawImage>();
  int first = 0, second = 0;
  ImageUtilities::LoadImage(sprite, Url("/avatar.png"), [&] { ++first; });
  // Asked for while the first download is still under way, so this display has to join that wait
  // instead of sending a second request.
  ImageUtilities::LoadImage(raw, Url("/avatar.png"), [&] { ++second; });
  ASSERT_TRUE(RunUntil([&] { return second == 1; }));
  EXPECT_EQ(first, 1);
  // The address itself serves as the sprite's name, and the renderer's cache holds the picture
  // under it.
  EXPECT_EQ(sprite->SpriteName(), Url("/avatar.png"));
  EXPECT_EQ(raw->SpriteName(), Url("/avatar.png"));
  EXPECT_NE(renderer_.Sprites().Get(Url("/avatar.png")), nullptr);

  // A display whose node went away while it waited is simply skipped.
  auto gone = Display();
  auto late = Display();
  int later = 0;
  ImageUtilities::LoadImage(gone, Url("/avatar.png"));
  gone->GetNode().DestroyNow();
  ImageUtilities::LoadImage(late, Url("/avatar.png"), [&] { ++later; });
  EXPECT_EQ(late->SpriteName(), Url("/avatar.png"));  // already here: filled at once
  RunFrames(1);
  EXPECT_EQ(later, 0);  // a poll after the fill
  RunFrames(3);
  EXPECT_EQ(later, 1);
  // Four loads of the same address, one of them for a display that was destroyed, make one request
  // in all.
  EXPECT_EQ(Hits("/avatar.png"), 1);
}

// The three addresses fail by status, by content and by scheme. A success callback must not run
// for any of them, whether it was registered before the failure or after it.
TEST_F(ImageUtilitiesTest, AFailedDownloadEndsEveryWaiterWithoutASecondTry) {
  for (const std::string& url : {Url("/missing"), Url("/junk"), std::string("file:///etc/passwd")}) {
    auto before = Display();
    int called = 0;
    ImageUtilities::LoadImage(before, url, [&] { ++called; });
    // The result is not checked: since no callback will come, the loop merely waits for the
    // downloader to fall idle. The frames after it let the waiting routine notice the failure.
    RunUntil([&] { return !engine::HttpGet::Active(); });
    RunFrames(4);
    auto after = Display();
    // Asks again after the failure is known. The hit counts below stay at 1, so the failed address
    // is remembered and not fetched again.
    ImageUtilities::LoadImage(after, url, [&] { ++called; });
    RunFrames(4);
    EXPECT_EQ(called, 0) << url;
    EXPECT_EQ(before->SpriteName(), "") << url;
    EXPECT_EQ(after->SpriteName(), "") << url;
  }
  EXPECT_EQ(Hits("/missing"), 1);
  EXPECT_EQ(Hits("/junk"), 1);
  EXPECT_EQ(engine::RoutineScheduler::Current().Count(), 0u);  // no waiter polls on
  size_t logged = 0;
  for (const auto& line : testing_support::LoggedLines())
    logged += line.find("Download image error: URL:") != std::string::npos;
  // One line for each address. The second load of an address must not log again, which would make
  // it 6.
  EXPECT_EQ(logged, 3u);
}

TEST_F(ImageUtilitiesTest, NumbersAreBuiltInAvatarsAndRanksShowTheirTiersIcon) {
  struct Case {
    std::string text;
    std::string picture;
  };
  // Blanks and a plus sign are accepted, so " +3 " is avatar 3. Numbers without a table entry give
  // an empty picture.
  for (const Case& c : std::vector<Case>{
           {"3", "avatars/mei"}, {" +3 ", "avatars/mei"}, {"12", ""}, {"300", ""}, {"-1", ""}}) {
    auto display = Display();
    // A name is set first, so that an empty name afterwards proves the display was cleared and not
    // just left alone.
    display->SetSprite("ui/placeholder");
    int called = 0;
    ImageUtilities::LoadAvatar(display, c.text, [&] { ++called; });
    EXPECT_EQ(display->SpriteName(), c.picture) << c.text;
    // For a number the callback runs inside the call, picture or not; no frame is stepped here.
    // Loads by address call back from a later poll instead.
    EXPECT_EQ(called, 1) << c.text;
  }
  EXPECT_FALSE(ImageUtilities::Requested("12"));

  auto rank = Display();
  ImageUtilities::LoadRankIcon(rank, 17);
  EXPECT_EQ(rank->SpriteName(), "ranks/challenger");
  // Rank 17 belongs to tier 5 and has an icon; 18 falls outside that tier. The same display is
  // used again to show that the earlier icon does not remain.
  ImageUtilities::LoadRankIcon(rank, 18);
  EXPECT_EQ(rank->SpriteName(), "");

  int called = 0;
  // An empty address is ignored without a callback for an Image, while the RawImage form throws.
  ImageUtilities::LoadImage(Display(), "", [&] { ++called; });
  RunFrames(3);
  EXPECT_EQ(called, 0);
  engine::Handle<engine::RawImage> raw = &AddNode("Banner").AddComponent<engine::RawImage>();
  EXPECT_THROW(ImageUtilities::LoadImage(raw, ""), std::invalid_argument);
}

TEST_F(ImageUtilitiesTest, TheProfilePictureAddressNeedsAGraphHost) {
  EXPECT_EQ(ImageUtilities::GetFacebookAvatarUrl(), "");
  ImageUtilities::SocialGraphHost = "https://graph.social.example";
  framework::ClientConfig::UserInfo::SetFACEBOOK_ID("1234");
  // The configuration's id, not a stale stored one.
  engine::Preferences::Player().SetText("facebook_id", "999");
  EXPECT_EQ(ImageUtilities::GetFacebookAvatarUrl(),
            "https://graph.social.example/1234/picture?width=200&height=200");
  // Both settings are static and would reach later tests. The checks above use EXPECT, which does
  // not leave the test on a failure, so these lines still run.
  ImageUtilities::SocialGraphHost.clear();
  framework::ClientConfig::UserInfo::SetFACEBOOK_ID("");
}

TEST_F(ImageUtilitiesTest, TheCallerHandsTheReplyOrTheErrorToItsCallbacks) {
  std::optional<std::string> text, error;
  // Each request passes nullptr for the callback that should not be needed. The expected text has
  // a letter outside ASCII, so the UTF-8 bytes must arrive unchanged.
  Utilities::APICaller::GetData(
      Url("/text"), [&](const std::string& reply) { text = reply; }, nullptr);
  Utilities::APICaller::GetData(Url("/missing"), nullptr, [&](const std::string& why) { error = why; });
  ASSERT_TRUE(RunUntil([&] { return text && error; }));
  EXPECT_EQ(*text, "Xin chào");
  EXPECT_NE(error->find("404"), std::string::npos);
  // Finished requests leave the count whether they succeeded or failed.
  EXPECT_EQ(Utilities::APICaller::Pending(), 0);
}

}  // namespace
