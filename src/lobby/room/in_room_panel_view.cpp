/*
 * Runs the pre-match room: player rows, hero and gem page choice, chat, money and a countdown that
 * presses Ready by itself. OnActivated resets the screen and calls RequestRoomData, whose four
 * answers arrive independently and fill the gem pages, heroes, players and chat. Picking a hero
 * caches its id and skin for ActReady and fetches its details, which lead to one more request when
 * there are gem pages, for the bonuses shown in the stats. Chat and ready pushes come in through
 * OnPush. Hero rows and chat lines are reused children of their scroll contents, where an inactive
 * child other than the template is free.
 */
#include "lobby/room/in_room_panel_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/services/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "framework/core/money_helper.h"
#include "framework/core/typed_request.h"
#include "framework/data/config_loader.h"
#include "framework/platform/social_sdk.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/notices.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/room/in_room_panel_controller.h"
#include "lobby/room/item_hero.h"
#include "lobby/room/item_player.h"
#include "lobby/room/uic_button.h"
#include "network/client/push_manager.h"
#include "protocol/ivt/ivt_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/shp/shp_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;
using framework::ClientConfig;
using Ravok::Controller::EnumDefine;
using User = ClientConfig::UserInfo;

// Nicknames of the local team and of the other one.
constexpr engine::Color kOwnTeam = engine::Color::Hex(0xFFC53D);
constexpr engine::Color kOtherTeam = engine::Color::Hex(0xFF5A4F);
// How far above its button a skill's description sits, in the button's parent's units.
constexpr engine::Vec2 kTooltipRise{0, 80};

// Splits at whitespace, a run of it counting as one gap. The layout gives its sprite lists as one
// string, so a sprite path in them cannot contain a space.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Lower(std::string text) {
  // tolower is defined only for unsigned char values and EOF, hence the parameter type. The text
  // is changed byte by byte, so this suits ASCII names.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The last part of an asset path: "ui/room/names/zido" is "zido".
std::string BaseName(const std::string& path) {
  // In the example above the last slash is at index 13, so the name starts at 14. A path without a
  // slash is returned whole.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a sound controller nothing plays.
void PlaySound(EnumDefine::LobbySound sound) {
  if (auto* sounds = Ravok::Controller::LobbySoundController::Instance()) sounds->PlaySound(sound);
}

// The format's {0} and {1}, with player text drawn as typed.
std::string FormatLine(const std::string& format, const std::string& nickname, const std::string& message) {
  // The format comes from the layout and is not known to the compiler, hence fmt::runtime. It has
  // to be valid for fmt with two arguments, as a malformed one throws.
  return fmt::format(fmt::runtime(format), engine::Label::Escape(nickname), engine::Label::Escape(message));
}

}  // namespace

void InRoomPanelView::Bind(engine::Binder& binder) {
  BaseScreen::Bind(binder);
  // btnAddCoin may be absent, which is why InitGameScriptInStart tests it before adding a
  // listener.
  binder.Bind("btnReady", btnReady).Bind("btnAddCoin", btnAddCoin, true);
  binder.Bind("listPlayer", listPlayerParent);
  binder.Bind("txtTimeLeft", txtTimeLeft).Bind("txtCoin", txtCoin).Bind("txtRuby", txtRuby);
  binder.Bind("_imgMap", _imgMap);
  // Both lists arrive as one string each. _spriteMaps is indexed by map id, so the order of its
  // words matters; sprHeroNames is searched by name.
  std::string maps, names;
  binder.Field("spriteMaps", maps).Field("sprHeroNames", names);
  _spriteMaps = Words(maps);
  sprHeroNames = Words(names);
  binder.Bind("itemChatTemplate", itemChatTemplate).Bind("inputChat", inputChat).Bind("scrChat", scrChat);
  binder.Field("chatMessageFormat", chatMessageFormat);
  binder.Bind("scrHeroes", scrHeroes).Bind("itemHeroTemplate", itemHeroTemplate);
  binder.Field("sprHeroFrameActive", sprHeroFrameActive).Field("sprHeroFrameInactive", sprHeroFrameInactive);
  binder.Bind("lobbyCharacter", lobbyCharacter).Bind("imgHeroName", imgHeroName);
  binder.Bind("btnSkill1", btnSkill1).Bind("btnSkill2", btnSkill2).Bind("btnSkill3", btnSkill3);
  binder.Bind("txtSkillDesc", txtSkillDesc);
  binder.Bind("attackText", attackText).Bind("defenseText", defenseText).Bind("hpText", hpText);
  binder.Bind("speedText", speedText).Bind("pushPowerText", pushPowerText);
  binder.Bind("pushResistanceText", pushResistanceText);
  binder.Bind("dropdownGemsSlot", dropdownGemsSlot).Bind("txtGemValue", txtGemValue);
}

void InRoomPanelView::InitGameScriptInAwake() {
  // The lambda holds a plain this; the handle passed along stands for the screen's lifetime.
  Network::PushManager::RegisterPush(
      [this](std::uint8_t code, const wire::Table& data) { OnPush(code, data); },
      engine::Handle<engine::Object>(this));
}

std::shared_ptr<framework::IController> InRoomPanelView::CreateController() {
  _controller = std::make_shared<InRoomPanelController>(this);
  return _controller;
}

void InRoomPanelView::InitGameScriptInStart() {
  BaseScreen::InitGameScriptInStart();
  dropdownGemsSlot->AddListener([this](int index) { OnGemSlotChanged(index); });
  // Cleared before Add, which leaves SendChat the only listener, so that one finished edit sends
  // one message.
  inputChat->EditEnded().Clear();
  inputChat->EditEnded().Add([this](const std::string& text) { SendChat(text); });
  btnReady->AddListener([this] { ActReady(); });
  if (btnAddCoin) btnAddCoin->AddListener([this] { ActAddCoin(); });
  // The player rows are part of the layout and are not cloned, so their number limits how many
  // players can be shown. They stay hidden until ShowPlayers fills them.
  for (std::size_t i = 0; i < listPlayerParent->ChildCount(); ++i) {
    if (auto* row = listPlayerParent->Child(i).GetComponentInChildren<ItemPlayer>(true)) {
      listPlayer.emplace_back(row);
      row->GetNode().SetActive(false);
    }
  }
}

// Prepares the screen for a room. The first argument, if it is a std::int32_t, gives the seconds
// to count down; otherwise the time is 0 and CountDown ends at once.
void InRoomPanelView::OnActivated(const framework::ScreenArguments& data) {
  BaseScreen::OnActivated(data);
  GetNode().SetActive(true);
  _timeCountDown = 0;
  if (data && !data->empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, and only the
    // exact type matches.
    if (const auto* seconds = std::any_cast<std::int32_t>(&data->front())) _timeCountDown = *seconds;
  }
  // A second activation without a deactivation in between would otherwise leave two routines
  // lowering the same _timeCountDown.
  if (_ieCountDown) StopRoutine(*_ieCountDown);
  _ieCountDown = StartRoutine(CountDown());
  // A new room, or the same one again: Ready may be pressed.
  btnReady->SetInteractable(true);
  UpdateMoney();
  // MapID is an index into _spriteMaps: with three pictures 0 to 2 select one, while -1 or 3 give
  // the empty name.
  const std::int32_t map = engine::Preferences::Player().GetInt("MapID", 0);
  // A map without a picture shows none.
  _imgMap->SetSprite(map >= 0 && static_cast<std::size_t>(map) < _spriteMaps.size() ? _spriteMaps[map] : "");
  RequestRoomData();
}

void InRoomPanelView::RefreshAfterReconnect() {
  // A hidden room needs no refresh, since OnActivated requests everything again.
  if (GetNode().ActiveInHierarchy()) RequestRoomData();
}

// Asks for everything the room shows. gemsSlot and the dropdown are emptied together, because an
// option's index has to match a position in gemsSlot and ShowGemSlots only appends to it.
void InRoomPanelView::RequestRoomData() {
  gemsSlot.clear();
  dropdownGemsSlot->ClearOptions();

  using framework::ServerText;
  // Asked before the heroes because ShowDetail looks up the hero's page in gemsSlot; while that
  // list is empty the stats are shown without a bonus.
  framework::SendRequest<IVT::GetGemsSlotResponse>(
      *this, IVT::GetGemsSlotRequest(),
      {.on_success =
           [](InRoomPanelView& self, const IVT::GetGemsSlotResponse& answer, const IVT::GetGemsSlotRequest&) {
             self.ShowGemSlots(answer.GemsSlots.value_or(std::vector<IVT::GemsSlot>{}));
           },
       .server_text = ServerText::Never});
  framework::SendRequest<SHP::SHP0_GetCharactersResponse>(
      *this, SHP::SHP0_GetCharactersRequest(),
      {.on_success =
           [](InRoomPanelView& self, const SHP::SHP0_GetCharactersResponse& answer,
              const SHP::SHP0_GetCharactersRequest&) {
             self.ShowHeroes(answer.Characters.value_or(std::vector<SHP::Character>{}));
           },
       .server_text = ServerText::Never});
  framework::SendRequest<SBI::SBI5_Response>(
      *this, SBI::SBI5_Request(),
      {.on_success =
           [](InRoomPanelView& self, const SBI::SBI5_Response& answer, const SBI::SBI5_Request&) {
             // An answer without a player list leaves the rows as they are.
             if (answer.Players) self.ShowPlayers(*answer.Players);
           },
       .server_text = ServerText::Never});

  engine::Node& content = ChatContent();
  // Hidden at once, so that the previous chat is not on screen while the history is on its way.
  // The nodes stay for ChatLine to reuse.
  for (std::size_t i = 0; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
  MSG::MSG1_Request history;
  history.Type = kRoomChat;
  framework::SendRequest<MSG::MSG1_Response>(
      *this, history,
      {.on_success =
           [](InRoomPanelView& self, const MSG::MSG1_Response& answer, const MSG::MSG1_Request&) {
             self.ShowHistory(answer.Chats.value_or(std::vector<MSG::ChatDetail>{}));
           },
       .server_text = ServerText::Never});
}

void InRoomPanelView::OnDeactivated() {
  BaseScreen::OnDeactivated();
  // Stopped on leaving, so that the countdown cannot press Ready for a room that is no longer
  // shown.
  if (_ieCountDown) StopRoutine(*_ieCountDown);
  _ieCountDown.reset();
  GetNode().SetActive(false);
}

// Shows the seconds left and lowers them once a second. Started at 10 it shows 10 and 9, ticks
// from 8 on, presses Ready at 1, and at 0 ticks a last time and ends with the label still at 1.
engine::Routine InRoomPanelView::CountDown() {
  if (_timeCountDown <= 0) co_return;
  txtTimeLeft->SetText(std::to_string(_timeCountDown));
  co_await engine::Seconds(1);
  bool readied = false;
  while (true) {
    --_timeCountDown;
    if (_timeCountDown <= 8) PlaySound(EnumDefine::LobbySound::TIMER_TICK);
    // Both 1 and 0 pass this test, so readied keeps it to one press. A countdown started at 1
    // presses at 0, since the value is lowered before the test.
    if (_timeCountDown < 2 && !readied) {
      readied = true;
      btnReady->Click();
    }
    if (_timeCountDown <= 0) co_return;
    txtTimeLeft->SetText(std::to_string(_timeCountDown));
    co_await engine::Seconds(1);
  }
}

// Turns the dropdown's choice into the server's slot id. The index counts only the active pages
// kept in gemsSlot, so it may differ from the id.
std::int16_t InRoomPanelView::ChosenGemSlot() const {
  const int index = dropdownGemsSlot->Value();
  // No page at all: page 0, which the server takes as none.
  if (index < 0 || static_cast<std::size_t>(index) >= gemsSlot.size()) return 0;
  return gemsSlot[static_cast<std::size_t>(index)].SlotId;
}

// Sends the hero, skin and gem page first and the ready flag after them, so that the choice goes
// out ahead of the message that confirms it.
void InRoomPanelView::ActReady() {
  std::int32_t hero = _cachePlayerID, skin = _cacheSlotID;
  // Both still hold kNothingChosen when no hero was picked, and the player's current hero and skin
  // are sent instead. _cacheSlotID holds a skin id, not a gem slot.
  if (_cachePlayerID == kNothingChosen && _cacheSlotID == kNothingChosen) {
    hero = User::CURRENT_CHARACTER();
    skin = User::CURRENT_SKIN();
  }
  // Disabled before anything is sent, so that a second press cannot send the pair again while the
  // answer is pending.
  btnReady->SetInteractable(false);
  SHP::SHP2_UpdateCharacterRequest choice;
  choice.CharacterId = static_cast<std::int16_t>(hero);
  choice.CostumeId = skin;
  choice.GroupGems = ChosenGemSlot();
  framework::SendRequest<SHP::SHP2_UpdateCharacterResponse>(*this, choice,
                                                            {.server_text = framework::ServerText::Never});
  MAH::MAH1_Ready_Request ready;
  ready.Ready = true;
  // Shared by both outcomes: any server text becomes a notice, and a confirmed Ready keeps the
  // button off.
  auto answered = [](InRoomPanelView& self, const MAH::MAH1_Ready_Response& answer,
                     const MAH::MAH1_Ready_Request&) {
    if (answer.ErrorMsg && !answer.ErrorMsg->empty()) framework::Notices::Notify(*answer.ErrorMsg);
    if (answer.Ready) self.btnReady->SetInteractable(false);
  };
  framework::SendRequest<MAH::MAH1_Ready_Response>(
      *this, ready,
      {.on_success = answered,
       .on_error =
           [answered](InRoomPanelView& self, const MAH::MAH1_Ready_Response& answer,
                      const MAH::MAH1_Ready_Request& asked) {
             // Runs before the button is enabled, because it may disable it; the last call
             // decides.
             answered(self, answer, asked);
             // Refused: the player may try again.
             self.btnReady->SetInteractable(true);
           },
       .server_text = framework::ServerText::Never});
}

void InRoomPanelView::ActAddCoin() {
  if (auto* popups = PopupFeatureManager::Instance())
    popups->PopupExchange_ShowPopup(true, PopupFeatureManager::EPopupPriority::HIGH);
}

void InRoomPanelView::UpdateMoney() {
  txtRuby->SetText(framework::MoneyHelper::FormatAbsoluteWithoutUnit(User::RUBY()));
  txtCoin->SetText(framework::MoneyHelper::FormatAbsoluteWithoutUnit(User::COIN()));
}

// Finds the picture for a hero and skin in the config. Any miss gives an empty string: no config,
// a negative id, an unknown hero or an unknown skin. The callers take empty as a sign to leave the
// present sprite alone.
std::string InRoomPanelView::Thumbnail(std::int32_t hero, std::int32_t skin) const {
  auto* config = Ravok::Controller::ConfigLoader::Instance();
  if (!config || hero < 0 || skin < 0) return {};
  const auto* skins = config->GetCharacterSkin(static_cast<EnumDefine::CHARACTER>(hero));
  if (!skins) return {};
  auto found = skins->find(static_cast<EnumDefine::CHARACTER_SKIN>(skin));
  return found == skins->end() ? std::string() : found->second.Thumbnail;
}

// Fills the fixed rows from the server's list. The local player has to be in it, because that
// player's team decides order and colours; without that entry nothing changes.
void InRoomPanelView::ShowPlayers(const std::vector<SBI::Player>& players) {
  const auto me = std::ranges::find(players, User::USER_ID(), &SBI::Player::UserId);
  if (me == players.end()) return;
  const std::int32_t team = me->TeamId;
  // The other team first, the local team after it.
  std::vector<SBI::Player> ordered;
  // copy_if keeps the server's order within a team. With the local team 1 and players A(1), B(2),
  // C(1), D(2) the rows become B, D, A, C.
  std::ranges::copy_if(players, std::back_inserter(ordered),
                       [team](const auto& p) { return p.TeamId != team; });
  std::ranges::copy_if(players, std::back_inserter(ordered),
                       [team](const auto& p) { return p.TeamId == team; });
  for (std::size_t i = 0; i < listPlayer.size(); ++i) {
    ItemPlayer& row = *listPlayer[i];
    // Spare rows are hidden and lose their user id, so that a ready push for a player who has left
    // does not find the old row.
    if (i >= ordered.size()) {
      row.userId = -1;
      row.GetNode().SetActive(false);
      continue;
    }
    const SBI::Player& player = ordered[i];
    row.userId = player.UserId;
    // As typed: no markup, no term.
    row.txtNickname->SetLiteral(true);
    row.txtNickname->SetText(player.Nickname.value_or(""));
    row.txtNickname->SetColor(player.TeamId == team ? kOwnTeam : kOtherTeam);
    // A new list clears the ready marks; OnPush sets them again from the ready pushes.
    row.iconReady->GetNode().SetActive(false);
    if (std::string picture = Thumbnail(player.CharacterId, player.CosmeticId); !picture.empty())
      row.imgHero->SetSprite(picture);
    // imgOtherPlayer shows exactly while the hero id is negative, the case in which Thumbnail has
    // no picture and imgHero keeps its old one.
    row.imgOtherPlayer->GetNode().SetActive(player.CharacterId < 0);
    row.GetNode().SetActive(true);
  }
}

// Sorts the pushes by code: room chat becomes a new line, and a ready push updates the row of its
// player. Chat of another type is ignored.
void InRoomPanelView::OnPush(std::uint8_t code, const wire::Table& data) {
  if (code == kChatPush) {
    const MSG::MSG0_Push push(data);
    if (push.Type != kRoomChat) return;
    ChatLine(push.Nickname.value_or(""), push.Message.value_or(""), push.IsMemberVip);
    scrChat->SetVerticalPosition(1);
  } else if (code == kReadyPush) {
    const MAH::MAH1_Ready_Push push(data);
    for (const auto& row : listPlayer) {
      // Rows are matched by the userId that ShowPlayers stored. The push also brings hero and
      // skin, so the picture follows the player's final choice along with the mark.
      if (!row || row->userId != push.UserId) continue;
      row->iconReady->GetNode().SetActive(push.Ready);
      if (std::string picture = Thumbnail(push.CharacterId, push.SkinId); !picture.empty())
        row->imgHero->SetSprite(picture);
      break;
    }
    Vantor::Utilities::Facebook::SocialSdk::Current().LogAppEvent(
        "Hero_Equiped_" + push.Nickname.value_or(""), {});
  }
}

void InRoomPanelView::ShowNewMgs(const MSG::MSG0_Push& mgs) {
  if (mgs.Type != 0 && mgs.Type != 3) return;
  ChatLine(mgs.Nickname.value_or(""), mgs.Message.value_or(""), mgs.IsMemberVip);
  scrChat->SetVerticalPosition(1);
}

void InRoomPanelView::SendChat(const std::string& text) {
  // Trimmed first, so that input of nothing but whitespace sends no message. No line is drawn
  // here; ChatLine is called for pushes and for the history.
  const std::string trimmed = engine::Utf8::Trim(text);
  if (trimmed.empty()) return;
  MSG::MSG0_Request request;
  request.Message = trimmed;
  request.Type = kRoomChat;
  framework::SendRequest<MSG::MSG0_Response>(*this, request, {.server_text = framework::ServerText::Never});
}

// Replaces what the chat shows with the server's history. Lines are hidden again here because
// pushes may have added some after RequestRoomData cleared them.
void InRoomPanelView::ShowHistory(const std::vector<MSG::ChatDetail>& lines) {
  engine::Node& content = ChatContent();
  for (std::size_t i = 0; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
  for (const MSG::ChatDetail& line : lines)
    ChatLine(line.Nickname.value_or(""), line.Message.value_or(""), line.IsMemberVip);
  scrChat->SetVerticalPosition(1);
}

engine::Node& InRoomPanelView::ChatContent() const { return *scrChat->Content(); }
engine::Node& InRoomPanelView::HeroContent() const { return *scrHeroes->Content(); }

engine::Label& InRoomPanelView::ChatLine(const std::string& nickname, const std::string& message, bool vip) {
  engine::Node& content = ChatContent();
  engine::Node& tmpl = itemChatTemplate->GetNode();
  // Full: the oldest line (the template sits among the lines, hidden) makes room.
  if (content.ChildCount() >= kChatLines) {
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
      engine::Node& child = content.Child(i);
      if (&child == &tmpl || !child.ActiveSelf()) continue;
      child.SetActive(false);
      break;
    }
  }
  engine::Node* line = nullptr;
  // A hidden child is free for reuse. The template is hidden too and has to be skipped, or the
  // next clone would copy a used line.
  for (std::size_t i = 0; i < content.ChildCount() && !line; ++i) {
    engine::Node& child = content.Child(i);
    if (&child != &tmpl && !child.ActiveSelf()) line = &child;
  }
  if (!line) line = &engine::LayoutLoader::Clone(tmpl, content);
  line->SetActive(true);
  // A reused node may sit anywhere among the children. Moving it last keeps child order equal to
  // order of arrival, which the search for the oldest line relies on.
  line->SetAsLastSibling();
  auto& label = *line->GetComponent<engine::Label>();
  label.SetText(FormatLine(chatMessageFormat, nickname, message));
  // The line's first child, if the template has one, serves as its VIP mark; it is set either way
  // because a reused line keeps its former state.
  if (line->ChildCount() > 0) line->Child(0).SetActive(vip);
  return label;
}

// The hero choice.

void InRoomPanelView::ShowGemSlots(const std::vector<IVT::GemsSlot>& slots) {
  // Only active pages are kept, and each goes into gemsSlot and the dropdown together, so that an
  // option's index is its position in gemsSlot. With pages 1, 2 and 3 and page 2 inactive, option
  // 1 is page 3. gemsSlot has to be empty on entry, which RequestRoomData sees to.
  dropdownGemsSlot->ClearOptions();
  for (const IVT::GemsSlot& slot : slots) {
    if (!slot.Active) continue;
    gemsSlot.push_back(slot);
    dropdownGemsSlot->AddOption(engine::Label::Escape(slot.SlotName.value_or("")));
  }
  if (!gemsSlot.empty()) txtGemValue->SetText(std::to_string(gemsSlot.front().GemsLevel));
  // Without notification, so that OnGemSlotChanged and its click sound stay reserved for the
  // player's own choice.
  dropdownGemsSlot->SetValueWithoutNotify(0);
  dropdownGemsSlot->RefreshShownValue();
}

// Updates only the level text. The choice itself is not stored, as ChosenGemSlot reads it from the
// dropdown when it is needed.
void InRoomPanelView::OnGemSlotChanged(int index) {
  PlaySound(EnumDefine::LobbySound::UI_CLICK_2);
  if (index >= 0 && static_cast<std::size_t>(index) < gemsSlot.size())
    txtGemValue->SetText(std::to_string(gemsSlot[static_cast<std::size_t>(index)].GemsLevel));
}

// Hands out the first hidden hero row and clones the template only when none is left, so the list
// grows to the largest number of heroes shown so far. The row is returned active, which keeps the
// next call from handing it out again.
ItemHero& InRoomPanelView::GetItemHero() {
  engine::Node& content = HeroContent();
  engine::Node& tmpl = itemHeroTemplate->GetNode();
  for (std::size_t i = 0; i < content.ChildCount(); ++i) {
    engine::Node& child = content.Child(i);
    if (&child == &tmpl || child.ActiveSelf()) continue;
    if (auto* row = child.GetComponent<ItemHero>()) {
      child.SetActive(true);
      return *row;
    }
  }
  engine::Node& copy = engine::LayoutLoader::Clone(tmpl, content);
  copy.SetActive(true);
  return *copy.GetComponent<ItemHero>();
}

// Rebuilds the hero list by hiding all rows and taking them back one by one through GetItemHero.
// It ends by picking the player's current hero, if the list has it.
void InRoomPanelView::ShowHeroes(const std::vector<SHP::Character>& characters) {
  engine::Node& content = HeroContent();
  for (std::size_t i = 0; i < content.ChildCount(); ++i) content.Child(i).SetActive(false);
  const std::int32_t current = User::CURRENT_CHARACTER();
  for (const SHP::Character& hero : characters) {
    ItemHero& row = GetItemHero();
    // Named after its hero, so that a script finds it.
    row.GetNode().SetName("hero_" + std::to_string(hero.CharacterId));
    if (std::string picture = Thumbnail(hero.CharacterId, hero.SkinId); !picture.empty())
      row.imgHero->SetSprite(picture);
    const bool owned = hero.Active != 0;
    row.selected->SetActive(hero.CharacterId == current);
    row.overlay->SetActive(!owned);
    row.imgFrame->SetSprite(owned ? sprHeroFrameActive : sprHeroFrameInactive);
    // A hero the player does not own can still be pressed when its InvId is above 0, that is, when
    // a card for it is in the inventory.
    row.btn->SetInteractable(owned || hero.InvId > 0);
    // A reused row still has the listener of the hero it showed before; without this one press
    // would pick both.
    row.btn->RemoveAllListeners();
    // The listener outlives this call, so it copies the hero and holds the row by handle.
    engine::Handle<ItemHero> handle(&row);
    row.btn->AddListener([this, handle, hero] {
      if (handle) OnClickPickHero(handle.Get(), hero);
    });
  }
  const auto chosen = std::ranges::find(characters, current, &SHP::Character::CharacterId);
  // A null item leaves the selection marks as the loop has just set them.
  if (chosen != characters.end()) OnClickPickHero(nullptr, *chosen);
}

// Makes a hero the current choice: marks its row, shows its name picture and model, caches its ids
// for ActReady and asks for its details.
void InRoomPanelView::OnClickPickHero(ItemHero* item, const SHP::Character& player) {
  if (item) {
    engine::Node& content = HeroContent();
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
      if (auto* row = content.Child(i).GetComponent<ItemHero>()) row->selected->SetActive(row == item);
  }
  // The name picture is found by file name with case ignored, so a hero called "Zido" matches
  // "ui/room/names/zido". An empty name or one without a picture clears the image.
  const std::string name = Lower(player.CharacterName.value_or(""));
  const auto picture = std::ranges::find_if(
      sprHeroNames, [&name](const std::string& path) { return Lower(BaseName(path)) == name; });
  imgHeroName->SetSprite(picture == sprHeroNames.end() || name.empty() ? std::string() : *picture);
  // The name pictures may differ in size, so the image takes the size of its new sprite, if there
  // is one.
  if (imgHeroName->HasSprite()) imgHeroName->SetNativeSize();
  // This pair is what ActReady sends. The cast keeps the low eight bits, so skin ids from 0 to 255
  // pass unchanged.
  _cachePlayerID = player.CharacterId;
  _cacheSlotID = static_cast<std::uint8_t>(player.SkinId);
  lobbyCharacter->ActiveCharacter(player.CharacterId, player.SkinId);
  GetCharacterDetail(player.CharacterId);
}

void InRoomPanelView::GetCharacterDetail(std::int32_t characterId) {
  SHP::SHP3_CharacterDetailRequest request;
  request.CharacterId = static_cast<std::int16_t>(characterId);
  framework::SendRequest<SHP::SHP3_CharacterDetailResponse>(
      *this, request,
      {.on_success = [](InRoomPanelView& self, const SHP::SHP3_CharacterDetailResponse& answer,
                        const SHP::SHP3_CharacterDetailRequest&) { self.ShowDetail(answer); },
       .server_text = framework::ServerText::Never});
}

// Sets up the three skill buttons, selects the gem page stored for the hero and gets the stats
// shown, at once if there are no pages and otherwise after the page's bonuses were fetched.
void InRoomPanelView::ShowDetail(const SHP::SHP3_CharacterDetailResponse& detail) {
  const auto hero = static_cast<EnumDefine::CHARACTER>(_cachePlayerID);
  const Ravok::Controller::SkillIcon* icons =
      Ravok::Controller::ConfigLoader::Instance()
          ? Ravok::Controller::ConfigLoader::Instance()->GetSkillIcon(hero)
          : nullptr;
  const std::vector<SHP::Skill> skills = detail.Skills.value_or(std::vector<SHP::Skill>{});
  const std::array<UICButton*, 3> buttons{btnSkill1.Get(), btnSkill2.Get(), btnSkill3.Get()};
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    UICButton& button = *buttons[k];
    if (icons) {
      // Buttons 0, 1 and 2 take IconNormal, IconA and IconB. Without icons for the hero the images
      // stay as they are.
      const std::string& icon = k == 0 ? icons->IconNormal : k == 1 ? icons->IconA : icons->IconB;
      if (auto* image = button.GetNode().GetComponent<engine::Image>()) image->SetSprite(icon);
    }
    // With two skills the third button, k = 2, ends here. Its callbacks are dropped because they
    // would still show the text of the hero picked before.
    if (k >= skills.size()) {
      // A skill the hero does not have shows no description.
      button.onDown = nullptr;
      button.onUp = nullptr;
      continue;
    }
    const std::string text = engine::Label::Escape(skills[k].Guid.value_or(""));
    // The button keeps its callbacks after this method returns, so they hold the parts by handle
    // and own a copy of the text.
    engine::Handle<UICButton> held(&button);
    engine::Handle<engine::Label> description = txtSkillDesc;
    button.onDown = [held, description, text] {
      if (!held || !description) return;
      description->SetText(text);
      engine::Node& node = held->GetNode();
      // The label's parent is the box around the description. Moving and switching the box takes
      // the label with it.
      engine::Node* tip = description->GetNode().Parent();
      if (!tip || !node.Parent()) return;
      // The rise is added in the coordinates of the button's parent and only then converted to
      // world space, so it scales with the layout. A button at (100, 40) puts the box at (100,
      // 120) in those coordinates.
      tip->SetWorldPosition(node.Parent()->WorldMatrix().Apply(node.LocalPosition() + kTooltipRise));
      tip->SetActive(true);
    };
    button.onUp = [description] {
      if (description && description->GetNode().Parent()) description->GetNode().Parent()->SetActive(false);
    };
  }
  // Finds the page saved for this hero. gemsSlot holds only active pages, so an inactive one is
  // not found and the dropdown keeps its choice.
  const auto selected = std::ranges::find(
      gemsSlot, detail.SlotSelected, [](const IVT::GemsSlot& slot) { return std::int16_t{slot.SlotId}; });
  if (selected != gemsSlot.end()) {
    dropdownGemsSlot->SetValueWithoutNotify(static_cast<int>(selected - gemsSlot.begin()));
    dropdownGemsSlot->RefreshShownValue();
  }
  if (gemsSlot.empty()) return ShowStats(detail, nullptr);
  IVT::GetGemsSlotDetailRequest page;
  page.SlotId = static_cast<std::uint8_t>(ChosenGemSlot());
  // detail is copied, since the answer comes after this method has returned. A refused request
  // also leads to ShowStats, with null, so that the base values appear and not those of the
  // previous hero.
  auto show = [detail](InRoomPanelView& self, const IVT::GetGemsSlotDetailResponse& answer,
                       const IVT::GetGemsSlotDetailRequest&) {
    self.ShowStats(detail, answer.ErrorCode == 0 ? &answer : nullptr);
  };
  framework::SendRequest<IVT::GetGemsSlotDetailResponse>(
      *this, page, {.on_success = show, .on_error = show, .server_text = framework::ServerText::Never});
}

// Writes the six stats. A null bonus means base values alone; Push and PushUp are shown without a
// bonus in both cases.
void InRoomPanelView::ShowStats(const SHP::SHP3_CharacterDetailResponse& detail,
                                const IVT::GetGemsSlotDetailResponse* bonus) {
  auto sum = [](std::int32_t base, float extra) {
    // The bonus is a float and the sum is printed in its shortest form: 120 and 5.5 give "125.5",
    // while 120 and 5 give "125".
    return fmt::format("{}", static_cast<float>(base) + extra);
  };
  if (bonus) {
    attackText->SetText(sum(detail.Attack, bonus->Damage));
    defenseText->SetText(sum(detail.Defence, bonus->Defense));
    hpText->SetText(sum(detail.HP, bonus->Hp));
    speedText->SetText(sum(detail.Speed, bonus->Speed));
  } else {
    attackText->SetText(std::to_string(detail.Attack));
    defenseText->SetText(std::to_string(detail.Defence));
    hpText->SetText(std::to_string(detail.HP));
    speedText->SetText(std::to_string(detail.Speed));
  }
  pushPowerText->SetText(std::to_string(detail.Push));
  pushResistanceText->SetText(std::to_string(detail.PushUp));
}

// Uses the hero's card and makes that hero the choice. The request has to read InvId before it is
// set to 0, and the caller's entry is changed, so it no longer names a card.
void InRoomPanelView::OnEquip(ItemHero& item, SHP::Character& player) {
  if (_controller) _controller->Request_UseHeroes(player.InvId);
  player.InvId = 0;
  OnClickPickHero(&item, player);
}

}  // namespace lobby
