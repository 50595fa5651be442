#pragma once
// What the online match controller hands its view: every push and room
// event of the match, one operation each, in the order they arrive. The
// connection overlays come through the scene-view interface beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/gam/gam_messages.h"

namespace Ravok::Controller {

class IGameView {
 public:
  virtual ~IGameView() = default;
  // A peer's snapshot (room event 253), for its replica.
  virtual void UpdateEntities(const GameProtocol::GAM::RaiseEvent& request) = 0;
  virtual void OnSpawnFlag(const GameProtocol::GAM::GAM25_Push& flag) = 0;
  virtual void OnCaptureFlag(const GameProtocol::GAM::GAM26_Push& flag) = 0;
  // The local player when `userID` is the entry's own actor number, else a
  // replica; `team` is the local player's team.
  virtual void CreateCharacter(std::int32_t userID, std::uint8_t team,
                               const GameProtocol::GAM::PlayerGameInfo& info) = 0;
  // A server debug shape (item type 253).
  virtual void UpdateBulletDebug(const GameProtocol::GAM::ItemData& bullet) = 0;
  virtual void UpdateItemGame(const GameProtocol::GAM::ItemData& item) = 0;
  // A status list (room event 93).
  virtual void UpdateCharacterInfor(const std::vector<GameProtocol::GAM::PlayerUpdate>& players) = 0;
  // A chat line; `charID` is the sender's actor number.
  virtual void OnReceivedNewMessage(std::int32_t charID, const std::string& mgs) = 0;
  virtual void OnEndGame(const GameProtocol::GAM::GAM8_Push& info) = 0;
  virtual void StartCountDownTimeMatch(std::int32_t actorNr, std::uint8_t teamID, std::int64_t time,
                                       const std::vector<GameProtocol::GAM::PlayerGameInfo>& players) = 0;
  virtual void ShowKillNotify(const GameProtocol::GAM::GAM27_Push& noti) = 0;
  // The server's text of a reply (the friend request's).
  virtual void ShowNotifyResponse(const std::string& noti) = 0;
};

}  // namespace Ravok::Controller
