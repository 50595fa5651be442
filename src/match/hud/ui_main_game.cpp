/*
 * Runs the HUD of a match: clock, player cards, chat, flag banner, kill feed, damage numbers and
 * end screen. The first CountDownTimeMatch makes the cards and the ally list; health, flag and
 * capture pushes find their card by actor number in _dictionFlagInfo, and those that come earlier
 * find none. After that push the clock runs locally in Update. Kill notices and damage numbers are
 * passed on to their own components, and the end of the match plays as a routine.
 */
#include "match/hud/ui_main_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"
#include "framework/data/string_define.h"
#include "framework/sound/lobby_sound_controller.h"
#include "match/hud/end_game_achievement_view.h"
#include "match/hud/hud_rules.h"
#include "match/hud/info_flag_player.h"
#include "match/hud/kill_noty_animation.h"
#include "match/hud/show_damage_controller.h"

namespace Ravok::Controller {
namespace {

// The values of push.State that UpdateCaptureFlag handles; others change nothing.
constexpr std::uint8_t kTaking = 1, kBrokenOff = 2, kCaptured = 3, kNotice = 4;
const engine::Color kClockRed = engine::Color::Hex(0xFF4D6D);

// A term of the current language with its blanks filled; the English
// wording when a translation's blanks are broken.
template <typename... Args>
std::string Term(std::string_view key, std::string_view english, const Args&... args) {
  // A translation is known only at run time, so a wrong blank shows up as a thrown format_error,
  // not as a build error.
  try {
    return fmt::format(fmt::runtime(StringDefine::GetTernTranslate(key)), args...);
  } catch (const fmt::format_error&) {
    return fmt::format(fmt::runtime(english), args...);
  }
}

}  // namespace

// The slot is made on first use, so it does not depend on the order in which statics are
// initialised. Awake claims it and OnDestroy releases it.
framework::InstanceSlot<UIMainGame>& UIMainGame::Slot() {
  static framework::InstanceSlot<UIMainGame> slot;
  return slot;
}

void UIMainGame::Bind(engine::Binder& binder) {
  binder.Bind("txtTimeCountDown", _txtTimeCountDown).Bind("prfFlagInfo", _prfFlagInfo);
  binder.Bind("killFeed", _animKillNoty).Bind("damageNumbers", _showDame);
  binder.Bind("flagBanner", _animAppearFlag).Bind("txtFlagWarning", _txtFlagWarning);
  binder.Bind("avaPlayerCapture", _avaPlayerCapture);
  binder.Bind("quickChatContainer", _quickChatContainer).Bind("textChatContainer", _textChatContainer);
  // The text chat button may be absent from the layout, so WireChat tests it before use.
  binder.Bind("btnShowQuickChat", _btnShowQuickChat).Bind("btnShowTextChat", _btnShowTextChat, true);
  binder.Bind("inputChat", _inputChat).Bind("prfQuickChat", _prfQuickChat);
  binder.Bind("skelVictory", _skelVictory).Bind("endgameAchivement", _endgameAchivement);
}

void UIMainGame::Awake() {
  Slot().Claim(*this);
  _dictionFlagInfo.clear();
  _idDongMinh.clear();
  _listQuickChat = {"Go together", "Go on", "Withdraw", "Low Enemy Blood", "Quickly capture the flag",
                    "Wait for me"};
  // The card template stays hidden for good; its copies are switched on one by one. The title, end
  // screen and chat panels wait for their moment.
  _prfFlagInfo->SetActive(false);
  _skelVictory->GetNode().SetActive(false);
  _endgameAchivement->GetNode().SetActive(false);
  _quickChatContainer->SetActive(false);
  _textChatContainer->SetActive(false);
  // Comes after _listQuickChat is filled, because it makes one button per phrase.
  WireChat();
}

void UIMainGame::OnDestroy() { Slot().Release(*this); }

void UIMainGame::Start() {}

void UIMainGame::WireChat() {
  // The sprite buttons, depth first: button n sends sprite n of the chat sheet.
  if (!_quickChatContainer->Children().empty()) {
    int index = 0;
    // The container itself is still hidden: the buttons count by their own switch.
    for (engine::Button* button :
         _quickChatContainer->Children().front()->GetComponentsInChildren<engine::Button>(true)) {
      // A switched-off button takes no number, so the first one in use sends sprite 0 and the
      // fourth sprite 3.
      if (!button->GetNode().ActiveSelf()) continue;
      // Each listener needs its own copy, as index keeps counting after the listener is added.
      const int sprite = index++;
      button->AddListener([this, sprite] {
        Send(fmt::format("<sprite={}>", sprite));
        _quickChatContainer->SetActive(false);
      });
    }
  }
  // Opening one panel closes the other, so the two are not open together.
  _btnShowQuickChat->AddListener([this] {
    _quickChatContainer->SetActive(!_quickChatContainer->ActiveSelf());
    _textChatContainer->SetActive(false);
  });
  if (_btnShowTextChat)
    _btnShowTextChat->AddListener([this] {
      _textChatContainer->SetActive(!_textChatContainer->ActiveSelf());
      _quickChatContainer->SetActive(false);
    });
  // Shared by the input field and the phrase buttons. Empty text sends nothing but still clears
  // the field and closes the panel. Listeners capture it by value because this local is gone once
  // WireChat returns.
  auto typed = [this](const std::string& text) {
    if (!text.empty()) Send(text);
    _inputChat->SetText("");
    _textChatContainer->SetActive(false);
  };
  _inputChat->EditEnded().Add([typed](const std::string& text) { typed(text); });
  _prfQuickChat->SetActive(false);
  for (std::size_t i = 0; i < _listQuickChat.size(); ++i) {
    // The copies go under the template's parent and are switched on, since the template itself was
    // just hidden.
    engine::Node& copy = engine::LayoutLoader::Clone(*_prfQuickChat, *_prfQuickChat->Parent());
    copy.SetName(fmt::format("phrase{}", i));
    copy.SetActive(true);
    const std::string phrase = _listQuickChat[i];
    if (auto* label = copy.GetComponentInChildren<engine::Label>(true)) {
      label->SetLiteral(true);
      label->SetText(phrase);
    }
    if (auto* button = copy.GetComponent<engine::Button>())
      button->AddListener([typed, phrase] { typed(phrase); });
  }
}

void UIMainGame::Send(const std::string& text) {
  // send_chat is set from outside the HUD. While it is unset the line is dropped with a warning.
  if (send_chat) {
    send_chat(text);
  } else {
    engine::Log::Warning("UIMainGame", "no match to send the chat line to");
  }
}

void UIMainGame::CountDownTimeMatch(std::int32_t /*actorNr*/, std::uint8_t teamID, std::int64_t time,
                                    const std::vector<GameProtocol::GAM::PlayerGameInfo>& players) {
  // Only the first push counts: later ones neither add cards nor correct the clock.
  if (_isFirstPush) return;
  for (const auto& player : players) {
    // An actor listed twice gets one card. The last value stored is the map's size before the
    // insert, so cards are numbered 0, 1, 2 in the order they are made.
    if (!_dictionFlagInfo.contains(player.ActorNbr)) {
      engine::Node& copy = engine::LayoutLoader::Clone(*_prfFlagInfo, *_prfFlagInfo->Parent());
      copy.SetActive(true);
      auto* card = copy.GetComponent<InfoFlagPlayer>();
      card->SetUpInfo(player, teamID);
      _dictionFlagInfo.emplace(player.ActorNbr, FlagInfo{0, card, static_cast<int>(_dictionFlagInfo.size())});
    }
    // The local player is in this list too, since the test is only for the team.
    if (player.TeamId == teamID) _idDongMinh.push_back(player.ActorNbr);
  }
  _animKillNoty->SetKillInfo(players);
  _isFirstPush = true;
  // Counted in seconds, as Update takes the frame time off it.
  _totalTime = static_cast<double>(time);
  _timeNhapNhay = 0;
}

void UIMainGame::Update() {
  // At zero the clock stops and keeps the last text written.
  if (_totalTime <= 0) return;
  if (_totalTime <= HudRules::kBlinkFromSeconds) {
    // A phase that runs from 0 to 1 second and starts over; ClockAt receives it along with the
    // time left.
    _timeNhapNhay += engine::Clock::Current().DeltaTime();
    if (_timeNhapNhay > 1.0) _timeNhapNhay = 0;
    _txtTimeCountDown->SetColor(kClockRed);
  }
  // Written before the frame's time is taken off, so the first frame shows the full time received.
  _txtTimeCountDown->SetText(HudRules::ClockAt(_totalTime, _timeNhapNhay).text);
  _totalTime -= engine::Clock::Current().DeltaTime();
}

const std::string& UIMainGame::ClockText() const { return _txtTimeCountDown->Text(); }
bool UIMainGame::ClockRed() const { return _txtTimeCountDown->GetColor() == kClockRed; }

// Updates for actors without a card are skipped.
void UIMainGame::UpdateHealth(const std::vector<GameProtocol::GAM::PlayerUpdate>& updates) {
  for (const auto& update : updates)
    if (auto found = _dictionFlagInfo.find(update.CharacterID);
        found != _dictionFlagInfo.end() && found->second.Display)
      found->second.Display->UpdateHealth(update.RemainHp);
}

// Stores the new count on one card and then places the whole row again, because one change can
// move several cards.
void UIMainGame::UpdateFlagDirection(std::int32_t id, std::int32_t total) {
  auto found = _dictionFlagInfo.find(id);
  if (found == _dictionFlagInfo.end() || !found->second.Display) return;
  found->second.TotalFlag = total;
  found->second.Display->UpdateFlag(total);
  std::vector<const FlagInfo*> cards;
  for (const auto& [actor, info] : _dictionFlagInfo) cards.push_back(&info);
  // The map runs by actor number, so creation order has to be restored first: if actor 7 was made
  // before actor 3, the map yields 3, 7 and the sort gives 7, 3. CardOrder therefore gets the
  // counts in a stable order.
  std::sort(cards.begin(), cards.end(),
            [](const FlagInfo* a, const FlagInfo* b) { return a->made < b->made; });
  std::vector<std::int32_t> flags;
  for (const FlagInfo* card : cards) flags.push_back(card->TotalFlag);
  // Behind the cards sits the inactive template, so places start after it.
  const int first = _prfFlagInfo->SiblingIndex() + 1;
  int place = 0;
  // Each index points into cards. With first = 1 and the order 2, 0, 1, card 2 goes to place 1,
  // card 0 to 2 and card 1 to 3. The place advances only for a card that still exists, so no gap
  // is left.
  for (std::size_t index : HudRules::CardOrder(flags))
    if (cards[index]->Display) cards[index]->Display->SetIndex(first + place++);
}

// Reads the order back from the scene nodes, not from the counts, so it tells what is really
// displayed. The pairs sort by sibling index first.
std::vector<std::int32_t> UIMainGame::CardOrder() const {
  std::vector<std::pair<int, std::int32_t>> placed;
  for (const auto& [actor, info] : _dictionFlagInfo)
    if (info.Display) placed.emplace_back(info.Display->GetNode().SiblingIndex(), actor);
  std::sort(placed.begin(), placed.end());
  std::vector<std::int32_t> actors;
  for (const auto& [index, actor] : placed) actors.push_back(actor);
  return actors;
}

// Null both for an unknown actor and for a card whose node is gone.
InfoFlagPlayer* UIMainGame::Card(std::int32_t actor) const {
  auto found = _dictionFlagInfo.find(actor);
  return found == _dictionFlagInfo.end() ? nullptr : found->second.Display.Get();
}

// The list is empty until the first clock push, so until then each actor counts as a foe.
bool UIMainGame::IsAlly(std::int32_t actor) const {
  return std::find(_idDongMinh.begin(), _idDongMinh.end(), actor) != _idDongMinh.end();
}

void UIMainGame::ShowKillNoty(const GameProtocol::GAM::GAM27_Push& push, bool isDeathMap) {
  _animKillNoty->EnQueueNoty(push);
  // In this mode a player's kills take the place of flags on the card and decide its position. A
  // KillerID without a card changes nothing.
  if (isDeathMap) UpdateFlagDirection(push.KillerID, push.NumKill);
}

void UIMainGame::ShowDamage(float x, float y, bool ally, float amount) {
  _showDame->ShowDamage(x, y, ally, amount);
}

// The text is set as markup so that colour tags work; a caller that puts a player's name in it has
// to escape the name first.
void UIMainGame::SetBanner(const std::string& text, bool with_avatar) {
  _txtFlagWarning->SetText(text);
  _avaPlayerCapture->GetNode().SetActive(with_avatar);
}

void UIMainGame::LowerBannerAfter(double seconds) {
  // Each banner that asks for it has a lowering of its own: a later one
  // neither moves nor cancels an earlier one's.
  CallAfter(seconds, [this] { _animAppearFlag->SetBool("show", false); });
}

// Raises the banner through the "show" flag, which LowerBannerAfter clears again; most capture
// states use triggers instead.
void UIMainGame::ShowWarningFlagAppear() {
  SetBanner(StringDefine::GetTernTranslate("MATCH_FLAG_APPEARS"), false);
  _animAppearFlag->SetBool("show", true);
  LowerBannerAfter(kBannerSeconds);
}

void UIMainGame::UpdateCaptureFlag(const GameProtocol::GAM::GAM26_Push& push) {
  const std::string_view colour = IsAlly(push.ActorNr) ? kAllyColour : kFoeColour;
  // The name goes inside a coloured string, where a nickname like "<sprite=1>Bramble" would
  // otherwise be read as a tag.
  const std::string name = engine::Label::Escape(push.Nickname.value_or(""));
  switch (push.State) {
    case kTaking:
      SetBanner(Term("MATCH_FLAG_TAKING", "Flag is being taken <color={0}>{1}</color>", colour, name), false);
      _animAppearFlag->SetTrigger("chiemco");
      break;
    // Only the animation changes here; the banner keeps its text.
    case kBrokenOff: _animAppearFlag->SetTrigger("hide"); break;
    case kCaptured:
      // Without a config the picture from the last capture stays, and the banner still shows an
      // avatar.
      if (auto* config = ConfigLoader::Instance())
        _avaPlayerCapture->SetSprite(
            config->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(push.CharacterType)));
      SetBanner(Term("MATCH_FLAG_CAPTURED", "<color={0}>{1}</color> captured flag successfully ({2})", colour,
                     name, push.TotalFlag),
                true);
      _animAppearFlag->SetTrigger("complete");
      // The total comes from the push and replaces the stored count, so a repeated push does not
      // count a flag twice.
      UpdateFlagDirection(push.ActorNr, push.TotalFlag);
      break;
    case kNotice:
      // The server's own notice, markup and all.
      SetBanner(push.Nickname.value_or(""), false);
      _animAppearFlag->SetTrigger("chiemco");
      // Among these states only a notice asks to be lowered by time.
      LowerBannerAfter(kBannerSeconds);
      break;
    default: break;
  }
}

KillNotyAnimation& UIMainGame::KillFeed() const { return *_animKillNoty; }
EndGameAchievementView& UIMainGame::EndScreen() const { return *_endgameAchivement; }

bool UIMainGame::BannerShown() const {
  // Up, or on its way up; not while it goes down.
  const std::string_view state = _animAppearFlag->CurrentState();
  // These must match the state names in the banner's animator; a renamed state would count as not
  // shown.
  return state == "Show" || state == "TakingIn" || state == "Taking" || state == "Complete";
}
const std::string& UIMainGame::BannerText() const { return _txtFlagWarning->Text(); }

void UIMainGame::ShowEndGameAchivement(const GameProtocol::GAM::GAM8_Push& push) {
  // Returns at once; the title and the end screen follow over the next seconds.
  StartRoutine(EndSequence(push));
}

// The push is taken by value because the routine resumes after the caller has returned, when a
// reference could point to a message that is gone.
engine::Routine UIMainGame::EndSequence(GameProtocol::GAM::GAM8_Push push) {
  // Both 1 and 2 count as a victory here; only 0 is a defeat.
  const bool victory = push.MatchStatus != 0;
  _skelVictory->GetNode().SetActive(true);
  _skelVictory->GetSkeleton().SetAnimation(0, victory ? "victory_01" : "defeat_01", false);
  if (auto* sound = LobbySoundController::Instance())
    sound->PlaySound(victory ? EnumDefine::LobbySound::BATTLE_VICTORY
                             : EnumDefine::LobbySound::BATTLE_DEFEAT);
  // The title has the screen to itself for this long; the results replace it afterwards.
  co_await engine::Seconds(kTitleSeconds);
  _skelVictory->GetNode().SetActive(false);
  _endgameAchivement->GetNode().SetActive(true);
  _endgameAchivement->SetValueData(push);
}

}  // namespace Ravok::Controller
