#pragma once
// The lobby's play panel. On the PvP side: the play button, which fetches
// the game modes into the mode list (one slot a mode, each with a guide),
// the ranked button, and the controls of team play: the invite button, the
// cancel-team button with the team-mate's name, and the team-mate's hero
// beside the player's own. A developer switch lets the play button match
// with a typed player count. Also the daily online-time gift with its
// countdown and the list of what a claim gave, the world chat's input and
// history, and the story button (offline stages are not open yet).
//
// The matchmaking request itself goes through the lobby's view and
// controller, whose answer opens the matching popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/matching/i_matching_view.h"

namespace engine {
class Button;
class InputField;
class Label;
class Node;
class Toggle;
}  // namespace engine
namespace GameProtocol::LOB::Entiies {
struct ItemReward;
}
namespace GameProtocol::MAH {
struct TeamPlayer;
}
class CharacterLobbyShow;

namespace lobby {

class IMatchingController;

class MatchingPanelView : public framework::BaseView, public IMatchingView {
 public:
  QC_COMPONENT(MatchingPanelView)
  static constexpr int kRewardCells = 4;
  // Ranked is always two against two on the 2v2 map.
  static constexpr std::uint8_t kRankedPlayers = 4, kRankedJoinMode = 2;
  static constexpr std::int32_t kRankedMapId = 2;

  static MatchingPanelView* Instance();
  void Bind(engine::Binder& binder) override;

  // IMatchingView
  void ShowNotifyMessage(const std::string& msg) override;
  void ShowErrorDialog(const std::string& msg, std::int32_t code) override;
  void ShowGameMode(const std::vector<GameProtocol::SBI::GameMode>& GameModes) override;

  // The button handlers of the PvP side.
  void OnClickRequestGameMode();
  void OnClickJoinMode(std::uint8_t maxPlayer, std::uint8_t mode, std::int32_t teamID, std::int32_t mapID);
  void OnClickJoinRankMode();
  void OnToggleDebugClicked(bool isOn);
  void OnClickInviteFriend();
  void OnClickCancelTeam();
  void ShowPopupGuideMode(const GameProtocol::SBI::GameMode& mode);
  void HidePopupGuideMode();
  void HideSelectMode();

  // What other screens call: the ranked button's action (the quest popup's
  // "go"), the settings' invitation locks, the heroes tutorial's press.
  void ReQuestGameMode() { OnClickJoinRankMode(); }
  void RequestLockInvite(bool lockAll, bool lockFriend);
  void TutorialClickRankMode();

  // A team was formed or changed: the team-mate's name and hero show, and
  // only the team's master may start ranked, the one mode a team plays.
  void UpdatePlayerAcceptInvite(std::int64_t masterID,
                                const std::vector<GameProtocol::MAH::TeamPlayer>& teams, std::int32_t teamID);
  // The team was dissolved.
  void OnCancelTeam();
  // While matching (`active` false) nothing but cancel-team may be pressed.
  void ActiveButtonCancleTeam(bool active);

  // The lobby's resume step: waits for the panel's controller, asks for the
  // world chat's history, then for the reward's state.
  void StartHistoryChat();
  engine::Routine IERequestHistoryChat();
  void OnSendMgsChat(const std::string& text);

  void GetOnlineStatus();
  void GetOnlineReward();
  static std::string FormatTime(std::int32_t second);
  void ShowListOnlineReward(const std::vector<GameProtocol::LOB::Entiies::ItemReward>& list);
  void CloseOnlineReward();
  void UpdateTextCountDown();

  // For tests and the driver.
  float CountDown() const { return onlineCountDown; }
  bool CountingDown() const { return canCountDown; }
  engine::Label* StatusText() const;
  std::int32_t CachedTeamId() const { return _cachTeamID; }
  bool IsDebugging() const { return isDebugging; }
  const std::vector<engine::Handle<engine::Button>>& ModeSlots() const { return _btnPlayModes; }

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;
  void Update() override;

 private:
  void ApplyStatus(std::int32_t leaveTime);
  void ShowMode(engine::Button& slot, const GameProtocol::SBI::GameMode& mode);
  void RequestMatching(std::uint8_t maxPlayer, std::uint8_t mode, std::int32_t teamID);
  static void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable);
  engine::Label* CancelTeamText() const;

  // The PvP side.
  engine::Handle<engine::Button> _btnNormalMode, _btnRankMode, _btnInviteFriend, _btnCancelTeam, _btnStory;
  std::vector<engine::Handle<engine::Button>> _btnPlayModes;  // one a mode slot, in list order
  engine::Handle<engine::Node> _panelSelectMode;
  engine::Handle<engine::Button> btnCloseSelectMode;
  engine::Handle<engine::Node> popupGuideMode, flagObj, deadObj;
  engine::Handle<engine::Label> modeNameText, modeDescText;
  engine::Handle<engine::Button> btnClosePopupGuideMode;
  engine::Handle<engine::Toggle> tgDebugPlayerNum;
  engine::Handle<engine::InputField> _inputPlayer;
  bool isDebugging = false;
  engine::Handle<::CharacterLobbyShow> _characterInvited;
  // The last team's id; a cancelled team leaves it, so a later ranked request carries it.
  std::int32_t _cachTeamID = 0;
  std::shared_ptr<IMatchingController> _controller;

  // The online-time gift.
  engine::Handle<engine::Button> btnOnline, btnCloseOnlineReward;
  engine::Handle<engine::Label> onlineStatusText;
  engine::Handle<engine::Node> onlineRewardPanel, listRewardParent;
  float onlineCountDown = 0;  // seconds
  bool canCountDown = true;

  engine::Handle<engine::InputField> _inputMgs;
};

}  // namespace lobby
