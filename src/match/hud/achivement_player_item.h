#pragma once
// One row of the end-of-match results: name, flags, kills, deaths, the win or
// lose mark, the player's avatar and an add-friend button that sends one
// request and is hidden on the local player's own row and on a computer
// player's, which has no account.
//
// Layout: ui/match/end_row.xml.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace GameProtocol::GAM {
struct Reward;
}

namespace Ravok::Controller {

class AchivementPlayerItem : public engine::Component {
 public:
  QC_COMPONENT(AchivementPlayerItem)
  using AddFriend = std::function<void(std::int64_t user_id)>;

  // `stt` is the row's place in the results (not shown); `own_user_id` the
  // signed-in player's; `add_friend` sends the request.
  void SetInfoAchivement(const GameProtocol::GAM::Reward& reward, int stt, std::int64_t own_user_id,
                         AddFriend add_friend);
  // Sends the request once; the button then stops answering.
  void OnClickAddFriend(std::int64_t userID);

  bool CanAddFriend() const;

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Label> _txtPlayerName, _txtFlag, _txtKill, _txtDeath;
  engine::Handle<engine::Image> _imgRankIcon, _imgAvatar, _imgGround, _imgMvp;
  engine::Handle<engine::Button> _btnAddFriend;
  std::string _spriteWin, _spriteLose, _spriteOwnGround;
  AddFriend add_friend_;
};

}  // namespace Ravok::Controller
