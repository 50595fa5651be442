// The entry flow played through the driver against the local server, as a
// player would: a fresh profile from the splash to home, quick play, a
// restart that signs in by itself, registration with its captcha, login and
// their refusals, the gift code, and the retry dialog when the server cannot
// be reached. Until the lobby is built, a bare scene stands in for it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "entry/coming_soon_release.h"
#include "framework/config/client_config.h"
#include "framework/config/server_config.h"
#include "framework/config/server_data_config.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "network/client/peer_listener.h"
#include "network/client/tarvic_client.h"
#include "network/client/tarvic_peer.h"
#include "server/server_process.h"
#include "support/test_profile.h"

namespace {

using framework::ClientConfig;
constexpr const char* kCaptcha = "K7RT4";

// A peer whose every connect fails, as when the server takes the connection
// but never finishes the key exchange.
class RefusedPeer : public Network::TarvicPeer {
 public:
  explicit RefusedPeer(Network::PeerListener* listener) : listener_(listener) {}
  bool Connect(std::string_view, const std::optional<std::string>&) override { return connecting_ = true; }
  void Disconnect() override {}
  void Service() override {
    if (!connecting_) return;
    connecting_ = false;
    listener_->OnStatusChanged(1023);
  }
  bool DispatchIncomingCommands() override { return false; }
  bool SendOutgoingCommands() override { return false; }
  void SendAcksOnly() override {}
  bool OpCustom(std::uint8_t, const wire::Table*, bool, std::uint8_t, bool) override { return false; }
  bool EstablishEncryption() override { return false; }
  bool IsEncryptionAvailable() const override { return false; }
  void SetDisconnectTimeout(int) override {}
  void SetPingInterval(int) override {}
  int RoundTripTime() const override { return 0; }
  std::int64_t ConnectionTime() const override { return 0; }
  std::int64_t LastSendTime() const override { return 0; }
  std::int32_t ServerTime() const override { return 0; }

 private:
  Network::PeerListener* listener_;
  bool connecting_ = false;
};

class EntryFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    StartServer({});
    ASSERT_TRUE(server_->Started());
    profile_ = testing_support::TestProfile();
    std::filesystem::remove_all(profile_);
    shots_ = std::string(QC_SHOTS) + "/entry_flow";
    std::filesystem::create_directories(shots_);
    Open();
  }
  void TearDown() override {
    engine::WallClock::Pin(std::nullopt);
    Close();
    Network::TarvicClient::SetPeerFactory(nullptr);
    Network::TarvicClient::Reset();
  }

  // A server of this test's own, with the fixed captcha and `extra` options.
  void StartServer(std::vector<std::string> extra) {
    server_.reset();
    port_ = server_testing::FreeLoopbackPort();
    extra.insert(extra.begin(), {"--captcha", kCaptcha});
    server_ = std::make_unique<server_testing::SpawnedServer>(
        port_, folder_.Path() / ("server" + std::to_string(port_)), folder_.Path() / "server.log", extra);
  }

  // The game as it starts: a new process but for the player's folder.
  void Open() {
    engine::HostOptions options;
    options.window = false;
    options.asset_root = QC_BUILT_ASSETS;
    options.profile = profile_.string();
    host_ = std::make_unique<engine::GameHost>(options);
    std::string error;
    ASSERT_TRUE(host_->Open(&error)) << error;
    app::SetUpGame();
    ASSERT_TRUE(app::UseServer(fmt::format("127.0.0.1:{}", port_)));
    auto& runtime = host_->GetRuntime();
    runtime.SetSceneFactory([](const std::string& name) {
      bool built = std::filesystem::exists(std::string(QC_BUILT_ASSETS) + "/scenes/Lobby.xml");
      if (name != "Lobby" || built) return engine::LayoutLoader::Global().LoadScene(name);
      auto stand_in = std::make_unique<engine::Scene>(name);
      stand_in->Root().AddChild("Screen").AddComponent<engine::Canvas>();
      return stand_in;
    });
    runtime.LoadSceneNow("Splash");
    host_->Frame(drive::kFrame);
    driver_ = std::make_unique<drive::Driver>(*host_);
    // The server is a process of its own, on the wall clock.
    driver_->SetRealTime(true);
  }
  void Close() {
    driver_.reset();
    host_.reset();
    ClientConfig::Close();
    Network::TarvicClient::Reset();
    framework::DataDispatcher::Instance().Clear();
    framework::ServerConfig::HOST_DEFAULT.clear();
    framework::ServerConfig::PORT_DEFAULT = 0;
    framework::ServerDataConfig::ClearConfigInfo();
  }
  void Restart() {
    Close();
    Open();
  }
  // What the lobby's logout leaves: the user name, no password, home.
  void BackHome() {
    ClientConfig::UserInfo::SetPASSWORD("");
    host_->GetRuntime().LoadScene("Home");
    Do("until-scene Home 10");
    Do("until #btnQuickPlay 5");
    Do("wait 0.5");
  }
  nlohmann::json Do(const std::string& line) {
    nlohmann::json answer = driver_->Answer(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  }
  void Shot(const std::string& name) { Do(fmt::format("shot {}/{}.png", shots_, name)); }
  void ToHome() {
    Do("until-scene Home 30");
    Do("until #btnQuickPlay 5");
    Do("wait 0.5");
  }

  testing_support::ScratchFolder folder_;
  std::uint16_t port_ = 0;
  std::unique_ptr<server_testing::SpawnedServer> server_;
  std::filesystem::path profile_;
  std::string shots_;
  std::unique_ptr<engine::GameHost> host_;
  std::unique_ptr<drive::Driver> driver_;
};

TEST_F(EntryFlow, QuickPlaySignsInAndARestartSignsInByItself) {
  ToHome();
  Do("tap #btnQuickPlay");
  Do("until-scene Lobby 30");
  std::string guest = ClientConfig::UserInfo::UNAME();
  EXPECT_EQ(guest.rfind("guest", 0), 0u) << guest;
  EXPECT_FALSE(ClientConfig::UserInfo::PASSWORD().empty());
  // A brand-new account: no nickname yet, the starting balances.
  EXPECT_TRUE(ClientConfig::UserInfo::DISPLAY_NAME().empty());
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), 0);
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 0);
  EXPECT_FALSE(ClientConfig::UserInfo::IS_LOGGED_IN());

  Restart();
  Do("until-scene Lobby 30");
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), guest);

  // The device keeps its guest, though the password was forgotten.
  BackHome();
  Do("tap #btnQuickPlay");
  Do("until-scene Lobby 30");
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), guest);
}

TEST_F(EntryFlow, RegisterLogInAndEveryRefusalSaysWhy) {
  ToHome();
  Do("tap #btnRegister");
  Do("wait 1.5");
  Shot("register");
  auto fill = [&](const std::string& name, const std::string& captcha) {
    for (const char* field : {"inputUsername", "inputPassword", "inputConfirmPassword", "inputCaptcha"})
      Do(fmt::format("clear #RectInputRegister/{}", field));
    Do("type #RectInputRegister/inputUsername " + name);
    Do("type #RectInputRegister/inputPassword wood-and-feather");
    Do("type #RectInputRegister/inputConfirmPassword wood-and-feather");
    Do("type #RectInputRegister/inputCaptcha " + captcha);
    Do("tap #RectInputRegister/btnSignUp");
  };
  // A wrong code is refused, and the same picture's code still counts after it.
  fill("Fox_Archer", "WRONG");
  Do("until \"The code does not match the picture.\" 5");
  Do("wait 1.2");
  fill("Fox_Archer", "k7rt4");
  Do("until-scene Lobby 30");
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), "fox_archer");

  BackHome();
  Do("tap #btnRegister");
  Do("wait 1.5");
  fill("FOX_ARCHER", kCaptcha);
  Do("until \"That user name is taken.\" 5");
  Shot("register-taken");
  Do("wait 1.2");
  fill("short", kCaptcha);
  Do("until \"A user name has 6 to 32 characters.\" 5");
  Do("wait 1.2");
  Do("tap #RectInputRegister/btnBack");
  Do("wait 1");

  // The name stays filled in; a wrong password stays on the panel.
  Do("clear #RectInputLogin/inputPassword");
  Do("type #RectInputLogin/inputPassword not-my-password");
  Do("tap #btnLogin");
  Do("until \"Wrong user name or password.\" 5");
  Shot("login-wrong");
  Do("clear #RectInputLogin/inputUsername");
  Do("type #RectInputLogin/inputUsername FOX_archer");
  Do("clear #RectInputLogin/inputPassword");
  Do("type #RectInputLogin/inputPassword wood-and-feather");
  Do("tap #btnLogin");
  Do("until-scene Lobby 30");
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), "fox_archer");
}

TEST_F(EntryFlow, AGiftCodeGivesItsRubyOnceAndLeavesTheCoins) {
  ToHome();
  Do("tap #btnQuickPlay");
  Do("until-scene Lobby 30");
  BackHome();
  Do("tap #_btnShowPopup");
  Do("wait 0.5");
  Do("tap #BtnOpenGiftCode");
  Do("wait 1.5");
  Do(fmt::format("type #InputGiftCode welcome100"));
  Do(fmt::format("type #InputCapcha {}", kCaptcha));
  Do("tap #BtnNapCode");
  Do("until #TxtPlayerMoney 1");
  Do("wait 0.5");
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 100);
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), 0);
  Shot("gift-code-redeemed");
  nlohmann::json look = Do("look");
  bool shown = false;
  for (const auto& widget : look["widgets"])
    if (widget["path"].get<std::string>().ends_with("TxtPlayerMoney")) shown = widget["text"] == "100";
  EXPECT_TRUE(shown) << look.dump();
  Do("type #InputGiftCode WELCOME100");
  Do(fmt::format("type #InputCapcha {}", kCaptcha));
  Do("tap #BtnNapCode");
  Do("until \"You have used that gift code already.\" 5");
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 100);
}

TEST_F(EntryFlow, AServerThatCannotBeReachedEndsInTheRetryDialog) {
  Close();
  Network::TarvicClient::SetPeerFactory(
      [](Network::PeerListener* listener) { return std::make_shared<RefusedPeer>(listener); });
  Open();
  Do("until \"Connection lost to the server, please try again later!\" 30");
  Shot("splash-retry");
  // With no other server to try, OK says so once more (and its OK would quit).
  Do("tap \"OK\"");
  Do("until \"Connection lost to the server, please try again later!\" 2");
}

TEST_F(EntryFlow, HomeOpensItsRetryDialogOnceWhenTheNetworkGaveUp) {
  ToHome();
  framework::DataDispatcher::Instance().AppendExtras("Home").PutExtra("NoServerConnection", true);
  host_->GetRuntime().LoadScene("Home");
  Do("until-scene Home 10");
  Do("until \"Connection lost to the server, please try again later!\" 5");
  Shot("home-retry");
  EXPECT_FALSE(framework::DataDispatcher::Instance().GetExtra<bool>("Home", "NoServerConnection", true));
  // OK tries again; a later visit to home, on a healthy connection, opens nothing.
  Do("tap \"OK\"");
  host_->GetRuntime().LoadScene("Home");
  Do("until-scene Home 10");
  Do("wait 1");
  EXPECT_FALSE(driver_->Answer("until \"Connection lost to the server, please try again later!\" 1")
                   .value("ok", true));
}

TEST_F(EntryFlow, BeforeTheReleaseHomeCountsDownAndOpensWhenItEnds) {
  Close();
  StartServer({"--release-in", "3600"});
  std::int64_t now = engine::WallClock::UtcMilliseconds();
  engine::WallClock::Pin(now);
  Open();
  ToHome();
  entry::ComingSoonRelease* release = entry::ComingSoonRelease::Instance();
  ASSERT_NE(release, nullptr);
  engine::Node& home = release->GetNode();
  EXPECT_FALSE(release->IsRelease());
  EXPECT_TRUE(home.FindDescendant("ObjComingSon")->ActiveInHierarchy());
  EXPECT_EQ(home.FindDescendant("RectInputLogin")->AnchoredPosition().y, 0);
  EXPECT_EQ(home.FindDescendant("RectInputRegister")->AnchoredPosition().y, -100);
  Shot("countdown");
  // The hour runs out while home is open: the released layout, without a restart.
  engine::WallClock::Pin(now + 3601 * 1000);
  Do("wait 1.5");
  EXPECT_TRUE(release->IsRelease());
  EXPECT_FALSE(home.FindDescendant("ObjComingSon")->ActiveInHierarchy());
  EXPECT_EQ(home.FindDescendant("RectInputLogin")->AnchoredPosition().y, 80);
  EXPECT_EQ(home.FindDescendant("RectInputRegister")->AnchoredPosition().y, 4);
}

}  // namespace
