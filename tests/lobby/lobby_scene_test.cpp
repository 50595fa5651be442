// The lobby scene against a server of its own: it signs in with the stored
// credentials and resumes, survives the loss of its server with one set of
// banners, draws other players' chat as typed, opens the pre-match room when
// its room is full, pays the online gift once, and follows what the mailbox
// read.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/services/device.h"
#include "engine/services/localisation.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/server_config.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/event_banner_lobby.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/lobby_panel/ui_lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "lobby/matching/matching_player_view.h"
#include "lobby/popups/event_task_row.h"
#include "lobby/popups/mail_item_view.h"
#include "lobby/popups/popup_event_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/popups/popup_mail_script.h"
#include "lobby/room/in_room_panel_view.h"
#include "lobby/room/item_player.h"
#include "network/client/network.h"
#include "network/client/tarvic_client.h"
#include "new_account.h"
#include "progression/popup/popup_change_avatar_script.h"
#include "progression/popup/popup_change_name_script.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "server/server_client.h"
#include "server/server_process.h"
#include "support/test_profile.h"

namespace {

using server_testing::FreeLoopbackPort;
using server_testing::SpawnedServer;
using Clock = std::chrono::steady_clock;

// Runs the real lobby against a server process of its own. SetUp starts the server, opens a host
// without a window, makes an account and loads the scene; a test then advances frames with Until()
// until the screen shows what it waits for. Nothing moves between two calls that run frames.
class LobbyScene : public ::testing::Test {
 protected:
  void SetUp() override {
    StartServer();
    // The old profile is removed before the host opens it, so no credentials or preferences from
    // an earlier test are read.
    std::filesystem::remove_all(testing_support::TestProfile());
    engine::HostOptions options;
    options.window = false;
    options.width = 1280;
    options.height = 720;
    options.asset_root = QC_BUILT_ASSETS;
    options.profile = testing_support::TestProfile();
    host_ = std::make_unique<engine::GameHost>(options);
    std::string error;
    ASSERT_TRUE(host_->Open(&error)) << error;
    // The game's setup is done once per process, while the host is made anew for each test.
    static bool set_up = false;
    if (!set_up) {
      app::SetUpGame();
      set_up = true;
    }
    ASSERT_TRUE(app::UseServer(Address()));
    // Each test's lobby finds no connection and makes its own to its server.
    Network::TarvicClient::Reset();
    framework::ServerConfig::HOST_DEFAULT.clear();
    // Returns an empty string on success and otherwise what went wrong, which the failed assertion
    // prints. It has to come before the scene, because the lobby signs in with the credentials
    // stored here.
    ASSERT_EQ(drive::MakeNewAccount(Address(), Nickname()), "");
    host_->GetRuntime().LoadSceneNow("Lobby");
  }
  void TearDown() override {
    // The scene goes first, while the client it uses still exists. The server is still there too,
    // as it lasts until the members are destroyed.
    host_.reset();
    Network::TarvicClient::Reset();
  }

  // SetUp reads this after construction, so an override in a derived fixture takes effect.
  virtual std::string Nickname() const { return "Tester 12"; }
  void StartServer() {
    // A restart uses the same port and data folder, so the client finds the server again and its
    // account still exists. The new process is started before the old object is destroyed, so a
    // test has to kill the running one first. The one-second reward time keeps the gift test
    // short, and the fixed captcha lets tests register further players.
    server_ = std::make_unique<SpawnedServer>(
        port_, folder_.Path() / "data", folder_.Path() / "errors",
        std::vector<std::string>{"--online-reward-seconds", "1", "--captcha", "K7RT4"});
  }
  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }

  // Runs frames until `done`, for at most `limit` of real time.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The limit is real time, while each frame advances the game by 1/60 s however long it took.
    // The frame runs before the check, so `done` sees its result. The short sleep leaves the
    // server process time to work. With a condition that stays false this serves as a plain wait.
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      host_->Frame(1.0 / 60);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Searches the active scene by name and gives null when there is no such node, which Component()
  // passes on.
  engine::Node* Find(const std::string& name) {
    return host_->GetRuntime().ActiveScene()->Root().FindDescendant(name);
  }
  template <typename T>
  T* Component(const std::string& name) {
    engine::Node* node = Find(name);
    return node ? node->GetComponent<T>() : nullptr;
  }
  std::vector<engine::Node*> Banners() {
    auto* strip = Component<EventBannerLobby>("_eventBannerLobby");
    return strip ? strip->Banners() : std::vector<engine::Node*>{};
  }
  // The texts of the world chat's lines on show.
  std::vector<std::string> ChatLines() {
    // Takes the active nodes whose name begins with "chat_"; rfind at position 0 is a test of the
    // prefix. Text() keeps the markup that ShownText() would have worked in.
    std::vector<std::string> lines;
    engine::Node* feed = Find("_scrollChatWorld");
    if (!feed) return lines;
    for (engine::Node* node : feed->Descendants())
      if (node->ActiveInHierarchy() && node->Name().rfind("chat_", 0) == 0)
        lines.push_back(node->GetComponent<engine::Label>()->Text());
    return lines;
  }

  // Declared before the server, and so destroyed after it: the process writes its data into this
  // folder.
  testing_support::ScratchFolder folder_;
  // Chosen once and kept, because a restarted server must listen where the client looks for it.
  std::uint16_t port_ = FreeLoopbackPort();
  std::unique_ptr<SpawnedServer> server_;
  std::unique_ptr<engine::GameHost> host_;
};

// Kills the server under a running lobby and starts it again. The lobby has to show the overlay,
// reconnect by itself and rebuild its banners without doubling them.
TEST_F(LobbyScene, ALostServerEndsInTheOverlayAndARecoveryWithOneSetOfBanners) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; })) << "the resume binds the server's banners";
  // The handle becomes empty when its node is destroyed. That tells the new banners from the old,
  // as a count of three is just as true before the loss.
  engine::Handle<engine::Node> first(Banners().front());
  auto* dialogs = framework::DialogExViewScript::Instance();
  ASSERT_NE(dialogs, nullptr);

  // This signal ends the process at once, so the client gets no farewell and must notice the loss
  // itself.
  server_->Kill(SIGKILL);
  EXPECT_TRUE(Until([&] { return dialogs->IsLoadingShown(); }, std::chrono::seconds(15)))
      << "the lost connection shows the overlay";
  StartServer();
  // All three must hold in the same frame: the old banner gone, three new ones bound and the
  // overlay closed.
  ASSERT_TRUE(Until([&] { return !first && Banners().size() == 3 && !dialogs->IsLoadingShown(); },
                    std::chrono::seconds(20)))
      << "after the reconnection the handshake, the login and the resume run again";
  EXPECT_EQ(Banners().size(), 3U) << "the strip is emptied before the banners are bound again";
}

TEST_F(LobbyScene, BadgesLightUpAndBannersOpenTheShopOrTheirLink) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  // Looks the button up on each call and treats a missing button or dot as unlit, so it can be
  // polled while the lobby is still building.
  auto lit = [&](const char* button) {
    engine::Node* dot = Find(button) ? Find(button)->Find("dot") : nullptr;
    return dot && dot->ActiveSelf();
  };
  EXPECT_TRUE(Until([&] { return lit("header_1") && lit("header_6"); }))
      << "a new player's mail and event task light the mail and events buttons";
  EXPECT_FALSE(lit("header_7")) << "no quest is waiting";

  // Claiming the one task that is ready puts the events badge out.
  lobby::PopupFeatureManager::Instance()->ShowPopup_Event(true,
                                                          lobby::PopupFeatureManager::EPopupPriority::NORMAL);
  lobby::PopupEventView* events = nullptr;
  // The popup appears first and its rows follow with the server's reply, so both are awaited
  // before the click.
  ASSERT_TRUE(Until([&] {
    auto found = host_->GetRuntime().FindAll<lobby::PopupEventView>();
    events = found.empty() ? nullptr : found.front();
    return events && !events->Rows().empty();
  }));
  events->Rows()[0]->ClaimButton().Click();
  EXPECT_TRUE(Until([&] { return !lit("header_6"); })) << "the claim's counters reach the badge";
  events->ShowPopup(false);

  std::vector<std::string> opened;
  // Replaces the system's opener, so the link is recorded and no browser starts. The lambda refers
  // to the local list, which is why it is taken out again right after the click.
  engine::Device::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Banners()[1]->GetComponent<engine::Button>()->Click();
  engine::Device::SetUrlOpener({});
  ASSERT_EQ(opened.size(), 1U) << "a banner of type 1 opens its link";
  // The port is left out of the comparison, since it differs from run to run.
  EXPECT_EQ(opened[0].rfind("http://127.0.0.1:", 0), 0U) << opened[0];
  EXPECT_TRUE(opened[0].ends_with("/news")) << opened[0];

  // No shop yet, and the local server switches it off: the banner of type 0
  // and the registry's shop shortcut both say so.
  drive::Driver driver(*host_);
  for (const std::function<void()>& open :
       {std::function<void()>([&] { Banners()[0]->GetComponent<engine::Button>()->Click(); }),
        std::function<void()>([] { lobby::PopupFeatureManager::Instance()->FeatureShop_Show(); })}) {
    open();
    EXPECT_TRUE(driver.Answer("until \"Coming Soon !\" 2").value("ok", false));
    // Closes the dialog, so that the second pass can't find the first pass's text still on screen.
    driver.Answer("tap \"OK\"");
  }
}

// A second client registers, signs in, takes a name full of markup and writes a coloured line.
// Each request waits for its reply, as each step builds on the one before.
TEST_F(LobbyScene, OtherPlayersChatIsDrawnAsTheyTypedIt) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  server_testing::ServerClient other(nullptr);
  ASSERT_TRUE(other.ConnectSealed(Address()));
  GameProtocol::ATH::ATH1_Request made;
  made.Username = "markupfan";
  made.Password = "secret-markup";
  made.Captcha = "K7RT4";
  ASSERT_TRUE(other.Ask(214, GameProtocol::ATH::ATH6_Request().ToDictionary()));
  ASSERT_TRUE(other.Ask(made.OpCode, made.ToDictionary()));
  GameProtocol::ATH::ATH0_Request login;
  login.Username = made.Username;
  login.Password = made.Password;
  ASSERT_TRUE(other.Ask(login.OpCode, login.ToDictionary()));
  GameProtocol::ATH::ATH8_ChangeProfile_Request name;
  name.NickName = "<b>Sly</b>";
  ASSERT_TRUE(other.Ask(name.OpCode, name.ToDictionary()));
  GameProtocol::MSG::MSG0_Request line;
  line.Message = "<color=#FF0000>red</color>";
  ASSERT_TRUE(other.Ask(line.OpCode, line.ToDictionary()));

  ASSERT_TRUE(Until([&] { return !ChatLines().empty(); }));
  // The feed keeps its own colour for the name; the player's text is no markup.
  EXPECT_EQ(ChatLines().back(), "<color=#00ECEC>" + engine::Label::Escape("<b>Sly</b>") +
                                    "</color> : " + engine::Label::Escape("<color=#FF0000>red</color>"));
}

// Asks for a room of four and lets computer players fill it, then checks the screen that the
// server's push opens.
TEST_F(LobbyScene, AFullRoomOpensThePreMatchRoomWithItsPlayersAndHeroes) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  lobby::LobbyView::Instance()->Request_CreateOrJoinRoom_Matching(4, 0, 0);
  auto* room = Component<lobby::InRoomPanelView>("InRoomPanel");
  ASSERT_NE(room, nullptr) << "the lobby carries the room's screen";
  // Computer players take the empty seats after 5 s, and the full room's push opens it.
  ASSERT_TRUE(Until([&] { return room->GetNode().ActiveInHierarchy(); }, std::chrono::seconds(20)));
  // Inactive rows are left out, so that unused ones don't count toward the four.
  auto shown = [&] {
    std::vector<lobby::ItemPlayer*> rows;
    for (auto* row : host_->GetRuntime().FindAll<lobby::ItemPlayer>())
      if (row->GetNode().ActiveInHierarchy()) rows.push_back(row);
    return rows;
  };
  // The room builds its rows and hero list over several frames: slow under the sanitizers.
  ASSERT_TRUE(Until([&] { return shown().size() == 4 && Find("hero_11"); }, std::chrono::seconds(90)));
  EXPECT_EQ(shown().back()->txtNickname->Text(), "Tester 12") << "the local player's side comes last";
  EXPECT_EQ(room->ChosenHero(), framework::ClientConfig::UserInfo::CURRENT_CHARACTER());
  EXPECT_EQ(room->GemSlots().size(), 2u);
}

// Waits for the gift, claims it, and then checks that the button has left the claimable state. The
// last part puts very large balances into the same header.
TEST_F(LobbyScene, TheOnlineGiftIsPaidOnceAndTheButtonThenSaysSo) {
  auto* panel = lobby::MatchingPanelView::Instance();
  ASSERT_NE(panel, nullptr);
  // StatusText() may still be null in the first frames, so it is tested before its text is read.
  ASSERT_TRUE(Until([&] { return panel->StatusText() && panel->StatusText()->ShownText() == "Received"; }))
      << "after its wait the gift can be claimed";
  Component<engine::Button>("btnOnline")->Click();
  ASSERT_TRUE(Until([&] { return Find("onlineRewardPanel")->ActiveSelf(); }));
  // A new account's balance is exactly 500 after the claim, so a gift paid twice would not match.
  EXPECT_TRUE(Until([&] { return framework::ClientConfig::UserInfo::COIN() == 500; }));
  int cells = 0;
  // Adds 1 for each active cell; hidden cells in the list count as 0.
  for (const auto& cell : Find("listRewardParent")->Children()) cells += cell->ActiveSelf();
  EXPECT_EQ(cells, 2);
  EXPECT_TRUE(Until([&] { return !panel->CountingDown() && panel->StatusText()->ShownText().empty(); }))
      << "the next state is 'taken'";
  Component<engine::Button>("btnCloseOnlineReward")->Click();
  EXPECT_FALSE(Find("onlineRewardPanel")->ActiveSelf());

  // Nine-digit balances still fit their pills.
  framework::ClientConfig::UserInfo::SetCOIN(987654321);
  framework::ClientConfig::UserInfo::SetRUBY(123456789);
  // Changing the stored balance doesn't redraw the header by itself; this event tells it to read
  // the profile again.
  framework::FrameworkHooks::PostUiEvent(framework::UiEvent::ChangeProfileData);
  EXPECT_TRUE(Until([&] { return Component<engine::Label>("_txtMoneyCoin")->Text() == "987,654,321"; }))
      << "the balance counts up to the new one";
  for (const char* balance : {"_txtMoneyCoin", "txtMoneyRuby"})
    EXPECT_FALSE(Component<engine::Label>(balance)->Overflowed()) << balance;
  drive::Driver driver(*host_);
  driver.Answer("tap-if-shown \"OK\"");
  std::filesystem::create_directories(QC_SHOTS);
  EXPECT_TRUE(driver.Answer(fmt::format("shot {}/lobby-long-numbers.png", QC_SHOTS)).value("ok", false));
}

TEST_F(LobbyScene, TheAvatarPopupMarksTheCurrentAvatarAndSendsTheOnePicked) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  auto* popups = lobby::PopupFeatureManager::Instance();
  ASSERT_NE(popups, nullptr);
  popups->PopupChangeAvatar_ShowPopup(true, lobby::PopupFeatureManager::EPopupPriority::NORMAL);
  auto* popup = progression::PopupChangeAvatarScript::Instance();
  ASSERT_NE(popup, nullptr);
  // A new account has avatar 0, so the mark stands there before anything is picked.
  EXPECT_EQ(popup->Picked(), 0) << "the stored avatar is marked";
  // The popup grows as it opens. The click waits until it is practically at full size.
  ASSERT_TRUE(Until([&] { return Find("tranPopup") && Find("tranPopup")->Scale().x > 0.99f; }));
  Component<engine::Button>("avatar_7")->Click();
  drive::Driver driver(*host_);
  driver.Answer("tap-if-shown \"OK\"");  // a server without the events says so
  std::filesystem::create_directories(QC_SHOTS);
  // Runs frames for a second, so that the picture is taken after the movement has settled.
  Until([] { return false; }, std::chrono::seconds(1));
  EXPECT_TRUE(driver.Answer(fmt::format("shot {}/lobby-avatar-popup.png", QC_SHOTS)).value("ok", false));
  Component<engine::Button>("btnSubmit")->Click();
  // The profile changes with the server's reply and not with the click, so it is awaited; the
  // avatar is kept as text.
  EXPECT_TRUE(Until([&] { return framework::ClientConfig::UserInfo::AVATAR() == "7"; }));
  EXPECT_EQ(Find("imgAvatar")->GetComponent<engine::Image>()->SpriteName(), "ui/avatars/mei")
      << "the header follows the change";
}

// The test's second client is the team's master and the lobby's player is the mate. The
// invitation, the accept, the master's queueing and his leaving each come from one side, and each
// check reads what the lobby made of the resulting push.
TEST_F(LobbyScene, ATeamShowsItsMateFollowsItsMastersRankedMatchingAndEndsWithTheQueue) {
  using namespace GameProtocol;
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  // The team's master: another player on the same server.
  server_testing::ServerClient mate(nullptr);
  ASSERT_TRUE(mate.ConnectSealed(Address()));
  ATH::ATH1_Request made;
  made.Username = "teammaster";
  made.Password = "secret-team";
  made.Captcha = "K7RT4";
  ASSERT_TRUE(mate.Ask(214, ATH::ATH6_Request().ToDictionary()));
  ASSERT_TRUE(mate.Ask(made.OpCode, made.ToDictionary()));
  ATH::ATH0_Request login;
  login.Username = made.Username;
  login.Password = made.Password;
  auto signed_in = mate.Ask(login.OpCode, login.ToDictionary());
  ASSERT_TRUE(signed_in);
  // The master's id comes from his login's reply; the accept below has to name him.
  const std::int64_t master = ATH::ATH0_Response(signed_in->parameters).UserId;
  ATH::ATH8_ChangeProfile_Request name;
  name.NickName = "<b>Sly</b>";
  ASSERT_TRUE(mate.Ask(name.OpCode, name.ToDictionary()));
  auto listed =
      mate.Ask(MAH::MAH7_ListPlayer_Request::kOpCode, MAH::MAH7_ListPlayer_Request().ToDictionary());
  ASSERT_TRUE(listed);
  // The lobby's player is found in the master's list by nickname, and 0 stands for not found.
  std::int64_t me = 0;
  for (const auto& player : MAH::MAH7_ListPlayer_Response(listed->parameters)
                                .InvitePlayers.value_or(std::vector<MAH::InvitePlayer>{}))
    if (player.Nickname == Nickname()) me = player.UserId;
  ASSERT_NE(me, 0) << "the lobby's player can be invited";
  framework::ClientConfig::UserInfo::SetUSER_ID(me);  // as the home screen's sign-in stores it
  MAH::MAH3_Invite_Request invite;
  invite.UserId = me;
  ASSERT_TRUE(mate.Ask(invite.OpCode, invite.ToDictionary()));

  // The lobby's player accepts, as the incoming-invite popup would.
  auto* panel = lobby::MatchingPanelView::Instance();
  ASSERT_NE(panel, nullptr);
  // Set to 0 first, so that the 2 checked below can only come from forming the team.
  engine::Preferences::Player().SetInt("MapID", 0);
  MAH::MAH8_AcceptInvite_Request accept;
  accept.UserId = master;
  accept.AcceptState = 1;
  // The reply is ignored, because the team is read from the lobby's own controls below.
  Network::Network::Request(
      accept, [](const wire::Table&) {}, engine::Handle<engine::Object>(panel));
  auto* invite_button = Component<engine::Button>("_btnInviteFriend");
  auto* cancel_team = Component<engine::Button>("_btnCancelTeam");
  auto* mate_name = Find("_btnCancelTeam")->GetComponentInChildren<engine::Label>(true);
  ASSERT_TRUE(Until([&] { return !invite_button->GetNode().ActiveSelf(); })) << "the team is formed";
  // The tags are still in the shown text, which means they were drawn as letters and not applied.
  EXPECT_EQ(mate_name->ShownText(), "<b>Sly</b>") << "the mate's name, as typed";
  EXPECT_TRUE(cancel_team->Interactable());
  EXPECT_FALSE(Component<engine::Button>("_btnRankMode")->Interactable()) << "only the master starts ranked";
  EXPECT_FALSE(Component<engine::Button>("_btnNormalMode")->Interactable()) << "a team plays ranked only";
  EXPECT_NE(panel->CachedTeamId(), 0);
  EXPECT_EQ(engine::Preferences::Player().GetInt("MapID", -1), 2) << "the mate loads the ranked map too";
  EXPECT_TRUE(Find("_characterInvited")->GetComponent<CharacterLobbyShow>()->IsShowing());
  Until([] { return false; }, std::chrono::milliseconds(800));
  std::filesystem::create_directories(QC_SHOTS);
  drive::Driver driver(*host_);
  EXPECT_TRUE(driver.Answer(fmt::format("shot {}/lobby-team.png", QC_SHOTS)).value("ok", false));

  // The master queues for ranked: the mate's matching opens by itself.
  SBI::SBI4_Matching_Request ranked;
  ranked.JoinMode = 2;
  ranked.MaxPlayer = 4;
  // The id comes from the lobby's panel, so the request only works if the mate's side stored the
  // team's real id.
  ranked.TeamId = panel->CachedTeamId();
  ASSERT_TRUE(mate.Ask(ranked.OpCode, ranked.ToDictionary()));
  // The popup is fetched anew each frame, since it opens only after the push arrives. Four players
  // are wanted but only the two team members are known, so two of the places must show the taken
  // seat.
  ASSERT_TRUE(Until([&] {
    auto* popup = lobby::MatchingPlayerView::Instance();
    if (!popup || !popup->IsShown()) return false;
    int taken = 0;
    for (const auto& place : popup->Places())
      taken += place->GetNode().ActiveSelf() && place->SpriteName() == "ui/matching/seat_taken";
    return taken == 2;
  })) << "the team's two seats, in the mate's matching popup";
  EXPECT_TRUE(cancel_team->Interactable()) << "while matching only cancel-team may be pressed";
  EXPECT_FALSE(invite_button->Interactable());

  // The master leaves the queue, and the team with it.
  ASSERT_TRUE(mate.Ask(SBI::SBI8_Request::kOpCode, SBI::SBI8_Request().ToDictionary()));
  // The same button that vanished when the team was formed comes back, which marks the end of the
  // team on this screen.
  EXPECT_TRUE(Until([&] { return invite_button->GetNode().ActiveSelf(); })) << "the team is dissolved";
  EXPECT_TRUE(mate_name->ShownText().empty());
  EXPECT_FALSE(cancel_team->Interactable());
  EXPECT_FALSE(Find("_characterInvited")->GetComponent<CharacterLobbyShow>()->IsShowing());
}

// The two tabs hold one and two mails. Reading them changes the mailbox at once, but the badge on
// the lobby's button is brought up to date only on closing.
TEST_F(LobbyScene, ClosingTheMailboxBringsTheMailBadgeInStepWithWhatWasRead) {
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  engine::Node* badge = Find("header_1")->Find("dot");
  ASSERT_TRUE(Until([&] { return badge->ActiveSelf(); })) << "a new account has unread mail";
  auto* popups = lobby::PopupFeatureManager::Instance();
  popups->PopupMail_ShowPopup(true, lobby::PopupFeatureManager::EPopupPriority::NORMAL);
  auto* mail = lobby::PopupMailScript::Instance();
  ASSERT_NE(mail, nullptr);
  ASSERT_TRUE(Until([&] { return mail->Shown().size() == 1; })) << "the notice, read as it is shown";
  mail->BtnTabCategoriesClicked(1);
  ASSERT_TRUE(Until([&] { return mail->Shown().size() == 2; })) << "the gift, read as it is shown";
  // Opens the second mail of this tab, the last one still unread.
  mail->Rows()[1]->dlgItemClickHandler(1);
  EXPECT_TRUE(badge->ActiveSelf()) << "the lobby's badge waits for the mailbox to close";
  mail->ShowPopup(false);
  // No frame runs between closing and this check, so the badge has to change within the call.
  EXPECT_FALSE(badge->ActiveSelf()) << "everything was read";
}

// An account without a nickname makes the lobby ask for one as soon as it opens, which these tests
// start from.
class NewPlayerLobby : public LobbyScene {
 protected:
  std::string Nickname() const override { return ""; }
};

// The popup's cancel button brings up a warning. Its OK means going on with the name, so the popup
// and the text typed so far must survive it.
TEST_F(NewPlayerLobby, OkInTheFirstNameWarningKeepsThePopupAndTheTypedName) {
  ASSERT_TRUE(Until([&] { return progression::PopupChangeNameScript::Instance() != nullptr; }));
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  Component<engine::InputField>("inputNewName")->SetText("Half typed");
  Component<engine::Button>("btnCancel")->Click();
  drive::Driver driver(*host_);
  // The tap is tried again each frame until the button is there, and stops with the first that
  // succeeds, so it is pressed once.
  ASSERT_TRUE(
      Until([&] { return driver.Answer("tap #ButtonOk").value("ok", false); }, std::chrono::seconds(3)));
  // A popup that was wrongly closing would have begun to shrink by now, which the check of the
  // scale would see.
  Until([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(Find("goFirstUpdate")->ActiveInHierarchy()) << "still asking for a name";
  EXPECT_GT(Find("PopupChangeName")->Find("tranPopup")->Scale().x, 0.99f);
  EXPECT_EQ(Component<engine::InputField>("inputNewName")->Text(), "Half typed");
  EXPECT_FALSE(framework::ClientConfig::UserInfo::PASSWORD().empty()) << "still signed in";
}

TEST_F(NewPlayerLobby, CancellingTheFirstNameAndConfirmingTheWarningLogsOut) {
  ASSERT_TRUE(Until([&] { return progression::PopupChangeNameScript::Instance() != nullptr; }))
      << "an unnamed player is asked for a name";
  ASSERT_TRUE(Until([&] { return Banners().size() == 3; }));
  // Makes sure there is a stored sign-in to lose; otherwise the empty password at the end would
  // prove nothing.
  ASSERT_FALSE(framework::ClientConfig::UserInfo::UNAME().empty());
  Component<engine::Button>("btnCancel")->Click();
  drive::Driver driver(*host_);
  // In the warning, Cancel is the choice that logs out. The button is found by its caption here,
  // unlike the OK above, which is found by name.
  ASSERT_TRUE(
      Until([&] { return driver.Answer("tap \"Cancel\"").value("ok", false); }, std::chrono::seconds(3)))
      << "the warning offers to log out";
  EXPECT_TRUE(framework::ClientConfig::UserInfo::PASSWORD().empty()) << "the stored sign-in is cleared";
}

TEST(LobbyTexts, NamesTimesAndBarsAsTheLobbyWritesThem) {
  using lobby::UILobbyView;
  // Ten letters are the longest name shown whole. Eleven are cut to the first seven plus three
  // dots, which again makes ten.
  EXPECT_EQ(UILobbyView::DisplayName("abcdefghij"), "ABCDEFGHIJ");
  EXPECT_EQ(UILobbyView::DisplayName("abcdefghijk"), "ABCDEFG...");
  // Twelve letters, several of them longer than one byte. Cutting by bytes would keep fewer
  // letters or split one.
  EXPECT_EQ(UILobbyView::DisplayName("đặng thị ngà"), "ĐẶNG TH...") << "letters, not bytes";
  // 3661 is 3600 + 60 + 1: one hour, one minute and one second. Zero and anything below it mean
  // the wait is over.
  EXPECT_EQ(UILobbyView::LootboxText(3661), "01:01:01");
  EXPECT_EQ(UILobbyView::LootboxText(0), "Free");
  EXPECT_EQ(UILobbyView::LootboxText(-5), "Free");
  // The share is the place of the value between the two bounds: (150 - 100) / (200 - 100) = 0.5.
  // Equal bounds would divide by zero, so they give 0.
  EXPECT_FLOAT_EQ(UILobbyView::Share(150, 100, 200), 0.5f);
  EXPECT_FLOAT_EQ(UILobbyView::Share(5, 7, 7), 0) << "an empty band is an empty bar";
  struct Case {
    int seconds;
    const char* shown;
  };
  // Minutes and seconds only: 599 is 9 × 60 + 59, and a full hour stays "60:00" because there is
  // no field for hours.
  for (const Case& time :
       {Case{0, "00:00"}, Case{61, "01:01"}, Case{599, "09:59"}, Case{600, "10:00"}, Case{3600, "60:00"}})
    EXPECT_EQ(lobby::MatchingPanelView::FormatTime(time.seconds), time.shown) << time.seconds;
}

}  // namespace
