/*
 * Draws the lobby's main screen: header, menu buttons, badges, lootbox clock, ping and world-chat
 * feed. Bind fills in the parts, Awake registers for pushes, Start wires the buttons, builds the
 * chat pool and starts the ping loop, and OnDestroy ends the loop and both subscriptions. The
 * profile, money and energy updates read the stored user info, so new data must be stored there
 * before they are called. Server data comes in through OnPush, the game-mode answer and the chat
 * listener.
 */
#include "lobby/lobby_panel/ui_lobby_view.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/device.h"
#include "engine/services/letter_case.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/services/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/game_config.h"
#include "framework/config/server_data_config.h"
#include "framework/config/user_info.h"
#include "framework/core/money_helper.h"
#include "framework/data/enum_define.h"
#include "framework/platform/image_utilities.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/setting_lobby.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/coming_soon.h"
#include "lobby/invite/popup_invite.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/lobby_panel/open_lobby_screen.h"
#include "lobby/popups/popup_feature_manager.h"
#include "network/client/network.h"
#include "network/client/push_manager.h"
#include "network/room/tarvic_network.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/mol/mol_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"

namespace lobby {
namespace {

using framework::ClientConfig;
using framework::EScreenName;
using framework::ServerDataConfig;
using Feature = framework::ServerDataConfig::EFuncion;
using Priority = PopupFeatureManager::EPopupPriority;
using Ravok::Controller::EnumDefine;

constexpr engine::Color kPingGood{0.43f, 0.86f, 0.29f, 1};
constexpr engine::Color kPingBad{1.0f, 0.3f, 0.31f, 1};
constexpr double kPingSeconds = 2;

void PlaySound(EnumDefine::LobbySound sound) {
  if (auto* player = Ravok::Controller::LobbySoundController::Instance()) player->PlaySound(sound);
}

PopupFeatureManager* Popups() { return PopupFeatureManager::Instance(); }

// A feature the server switched off says so; otherwise `open` runs.
template <typename Open>
void IfOpen(Feature feature, Open open) {
  if (ServerDataConfig::CheckAvaiableFunction(feature))
    open();
  else
    ShowComingSoon();
}

// The number a money text shows, as the language writes it.
std::int64_t ShownNumber(const engine::Label* label) {
  // Lets UpdateHeaderMoney roll on from the number on screen: "1,250" under EN and "1.250" under
  // VN both give 1250. A null label, another language, an empty text or one that stoll rejects
  // gives 0.
  if (!label) return 0;
  std::string text = label->Text();
  const std::string& lang = ClientConfig::Language::LANG();
  char separator = 0;
  if (lang == ClientConfig::Language::EN)
    separator = ',';
  else if (lang == ClientConfig::Language::VN)
    separator = '.';
  else
    return 0;
  std::string digits;
  for (char c : text)
    if (c != separator) digits += c;
  try {
    return digits.empty() ? 0 : std::stoll(digits);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Parts bound with a trailing `true` are tested for null before each use in this class. Others,
// such as txtDisplayName and goMainLobby, are used without a test, so the layout has to carry
// them.
void UILobbyView::Bind(engine::Binder& binder) {
  binder.Bind("_txtMoneyCoin", _txtMoneyCoin)
      .Bind("txtMoneyRuby", txtMoneyRuby)
      .Bind("_txtEnergy", _txtEnergy);
  binder.Bind("txtDisplayName", txtDisplayName).Bind("txtLevel", txtLevel).Bind("txtPing", txtPing, true);
  binder.Bind("_txtTimeLootbox", _txtTimeLootbox, true);
  binder.Bind("imgAvatar", imgAvatar)
      .Bind("imgExpProgress", imgExpProgress)
      .Bind("imgRankIcon", imgRankIcon, true);
  binder.Bind("imgBatery", imgBatery, true).Bind("imgRank", imgRank, true).Bind("imgStars", imgStars, true);
  binder.Bind("avatarButton", btnAvatar, true).Bind("btnShowOffOptions", btnShowOffOptions, true);
  binder.Bind("goMainLobby", goMainLobby).Bind("_animShowOptions", _animShowOptions, true);
  binder.Bind("_prfWorldChatText", _prfWorldChatText).Bind("_scrollChatWorld", _scrollChatWorld);
  binder.Bind("_lobbyCharacters", _lobbyCharacters, true).Bind("SettingLobby", _settingPanel, true);
  binder.Bind("PopupInvite", popupInvite, true);
  // Both lists get their full size before the loops, which bind straight into the elements. Index
  // i stands for the names category_i and header_i and for the same case number in the click
  // handlers.
  _listBtnCategorys.assign(kMenus, {});
  _listBtnHeader.assign(kHeaderButtons, {});
  for (int i = 0; i < kMenus; ++i) binder.Bind(fmt::format("category_{}", i), _listBtnCategorys[i], true);
  for (int i = 0; i < kHeaderButtons; ++i) binder.Bind(fmt::format("header_{}", i), _listBtnHeader[i], true);
}

// An id out of range gives null, just as an unbound button does. ShowNotiNumber accepts null, so
// the badge methods need no test of their own.
engine::Button* UILobbyView::MenuButton(int id) const {
  return id >= 0 && id < kMenus ? _listBtnCategorys[id].Get() : nullptr;
}
engine::Button* UILobbyView::HeaderButton(int id) const {
  return id >= 0 && id < kHeaderButtons ? _listBtnHeader[id].Get() : nullptr;
}

void UILobbyView::Awake() {
  engine::Handle<engine::Object> self(this);
  // The callback uses a bare `this`, so OnDestroy has to unregister it.
  Network::PushManager::RegisterPush(
      [this](std::uint8_t code, const wire::Table& data) { OnPush(code, data); }, self);
}

void UILobbyView::Start() {
  AddButtonListeners();
  if (_settingPanel) _settingPanel->ClosePopup();
  UpdateHeaderProfile();
  UpdateHeaderMoney();
  // Opened through the screen manager rather than shown directly, so that the main lobby takes its
  // place in the screen stack.
  OpenLobbyScreen(EScreenName::MAIN_LOBBY);
  if (imgBatery) {
    // A machine without a battery runs on the mains: a full meter, not an empty one.
    const float battery = engine::Device::BatteryLevel();
    imgBatery->SetFillAmount(battery < 0 ? 1 : battery);
  }
  coroutinePing = StartRoutine(PingLoop());
  // The mode is shared state: each start of this view sets it back to CLASSIC, whatever it was
  // before.
  framework::GameConfig::currentGamePlayMode = framework::GameConfig::GamePlayMode::CLASSIC;
  GetGameMode();
}

// The chat listeners are static in LobbyView and would keep this view's entry after its end. A
// negative ticket means that it never subscribed.
void UILobbyView::OnDestroy() {
  if (coroutinePing) StopRoutine(coroutinePing);
  coroutinePing = {};
  if (chat_ticket_ >= 0) LobbyView::UnsubscribeAttachMgs(chat_ticket_);
  Network::PushManager::UnRegisterPush(this);
}

// Meant to run once per view: a second call would add each click handler again and queue another
// kChatLines labels. The index is captured by value, since the loop variable is gone when a click
// arrives.
void UILobbyView::AddButtonListeners() {
  for (int i = 0; i < kMenus; ++i)
    if (auto* button = _listBtnCategorys[i].Get()) button->AddListener([this, i] { OnClickCategory(i); });
  for (int i = 0; i < kHeaderButtons; ++i)
    if (auto* button = _listBtnHeader[i].Get()) button->AddListener([this, i] { OnClickTopHeader(i); });
  if (btnAvatar) btnAvatar->AddListener([this] { BtnAvatarClicked(); });
  if (btnShowOffOptions) btnShowOffOptions->AddListener([this] { OnClickShowOffOptions(); });
  // The feed's pool: the template's siblings hidden, then twenty copies queued.
  engine::Node& line = _prfWorldChatText->GetNode();
  engine::Node* parent = line.Parent();
  // The template is among these children, so it is hidden as well and serves only as the pattern.
  // The loop comes before the cloning, which adds to the same list of children.
  for (const auto& child : parent->Children()) child->SetActive(false);
  for (int i = 0; i < kChatLines; ++i) {
    engine::Node& copy = engine::LayoutLoader::Global().Clone(line, *parent);
    copy.SetName(fmt::format("chat_{}", i));
    copy.SetActive(false);
    // The queue's order is the order of reuse: the front label is the next one to be written.
    _queuePrfChats.emplace_back(copy.GetComponent<engine::Label>());
  }
  engine::Handle<UILobbyView> self(this);
  chat_ticket_ =
      LobbyView::SubscribeAttachMgs([self](const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type) {
        if (self) self->AttachMessage(mgs, type);
      });
}

// The ids are the category_ indices. Shop, arcana, treasure, pet and guild depend on the server's
// feature switch; inventory, heroes and achievements open without asking it. The click sound plays
// in every case, even when only the coming-soon notice appears.
void UILobbyView::OnClickCategory(int id) {
  switch (id) {
    case 0: IfOpen(Feature::SHOP, [] { OpenLobbyScreen(EScreenName::SHOP_PANEL); }); break;
    case 1: OpenLobbyScreen(EScreenName::INVENTORY_PANEL); break;
    case 2: IfOpen(Feature::ARCANA, [] { OpenLobbyScreen(EScreenName::ARCANA_PANEL); }); break;
    case 3: OpenLobbyScreen(EScreenName::HEROES_PANEL); break;
    case 4:
      if (auto* popups = Popups()) popups->ShowPopup_Achivement(true, Priority::NORMAL);
      break;
    case 5: IfOpen(Feature::PRECIOUS, [] { OpenLobbyScreen(EScreenName::TREASURE_PANEL); }); break;
    case 6: IfOpen(Feature::PET, [] { OpenLobbyScreen(EScreenName::PET); }); break;
    case 7: IfOpen(Feature::GUILD, [] { OpenLobbyScreen(EScreenName::GUILD); }); break;
    default: break;
  }
  PlaySound(EnumDefine::LobbySound::UI_CLICK_NORMAL);
}

// Ids 0 and 8 open the same exchange popup. An id without a case, such as 13, or a popup wanted
// while no manager exists, only plays the sound.
void UILobbyView::OnClickTopHeader(int id) {
  PopupFeatureManager* popups = Popups();
  switch (id) {
    case 0:
    case 8:
      if (popups) popups->PopupExchange_ShowPopup(true, Priority::HIGH);
      break;
    case 1:
      if (popups) popups->PopupMail_ShowPopup(true, Priority::NORMAL);
      break;
    case 2: OpenLobbyScene("Tutorial", "Tutorial"); break;
    case 3:
      if (popups) popups->ShowPopup_SeasonRank(true, Priority::NORMAL);
      break;
    case 4:
      if (popups) popups->ShowPopup_FirstPurchase(true, Priority::NORMAL);
      break;
    case 5:
      if (popups) popups->ShowPopup_DailyEvent(true, Priority::NORMAL);
      break;
    case 6:
      if (popups) popups->ShowPopup_Event(true, Priority::NORMAL);
      break;
    case 7:
      if (popups) popups->ShowPopup_Quest(true, Priority::NORMAL);
      break;
    case 9:
      if (popups) popups->ShowPopup_LootBox(true, 1, Priority::NORMAL);
      break;
    case 10:
      OpenLobbyScreen(EScreenName::FRIEND_PANEL);
      // The dot goes out as soon as the friend panel is asked for. The counters are not changed,
      // so a later ShowNoti_Friend can light it again.
      if (auto* button = HeaderButton(10))
        if (auto* dot = button->GetNode().Find("dot")) dot->SetActive(false);
      break;
    case 11:
      if (_settingPanel) _settingPanel->ShowPopupSetting(true);
      break;
    case 12:
      if (popups) popups->ShowPopup_Achivement(true, Priority::NORMAL);
      break;
    case 14: IfOpen(Feature::DUNGEON, [] { OpenLobbyScreen(EScreenName::DUNGEON); }); break;
    case 15: OpenLobbyScreen(EScreenName::VIP); break;
    default: break;
  }
  PlaySound(EnumDefine::LobbySound::CLICK_2);
}

// The number only decides whether the child named "dot" is shown; it is not written anywhere. Zero
// and negative counts hide it.
void UILobbyView::ShowNotiNumber(engine::Button* button, int number) {
  if (!button) return;
  // A failure ends in a warning, so that one bad badge does not stop a caller such as
  // ShowUnreadFunctionNoti, which has more to update after it.
  try {
    if (engine::Node* dot = button->GetNode().Find("dot")) dot->SetActive(number > 0);
  } catch (const std::exception& error) {
    engine::Log::Warning("UILobbyView", "a badge could not be shown: {}", error.what());
  }
}

// Both kinds of mail share one dot: 0 and 3 light it, 0 and 0 put it out.
void UILobbyView::ShowNoti_Mail(int numSystem, int numPersonal) {
  ShowNotiNumber(HeaderButton(1), numSystem + numPersonal);
}

void UILobbyView::ShowNoti_Friend(int numInviteFriend, int numChatFriend) {
  ShowNotiNumber(HeaderButton(10), numInviteFriend + numChatFriend);
}

// Writes a stored flag and draws nothing. The first count of 1 or more sets and saves it; later
// calls find it set and leave the preferences alone.
void UILobbyView::ShowNoti_LuckyWheel(int number) {
  auto& stored = engine::Preferences::Player();
  if (number >= 1 && stored.GetInt("FirstLogin", 0) == 0) {
    stored.SetInt("FirstLogin", 1);
    stored.Save();
  }
}

// Lengths are counted in code points after the change to upper case, so a multi-byte letter is not
// cut in half. "dragonhunter" has 12 and becomes "DRAGONH...", while a name of exactly 10 stays
// whole.
std::string UILobbyView::DisplayName(const std::string& name) {
  std::u32string upper = engine::Utf8::Decode(engine::LetterCase::Upper(name));
  if (upper.size() > 10) return engine::Utf8::Encode(upper.substr(0, 7)) + "...";
  return engine::Utf8::Encode(upper);
}

// The place of a value within its range: 150 between 100 and 300 gives 50 / 200 = 0.25. An empty
// or reversed range gives 0 instead of a division by zero. The result is not clamped, so 350 in
// the same range gives 1.25.
float UILobbyView::Share(std::int64_t value, std::int64_t min, std::int64_t max) {
  if (max <= min) return 0;
  return static_cast<float>(value - min) / static_cast<float>(max - min);
}

void UILobbyView::UpdateHeaderProfile() {
  using User = ClientConfig::UserInfo;
  // Shortened first and escaped afterwards: the other way round, the cut could split an escape and
  // its characters would count towards the length.
  txtDisplayName->SetText(engine::Label::Escape(DisplayName(User::DISPLAY_NAME())));
  txtLevel->SetText(fmt::format("Lv.{}", User::LEVEL()));
  imgExpProgress->SetFillAmount(Share(User::EXP(), User::MIN_EXP(), User::MAX_EXP()));
  Vantor::Utilities::ImageUtilities::LoadAvatar(imgAvatar, User::AVATAR());
  if (imgRankIcon)
    Vantor::Utilities::ImageUtilities::LoadRankIcon(imgRankIcon, static_cast<std::uint8_t>(User::RANK()));
}

// Rolls both amounts from what the labels show to the stored values. A call during a roll starts
// from the number on screen at that moment, not from the earlier target.
void UILobbyView::UpdateHeaderMoney() {
  using User = ClientConfig::UserInfo;
  const std::int64_t ruby_from = ShownNumber(txtMoneyRuby.Get());
  const std::int64_t coin_from = ShownNumber(_txtMoneyCoin.Get());
  // The callbacks run in later frames, when the labels may be gone, so they hold handles and test
  // them.
  engine::Handle<engine::Label> ruby = txtMoneyRuby, coin = _txtMoneyCoin;
  engine::Tween::Number(*txtMoneyRuby, ruby_from, User::RUBY(), 1, [ruby](std::int64_t value) {
    if (ruby) ruby->SetText(framework::MoneyHelper::FormatAbsoluteWithoutUnit(value));
  });
  engine::Tween::Number(*_txtMoneyCoin, coin_from, User::COIN(), 1, [coin](std::int64_t value) {
    if (coin) coin->SetText(framework::MoneyHelper::FormatAbsoluteWithoutUnit(value));
  });
}

void UILobbyView::UpdateHeaderInfor() {
  UpdateHeaderProfile();
  UpdateHeaderMoney();
}

void UILobbyView::UpdateEnergy() {
  _txtEnergy->SetText(
      fmt::format("{}/{}", ClientConfig::UserInfo::CURRENT_POWER(), ClientConfig::UserInfo::MAX_POWER()));
}

// The energy text is renewed on hiding as well as on showing; the character is set up only when
// the lobby is shown.
void UILobbyView::ShowMainLobby(bool isShow) {
  goMainLobby->SetActive(isShow);
  UpdateEnergy();
  if (isShow) ShowMyCharacter();
}

void UILobbyView::ShowMyCharacter() {
  if (_lobbyCharacters)
    _lobbyCharacters->ActiveCharacter(ClientConfig::UserInfo::CURRENT_CHARACTER(),
                                      ClientConfig::UserInfo::CURRENT_SKIN());
}

void UILobbyView::ShowHeaderWhenClickStory(bool show) {
  if (_animShowOptions) _animShowOptions->SetBool("Show", show);
}

// Flips the animator's own "Show" value, the one ShowHeaderWhenClickStory sets, so there is no
// second flag that could disagree with it.
void UILobbyView::OnClickShowOffOptions() {
  if (_animShowOptions) _animShowOptions->SetBool("Show", !_animShowOptions->GetBool("Show"));
}

void UILobbyView::BtnAvatarClicked() {
  if (auto* popups = Popups())
    popups->ShowPopupProfile(true, ClientConfig::UserInfo::USER_ID(), Priority::NORMAL);
}

// Shows the stored rank at once, so the icon does not wait for the network, and draws it again
// when the answer arrives.
void UILobbyView::GetGameMode() {
  // Copied into the answer's callback below, because that runs after this call has returned and
  // its locals are gone.
  auto reload_rank = [this] {
    if (!imgRank) return;
    Vantor::Utilities::ImageUtilities::LoadRankIcon(
        imgRank, static_cast<std::uint8_t>(ClientConfig::UserInfo::RANK()));
  };
  reload_rank();
  GameProtocol::SBI::SBI9_GameMode_Request request;
  engine::Handle<engine::Object> self(this);
  Network::Network::Request(
      request,
      [this, reload_rank](const wire::Table& data) {
        const GameProtocol::SBI::SBI9_GameMode_Response answer(data);
        // A refused answer carries no rank: it would zero the stored one.
        if (answer.ErrorCode != 0) return;
        if (imgStars) imgStars->SetFillAmount(Share(answer.Point, answer.MinPoint, answer.MaxPoint));
        // Stored before the reload, which takes the rank from the user info and not from the
        // answer.
        ClientConfig::UserInfo::SetRANK(answer.RankId);
        reload_rank();
      },
      self);
}

// 3725 seconds give 01:02:05. The hours do not wrap at a day, so 90000 gives 25:00:00. Zero and
// negative values read "Free".
std::string UILobbyView::LootboxText(std::int32_t seconds) {
  if (seconds <= 0) return "Free";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The running countdown is stopped first; otherwise two loops would write to the same label in
// turn.
void UILobbyView::CountTimeLootbox(std::int32_t seconds) {
  if (_routineTimeLootbox) StopRoutine(_routineTimeLootbox);
  _routineTimeLootbox = StartRoutine(LootboxLoop(seconds));
}

// The text is written before the end test, so the last turn still shows "Free": from 2 the label
// reads 00:00:02, 00:00:01, Free. Each wait takes off one second; no clock is consulted.
engine::Routine UILobbyView::LootboxLoop(std::int32_t seconds) {
  while (true) {
    if (_txtTimeLootbox) _txtTimeLootbox->SetText(LootboxText(seconds));
    if (seconds <= 0) co_return;
    co_await engine::Seconds(1);
    --seconds;
  }
}

// The active test is made once per turn, so after the node is switched off the loop ends at its
// next wake, up to kPingSeconds later.
engine::Routine UILobbyView::PingLoop() {
  while (GetNode().ActiveInHierarchy()) {
    if (txtPing) {
      const int ping = Network::TarvicNetwork::GetPing();
      txtPing->SetText(fmt::format("{}ms", ping));
      // The limit counts as good: 100 ms gets kPingGood, 101 ms gets kPingBad.
      txtPing->SetColor(ping <= 100 ? kPingGood : kPingBad);
    }
    co_await engine::Seconds(kPingSeconds);
  }
}

// The labels are only hidden and stay in the queue, so the pool keeps its size and its order of
// reuse.
void UILobbyView::ClearChatFeed() {
  for (auto& line : _queuePrfChats)
    if (line) line->GetNode().SetActive(false);
}

// Only types 0 and 3 are written to the feed; for others the feed is just scrolled down. The front
// label is the oldest, so once all are in use the next message takes over the line of the oldest
// one.
void UILobbyView::AttachMessage(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type) {
  if ((type == 0 || type == 3) && !_queuePrfChats.empty()) {
    engine::Handle<engine::Label> line = _queuePrfChats.front();
    _queuePrfChats.pop_front();
    // A label that no longer exists has been popped and is not put back, so the pool shrinks by
    // one and this message is not shown.
    if (line) {
      line->GetNode().SetActive(true);
      // The names and texts of other players are drawn as typed, never as markup.
      line->SetText("<color=#00ECEC>" + engine::Label::Escape(mgs.Nickname.value_or("")) +
                    "</color> : " + engine::Label::Escape(mgs.Message.value_or("")));
      // A reused label still stands at its old place among its siblings; moving it last puts the
      // newest message at the end of the feed.
      line->GetNode().SetAsLastSibling();
      // Set in both directions on each reuse, because the label may still carry the mark of its
      // previous sender.
      if (line->GetNode().ChildCount() > 0) line->GetNode().Child(0).SetActive(mgs.IsMemberVip);
      _queuePrfChats.push_back(line);
    }
  }
  if (!_scrollChatWorld) return;
  _scrollChatWorld->ScrollToBottom();
  // A wrapped line settles its height in the frame's layout: the bottom is
  // sought again once it has.
  if (scroll_after_layout_) StopRoutine(scroll_after_layout_);
  // The pending scroll was stopped just above, so a burst of messages leaves one late scroll
  // instead of one for each line. The handle covers a feed that is destroyed before it runs.
  engine::Handle<engine::ScrollView> feed = _scrollChatWorld;
  scroll_after_layout_ = CallAfter(0, [feed] {
    if (feed) feed->ScrollToBottom();
  });
}

// Handles codes 42 and 151 and ignores the rest. The new power is stored before UpdateEnergy,
// which reads it back from the user info. An invitation is dropped when no invite popup is bound.
void UILobbyView::OnPush(std::uint8_t opCode, const wire::Table& data) {
  if (opCode == 42) {
    ClientConfig::UserInfo::SetCURRENT_POWER(GameProtocol::MOL::MOL5_Power_Push(data).CurPower);
    UpdateEnergy();
  }
  if (opCode == 151 && popupInvite) popupInvite->Show(GameProtocol::MAH::MAH3_Invite_Push(data), true);
}

}  // namespace lobby
