#pragma once
// The heads-up display of an online match: the remaining-time clock, one card
// per player (name, avatar, flag or kill count, health), the flag banner,
// the kill feed, floating damage numbers, the quick and typed chat, and the
// victory or defeat title that opens the result screen. It keeps no game
// state beyond what it shows; the match view calls it as the pushes arrive.
// Before the first player list the clock is idle and pushes that need a card
// are ignored; later lists change nothing here.
//
// Layout: ui/match/hud.xml (GamePlay and the HUD gallery include it).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/core/instance_slot.h"
#include "protocol/gam/gam_messages.h"

namespace engine {
class Animator;
class Button;
class Image;
class InputField;
class Label;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace Ravok::Controller {

class EndGameAchievementView;
class InfoFlagPlayer;
class KillNotyAnimation;
class ShowDamageController;

class UIMainGame : public engine::Component {
 public:
  QC_COMPONENT(UIMainGame)
  static constexpr double kIdleClock = -99;  // seconds: before the match starts
  // "Flag Appears" and the server's notices stay up this long, seconds.
  static constexpr double kBannerSeconds = 5;
  static constexpr double kTitleSeconds = 2;  // the title before the result screen
  static constexpr std::string_view kAllyColour = "#00F10F", kFoeColour = "#F10300";

  // The live HUD, or none.
  static UIMainGame* Instance() { return Slot().Get(); }

  // The first player list: a card per player, the local team, the kill
  // feed's names and the clock (seconds). Later calls change nothing.
  void CountDownTimeMatch(std::int32_t actorNr, std::uint8_t teamID, std::int64_t time,
                          const std::vector<GameProtocol::GAM::PlayerGameInfo>& players);
  void UpdateHealth(const std::vector<GameProtocol::GAM::PlayerUpdate>& updates);
  // Queues the notice; in death match the killer's card then counts kills.
  void ShowKillNoty(const GameProtocol::GAM::GAM27_Push& push, bool isDeathMap);
  void ShowDamage(float x, float y, bool ally, float amount);
  void ShowWarningFlagAppear();
  void UpdateCaptureFlag(const GameProtocol::GAM::GAM26_Push& push);
  // The title and its sound, then after kTitleSeconds the result screen.
  void ShowEndGameAchivement(const GameProtocol::GAM::GAM8_Push& push);

  // Sends a chat line to the match (set by the match view).
  std::function<void(const std::string& text)> send_chat;

  // What the screen shows, for the match view's checks and the tests.
  double TimeLeft() const { return _totalTime; }
  const std::string& ClockText() const;
  bool ClockRed() const;
  std::vector<std::int32_t> CardOrder() const;  // actor numbers, as shown
  InfoFlagPlayer* Card(std::int32_t actor) const;
  bool IsAlly(std::int32_t actor) const;
  bool BannerShown() const;
  const std::string& BannerText() const;
  KillNotyAnimation& KillFeed() const;
  EndGameAchievementView& EndScreen() const;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct FlagInfo {
    std::int32_t TotalFlag = 0;
    engine::Handle<InfoFlagPlayer> Display;
    int made = 0;  // order of making, which breaks ties
  };
  static framework::InstanceSlot<UIMainGame>& Slot();
  void UpdateFlagDirection(std::int32_t id, std::int32_t total);
  void Send(const std::string& text);
  // The banner's text and whether the capturer's avatar shows; the
  // animator then takes it up or down.
  void SetBanner(const std::string& text, bool with_avatar);
  // Turns "show" off after `seconds`, whatever the banner shows by then.
  void LowerBannerAfter(double seconds);
  void WireChat();
  engine::Routine EndSequence(GameProtocol::GAM::GAM8_Push push);

  engine::Handle<engine::Label> _txtTimeCountDown;
  double _totalTime = kIdleClock;
  double _timeNhapNhay = 0;  // seconds into the blink
  engine::Handle<engine::Node> _prfFlagInfo;
  std::map<std::int32_t, FlagInfo> _dictionFlagInfo;
  std::vector<std::int32_t> _idDongMinh;  // the local team's actor numbers
  bool _isFirstPush = false;
  engine::Handle<KillNotyAnimation> _animKillNoty;
  engine::Handle<ShowDamageController> _showDame;
  engine::Handle<engine::Animator> _animAppearFlag;  // on the banner: "show", "chiemco", "hide", "complete"
  engine::Handle<engine::Label> _txtFlagWarning;
  engine::Handle<engine::Image> _avaPlayerCapture;
  engine::Handle<engine::Node> _quickChatContainer, _textChatContainer;
  engine::Handle<engine::Button> _btnShowQuickChat, _btnShowTextChat;
  engine::Handle<engine::InputField> _inputChat;
  engine::Handle<engine::Node> _prfQuickChat;
  std::vector<std::string> _listQuickChat;
  engine::Handle<engine::SkeletonGraphic> _skelVictory;
  engine::Handle<EndGameAchievementView> _endgameAchivement;
};

}  // namespace Ravok::Controller
