#pragma once
// The view of the online match scene ("GamePlay"), which the lobby loads
// once the connection is on the game server. When it starts it loads the
// map of the stored "MapID" next to itself and, once the map is in and the
// shared pool has made its copies (so that the first flag, item or shot
// finds one), has its controller join the room of the stored "GameId".
//
// From then on it is the match's hub: the controller hands it every push and
// room event, and it turns them into heroes of the entity world (the local
// one followed by the camera), map items and boxes, the capture flag and its
// pointer, and calls of the HUD. A player whose hero or skin has no class or
// template is logged and left out; the rest of the list still plays. Every
// player list sets up again everyone it names (a respawn is one).
//
// It shows the loading overlay while the connection is lost and the retry
// popup when it is dead (OK: home, where the retry starts again; Cancel:
// quit), and leads back to the lobby.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "framework/core/instance_slot.h"
#include "framework/core/screen_view.h"
#include "match/online/i_game_view.h"
#include "match/rules/map_choice.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Ravok::Controller {

class DirectionFlagCtrl;
class FlagCtrl;
class MainGameController;

class MainGameView : public framework::ScreenView, public IGameView {
 public:
  QC_COMPONENT(MainGameView)
  static constexpr std::string_view TAG = "MainGameView";
  static constexpr engine::Vec2 kHeroPoolPlace = {0, 20};  // out of sight
  static constexpr float kBlastRadius = 3, kBlastForce = 12;
  static constexpr double kBoxGoneSeconds = 2;
  static constexpr float kBoxBarWidth = 1.15f, kBoxBarHeight = 0.1f;
  static constexpr std::uint32_t kPlayersMask = 512;

  // The live match view, or none.
  static MainGameView* Instance() { return Slot().Get(); }

  // IGameView
  void UpdateEntities(const GameProtocol::GAM::RaiseEvent& request) override;
  void OnSpawnFlag(const GameProtocol::GAM::GAM25_Push& flag) override;
  void OnCaptureFlag(const GameProtocol::GAM::GAM26_Push& flag) override;
  void CreateCharacter(std::int32_t userID, std::uint8_t team,
                       const GameProtocol::GAM::PlayerGameInfo& info) override;
  void UpdateBulletDebug(const GameProtocol::GAM::ItemData& bullet) override;
  void UpdateItemGame(const GameProtocol::GAM::ItemData& item) override;
  void UpdateCharacterInfor(const std::vector<GameProtocol::GAM::PlayerUpdate>& players) override;
  void OnReceivedNewMessage(std::int32_t charID, const std::string& mgs) override;
  void OnEndGame(const GameProtocol::GAM::GAM8_Push& info) override;
  void StartCountDownTimeMatch(std::int32_t actorNr, std::uint8_t teamID, std::int64_t time,
                               const std::vector<GameProtocol::GAM::PlayerGameInfo>& players) override;
  void ShowKillNotify(const GameProtocol::GAM::GAM27_Push& noti) override;
  void ShowNotifyResponse(const std::string& noti) override;

  // The lobby, through the loading screen, told that a match is behind it.
  void GoToLobby();
  // Tells the server, then goes to the lobby at once.
  void RequestQuitToLobby();
  void SendQuickChat(const std::string& mgs);
  // A floating number at a hero whose hit points changed by `change`.
  void ShowDamage(engine::Vec2 position, bool is_ally, float change);
  void RequestAddFriend(std::int64_t userID);

  // The map this match is played on (set when the view starts).
  const match::MapChoice& Map() const { return map_; }
  bool MapLoaded() const { return map_loaded_; }
  bool JoinRequested() const { return join_requested_; }
  MainGameController& GameController() const { return *controller_; }

  // What the match shows, for the driver and the tests.
  struct PlayerSeen {
    std::uint8_t hero = 0;
    std::int16_t hp = 0;  // the last status record's, or the full bar
    std::int16_t max_hp = 0;
    bool local = false;
  };
  const std::map<std::int32_t, PlayerSeen>& PlayersSeen() const { return players_; }
  struct ItemShown {
    std::uint8_t type = 0;
    engine::Handle<engine::Node> object;
  };
  const std::map<std::int32_t, ItemShown>& Items() const { return _dictionItem; }
  struct DebugShape {
    engine::Vec2 position, size;
  };
  const std::map<std::int32_t, DebugShape>& DebugShapes() const { return serverDebugBullet; }
  FlagCtrl* Flag() const { return _flagCtrl.get(); }
  DirectionFlagCtrl* FlagPointer() const { return _flagDirection.get(); }
  engine::Node* MainPlayer() const { return _mainPlayer.Get(); }
  const std::vector<std::uint8_t>& HeroPools() const { return _listCharID; }

  void OpenReconnecting() override;
  void HideReconnecting() override;
  void OnReconnected() override { HideReconnecting(); }
  void OpenRetryPopup() override;

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  static framework::InstanceSlot<MainGameView>& Slot();
  engine::Routine LoadMap();
  void PlaceHeroPool(std::uint8_t hero);
  void OnUpdateHPItem(std::uint8_t type, engine::Node& item, float hp);
  void RemoveItem(std::int32_t id);
  void WireHud();

  std::shared_ptr<MainGameController> controller_;
  match::MapChoice map_;
  bool map_loaded_ = false;
  bool join_requested_ = false;
  std::shared_ptr<FlagCtrl> _flagCtrl;
  std::shared_ptr<DirectionFlagCtrl> _flagDirection;
  engine::Handle<engine::Node> _mainPlayer;
  std::vector<std::uint8_t> _listCharID;
  std::map<std::int32_t, ItemShown> _dictionItem;
  std::map<std::int32_t, DebugShape> serverDebugBullet;
  std::map<std::int32_t, PlayerSeen> players_;
  engine::Handle<engine::Button> btn_quit_, btn_settings_;
  engine::Handle<engine::Node> settings_;
};

}  // namespace Ravok::Controller
