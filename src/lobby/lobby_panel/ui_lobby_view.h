#pragma once
// The lobby screen's widgets: the player's header (name, level, experience,
// avatar, rank icon and badge with its star bar, coin and ruby, energy,
// ping, battery, free loot-box timer), the eight feature menus and sixteen
// header buttons with the server's feature switches, the badges ("dot"
// children of buttons), the world-chat feed and the options bar.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Node;
class ScrollView;
}  // namespace engine
namespace framework {
class SettingLobby;
}
namespace wire {
class Table;
}
namespace GameProtocol::MSG {
struct ChatDetail;
}

class CharacterLobbyShow;

namespace lobby {

class PopupInvite;

class UILobbyView : public engine::Component {
 public:
  QC_COMPONENT(UILobbyView)
  static constexpr int kMenus = 8;
  static constexpr int kHeaderButtons = 16;
  static constexpr int kChatLines = 20;

  void Bind(engine::Binder& binder) override;

  void ShowMyCharacter();
  void ShowMainLobby(bool isShow);
  void GetGameMode();
  void UpdateHeaderProfile();
  void UpdateHeaderMoney();
  void UpdateHeaderInfor();
  void UpdateEnergy();
  void ShowNoti_Mail(int numSystem, int numPersonal);
  void ShowNoti_LuckyWheel(int number);
  void ShowNoti_Friend(int numInviteFriend, int numChatFriend);
  void ShowNoti_Event(int, int, int) {}
  void CheckOnOffFunctionByServer() {}
  void CountTimeLootbox(std::int32_t seconds);
  // The badge rule: the button's "dot" child shown exactly when `number` > 0.
  static void ShowNotiNumber(engine::Button* button, int number);
  void OnClickCategory(int id);
  void OnClickTopHeader(int id);
  void OpenShop() { OnClickCategory(0); }
  void OnClickShowOffOptions();
  void ShowHeaderWhenClickStory(bool show);
  void AttachMessage(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type);
  // Hides every line of the world-chat feed.
  void ClearChatFeed();
  void BtnAvatarClicked();

  // The name as the header shows it: upper case, cut to 7 characters and
  // "..." when longer than 10.
  static std::string DisplayName(const std::string& name);
  // "01:01:01" for 3661 seconds; "Free" at 0 or below.
  static std::string LootboxText(std::int32_t seconds);
  // A bar's share; an empty band gives an empty bar.
  static float Share(std::int64_t value, std::int64_t min, std::int64_t max);

  engine::Button* MenuButton(int id) const;
  engine::Button* HeaderButton(int id) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AddButtonListeners();
  engine::Routine PingLoop();
  engine::Routine LootboxLoop(std::int32_t seconds);
  void OnPush(std::uint8_t opCode, const wire::Table& data);

  engine::Handle<engine::Label> _txtMoneyCoin, txtMoneyRuby, _txtEnergy, txtDisplayName, txtLevel, txtPing,
      _txtTimeLootbox;
  engine::Handle<engine::Image> imgAvatar, imgExpProgress, imgRankIcon, imgBatery, imgRank, imgStars;
  engine::Handle<engine::Button> btnAvatar, btnShowOffOptions;
  std::vector<engine::Handle<engine::Button>> _listBtnCategorys, _listBtnHeader;
  engine::Handle<engine::Node> goMainLobby;
  engine::Handle<engine::Animator> _animShowOptions;
  engine::Handle<engine::Label> _prfWorldChatText;
  engine::Handle<engine::ScrollView> _scrollChatWorld;
  engine::Handle<::CharacterLobbyShow> _lobbyCharacters;
  engine::Handle<framework::SettingLobby> _settingPanel;
  engine::Handle<PopupInvite> popupInvite;  // the incoming team invitation

  engine::RoutineId coroutinePing;
  engine::RoutineId _routineTimeLootbox;
  engine::RoutineId scroll_after_layout_;  // the feed's second look for its bottom
  std::deque<engine::Handle<engine::Label>> _queuePrfChats;
  int chat_ticket_ = -1;
};

}  // namespace lobby
