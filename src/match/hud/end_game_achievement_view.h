#pragma once
// The result screen of an online match, filled once from the match-end push.
// Its first page shows the outcome, the time left, one row per player and
// the best player's hero in its skin; "Next" turns to the second page, with
// the local player's own hero, level, experience, rank and expert bars, the
// coins and rank points won; "Lobby" leads back to the lobby.
//
// Layout: ui/match/end_screen.xml, inside the match HUD.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Node;
}  // namespace engine
namespace GameProtocol::GAM {
struct GAM8_Push;
}

namespace Ravok::Controller {

class EndGameAchievementView : public engine::Component {
 public:
  QC_COMPONENT(EndGameAchievementView)
  static constexpr std::uint8_t kDefeat = 0, kVictory = 2;

  void SetValueData(const GameProtocol::GAM::GAM8_Push& data);
  static std::string RankName(std::uint8_t rank);
  // Shows display `skin` of hero `index` and hides every other; the chosen
  // one, or none when that hero or skin has no display, is remembered.
  void ActiveCharacter(std::int32_t index, std::uint8_t skin);
  void OnClickNext();
  void OnClickQuitLobby();

  // Set by the match view; the gallery leaves them empty. Without a
  // `go_to_lobby` the match view's, or the scene loader's, is used.
  std::function<void(std::int64_t user_id)> request_add_friend;
  std::function<void()> go_to_lobby;

  engine::Node* ChosenDisplay() const { return _objCharacter.Get(); }
  std::int32_t OwnHero() const { return _myCharType; }

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  struct CharacterLobby {
    std::uint8_t CharacterID = 0;
    std::vector<engine::Handle<engine::Node>> CharacterDisplay;  // one a skin
    bool made = false;
  };
  void MakeDisplays(CharacterLobby& hero);
  void Place(engine::Node& under);

  engine::Handle<engine::Image> _txtTitleAchivement, _txtTileMVP;
  std::string _spriteVictory, _spriteDefeat;
  engine::Handle<engine::Label> _txtTimeMatch, _txtLevel, _txtMVPName;
  engine::Handle<engine::Node> _objResult;  // the row template
  engine::Handle<engine::Image> _imgExpCur, _imgRankCur, _imgExprtCur, _imgStarProgress, _imgIconRank;
  engine::Handle<engine::Label> _txtExpBonus, _txtRankBonus, _txtExpertBonus, _txtCoinBonus, _txtRankPoint;
  engine::Handle<engine::Label> _txtRankName;
  engine::Handle<engine::Node> _charParent, _parentChar, _pageResults, _pageRewards;
  engine::Handle<engine::Button> _btnNext, _btnQuitLobby;
  engine::Handle<engine::Animator> _animEndGame;  // "show": the second page
  std::vector<CharacterLobby> _characters;
  engine::Handle<engine::Node> _objCharacter;
  std::int32_t _myCharType = 0;
  std::uint8_t _mySkin = 0;
  float hero_scale_ = 1;
};

}  // namespace Ravok::Controller
