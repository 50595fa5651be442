#pragma once
// The lobby's play panel: the play, ranked and story buttons (matchmaking
// comes later; until then they say "Coming Soon !"), the daily online-time
// reward with its countdown and the list of what a claim gave, and the
// world chat's input and history.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"

namespace engine {
class Button;
class InputField;
class Label;
class Node;
}  // namespace engine
namespace GameProtocol::LOB::Entiies {
struct ItemReward;
}
namespace GameProtocol::MAH {
struct TeamPlayer;
}

namespace lobby {

class MatchingPanelView : public framework::BaseView {
 public:
  QC_COMPONENT(MatchingPanelView)
  static constexpr int kRewardCells = 4;

  static MatchingPanelView* Instance();
  void Bind(engine::Binder& binder) override;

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

  void ActiveButtonCancleTeam(bool /*active*/) {}
  void UpdatePlayerAcceptInvite(std::int64_t, const std::vector<GameProtocol::MAH::TeamPlayer>&,
                                std::int32_t) {}
  void OnCancelTeam() {}

  // For tests and the driver.
  float CountDown() const { return onlineCountDown; }
  bool CountingDown() const { return canCountDown; }
  engine::Label* StatusText() const;

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;
  void Update() override;

 private:
  void ApplyStatus(std::int32_t leaveTime);

  engine::Handle<engine::Button> btnOnline, btnCloseOnlineReward, _btnNormal, _btnRank, _btnStory, _btnPlay;
  engine::Handle<engine::Label> onlineStatusText;
  engine::Handle<engine::Node> onlineRewardPanel, listRewardParent;
  engine::Handle<engine::InputField> _inputMgs;
  float onlineCountDown = 0;
  bool canCountDown = true;
  std::shared_ptr<framework::IController> panel_controller_;
};

}  // namespace lobby
