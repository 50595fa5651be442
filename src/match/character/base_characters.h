#pragma once
// The seam through which the entity world and the match view feed server
// data to a hero: its state and action codes and the four operations a
// snapshot, a player record, a status record and a chat line arrive by. The
// local player keeps the empty UpdateEntity (it sends snapshots, it does not
// take them); the replica applies it. The hero's body parts, bars, gun and
// effects are built on this base by the character core.
#include <cstdint>
#include <string>

#include "match/world/base_ctrl.h"
#include "protocol/gam/gam_records.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class BaseCharacters : public BaseCtrl {
 public:
  // On the wire as a byte (CharactersRequest::State, PlayerUpdate::CharacterStatus).
  enum class STATE : uint8_t {
    NONE = 0,
    IDLE = 1,
    MOVE = 2,
    DEAD = 3,
    SLOW = 4,
    STUN = 5,
    BIND = 6,
    SHADOW = 7,
    STUN_ZIDO = 8,
    STUN_GRAVE = 9,
    STUN_DVA = 10,
  };
  // The one-shot action of a step (CharactersRequest::Action).
  enum class ACTION : uint8_t {
    NONE = 0,
    SHOOT = 1,
    JUMP = 2,
    SKILL1 = 3,
    SKILL2 = 4,
    FALLING = 5,
    PREPARE_SKILL1 = 6,
    PREPARE_SKILL2 = 7,
    PREPARE_JUMP = 8,
    CANNON_SHOOT = 9,
    PET_SKILL = 10,
  };

  using BaseCtrl::BaseCtrl;

  // A peer's snapshot of this hero, already checked by the entity world.
  virtual void UpdateEntity(const CharactersRequest& /*snapshot*/) {}
  // The server's description of this player; `own_team` is the local player's team.
  virtual void SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& /*info*/, uint8_t /*own_team*/) {}
  // One record of the server's status list.
  virtual void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& /*status*/) {}
  // A chat line this player sent.
  virtual void QuickChat(const std::string& /*text*/) {}

  STATE MyState = STATE::NONE;
  ACTION MyAction = ACTION::NONE;
};

}  // namespace Ravok::Controller
