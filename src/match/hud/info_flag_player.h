#pragma once
// One player's card at the top of the match screen: name, hero avatar, the
// flag (or, in death match, kill) count and a health bar that turns red for
// the local player's opponents. Made by the HUD from its template, one per
// player of the first player list.
//
// Layout: ui/match/hud_card.xml.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace GameProtocol::GAM {
struct PlayerGameInfo;
}

namespace Ravok::Controller {

class InfoFlagPlayer : public engine::Component {
 public:
  QC_COMPONENT(InfoFlagPlayer)

  // Name, avatar, a count of 0 and a full bar; an opponent of `team` gets the
  // red frame and bar. The record's HP is the player's maximum.
  void SetUpInfo(const GameProtocol::GAM::PlayerGameInfo& info, std::uint8_t team);
  void UpdateFlag(std::int32_t total);
  // Becomes child number `index` of its list, the place the row shows.
  void SetIndex(int index);
  void UpdateHealth(std::int16_t hp);

  float HealthFill() const;
  const std::string& NameText() const;
  const std::string& FlagText() const;

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Label> _txtName, _txtFlag;
  engine::Handle<engine::Image> _imgAvatar, _imgFrame, _imgBgFlag, _imgBgHealth, _imgSlideHealth;
  std::string _sprRedFrame, _sprRedBgFlag, _sprRedBgHealth, _sprRedSlideHealth;
  std::int16_t _myHP = 0;  // maximum hit points
};

}  // namespace Ravok::Controller
