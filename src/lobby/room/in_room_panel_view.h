#pragma once
// The pre-match room (screen INROOM_WAITING_PANEL): the room's players in
// team colours, the map, the room chat, the countdown of the preparation
// time with its Ready button, and the hero choice: the hero list with its
// marks, the showcase and name picture, the three skills with their
// descriptions while held, the gem page drop-down and the six stats.
//
// Opened with the preparation time in seconds as data[0]. Every activation
// restarts the countdown and asks again for the gem pages, the heroes, the
// players and the chat history; a second before the time runs out the room
// readies by itself. Leaving the screen does not leave the room on the
// server. Answers and pushes that arrive after the screen is gone are
// dropped.
//
// Layout: ui/in_room_panel.xml, under the lobby's screens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "framework/core/base_screen.h"
#include "lobby/room/i_inroom_view.h"
#include "network/wire/table.h"
#include "protocol/ivt/ivt_records.h"
#include "protocol/shp/shp_records.h"

class CharacterLobbyShow;
namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class Node;
class ScrollView;
}  // namespace engine
namespace GameProtocol::IVT {
struct GetGemsSlotDetailResponse;
}
namespace GameProtocol::MSG {
struct ChatDetail;
}
namespace GameProtocol::SBI {
struct Player;
}
namespace GameProtocol::SHP {
struct SHP3_CharacterDetailResponse;
}

namespace lobby {

class IInroomController;
class InRoomPanelController;
class ItemHero;
class ItemPlayer;
class UICButton;

class InRoomPanelView : public framework::BaseScreen, public IInroomlView {
 public:
  QC_COMPONENT(InRoomPanelView)
  static constexpr std::int16_t kNothingChosen = 100;
  static constexpr std::size_t kChatLines = 50;  // lines kept; the oldest is reused
  static constexpr std::uint8_t kRoomChat = 2;
  static constexpr std::uint8_t kChatPush = 120, kReadyPush = 154;

  void Bind(engine::Binder& binder) override;

  void OnActivated(const framework::ScreenArguments& data) override;
  void OnDeactivated() override;
  // Answers to what the room asked for while the link was down never come:
  // once the lobby has signed in again, an open room asks again.
  void RefreshAfterReconnect();

  // The Ready button; also raised by the countdown.
  void ActReady();
  // The add-coin button: the top-up popup.
  void ActAddCoin();
  // The balances as they stood at activation.
  void UpdateMoney();

  // What the controller calls; the screen sends its own requests, so all but
  // the new chat line are silent here.
  void ShowErrorDialog(const std::string& /*err*/) override {}
  void ShowAllHeroes(const std::vector<GameProtocol::SHP::Character>& /*characters*/) override {}
  void ShowListSlot(const std::vector<GameProtocol::IVT::GemsSlot>& /*gemsSlots*/) override {}
  void ShowReadyJoinGame(bool /*isReady*/) override {}
  void ShowRoomInfor(const GameProtocol::SBI::SBI5_Response& /*info*/) override {}
  void ShowSombodyReady(std::int64_t /*userID*/, bool /*ready*/) override {}
  void ShowNewMgs(const GameProtocol::MSG::MSG0_Push& mgs) override;

  // Chooses a hero (its row, or none for the first choice): marks, name
  // picture, showcase, then the hero's detail.
  void OnClickPickHero(ItemHero* item, const GameProtocol::SHP::Character& player);
  // Asks for the hero's skills and stats, then for the chosen gem page's bonus.
  void GetCharacterDetail(std::int32_t characterId);
  // A hidden row of the hero list, or a new one; shown.
  ItemHero& GetItemHero();
  // Uses the hero's card, then chooses the hero.
  void OnEquip(ItemHero& item, GameProtocol::SHP::Character& player);

  // The choice the Ready action sends.
  std::int16_t ChosenHero() const { return _cachePlayerID; }
  std::uint8_t ChosenSkin() const { return _cacheSlotID; }
  const std::vector<GameProtocol::IVT::GemsSlot>& GemSlots() const { return gemsSlot; }
  std::int32_t TimeLeft() const { return _timeCountDown; }

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;

 private:
  // Asks for the gem pages, heroes, players and chat history afresh.
  void RequestRoomData();
  // Gem pages, heroes, players, chat history: the answers of activation.
  void ShowGemSlots(const std::vector<GameProtocol::IVT::GemsSlot>& slots);
  void ShowHeroes(const std::vector<GameProtocol::SHP::Character>& characters);
  void ShowPlayers(const std::vector<GameProtocol::SBI::Player>& players);
  void ShowHistory(const std::vector<GameProtocol::MSG::ChatDetail>& lines);
  void ShowDetail(const GameProtocol::SHP::SHP3_CharacterDetailResponse& detail);
  void ShowStats(const GameProtocol::SHP::SHP3_CharacterDetailResponse& detail,
                 const GameProtocol::IVT::GetGemsSlotDetailResponse* bonus);
  void OnGemSlotChanged(int index);
  void OnPush(std::uint8_t code, const wire::Table& data);
  void SendChat(const std::string& text);

  engine::Routine CountDown();
  // A line at the end of the chat, the oldest reused once it holds kChatLines.
  engine::Label& ChatLine(const std::string& nickname, const std::string& message, bool vip);
  std::string Thumbnail(std::int32_t hero, std::int32_t skin) const;
  engine::Node& ChatContent() const;
  engine::Node& HeroContent() const;
  std::int16_t ChosenGemSlot() const;

  // The room.
  engine::Handle<engine::Button> btnReady, btnAddCoin;
  engine::Handle<engine::Node> listPlayerParent;
  std::vector<engine::Handle<ItemPlayer>> listPlayer;
  engine::Handle<engine::Label> txtTimeLeft, txtCoin, txtRuby;
  engine::Handle<engine::Image> _imgMap;
  std::vector<std::string> _spriteMaps;  // by "MapID"
  engine::Handle<engine::Label> itemChatTemplate;
  engine::Handle<engine::InputField> inputChat;
  engine::Handle<engine::ScrollView> scrChat;
  std::string chatMessageFormat = "{0}: {1}";
  std::int32_t _timeCountDown = 0;  // seconds
  std::optional<engine::RoutineId> _ieCountDown;

  // The hero choice.
  engine::Handle<engine::ScrollView> scrHeroes;
  engine::Handle<ItemHero> itemHeroTemplate;
  std::string sprHeroFrameActive, sprHeroFrameInactive;
  engine::Handle<CharacterLobbyShow> lobbyCharacter;
  engine::Handle<engine::Image> imgHeroName;
  std::vector<std::string> sprHeroNames;  // each named after its hero
  engine::Handle<UICButton> btnSkill1, btnSkill2, btnSkill3;
  engine::Handle<engine::Label> txtSkillDesc;
  engine::Handle<engine::Label> attackText, defenseText, hpText, speedText, pushPowerText, pushResistanceText;
  engine::Handle<engine::Dropdown> dropdownGemsSlot;
  engine::Handle<engine::Label> txtGemValue;
  std::vector<GameProtocol::IVT::GemsSlot> gemsSlot;  // the active pages, in the drop-down's order
  std::int16_t _cachePlayerID = kNothingChosen;
  std::uint8_t _cacheSlotID = kNothingChosen;

  std::shared_ptr<InRoomPanelController> _controller;
};

}  // namespace lobby
