#pragma once
// The kill feed: one notice at a time (killer, how, victim), taken first in
// first out from the kill pushes. Its animator's idle clip calls
// CheckAndShowNoty on every pass, so the queue always drains; a notice
// plays "KillNoty_Show" and the feed goes back to idle when it ends.
//
// Layout: the "killFeed" part of ui/match/hud.xml, with its Animator
// (anims/match/kill_feed.xml) on the same node.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "protocol/gam/gam_messages.h"

namespace engine {
class Animator;
class Image;
class Label;
class Node;
}  // namespace engine

namespace Ravok::Controller {

class KillNotyAnimation : public engine::Component {
 public:
  QC_COMPONENT(KillNotyAnimation)
  static constexpr float kShowSeconds = 2.5F;  // one notice on screen: the clip's length

  struct KillInfo {
    std::string Name;
    std::string Avatar;  // sprite path
  };
  // What one notice shows; an empty avatar is hidden. A kind of death the
  // feed does not know leaves the icon and the killer's side as they were.
  struct Face {
    enum class Icon { Kill, Push, Fall, Unchanged };
    std::string killer, killer_avatar, victim, victim_avatar;
    Icon icon = Icon::Unchanged;
    bool killer_unchanged = false;
  };
  // A player missing from `players` shows an empty name and no avatar; a
  // fall names no killer.
  static Face Describe(const GameProtocol::GAM::GAM27_Push& push,
                       const std::map<std::int32_t, KillInfo>& players);

  // Names and avatars of the players (first entry per actor number kept).
  void SetKillInfo(const std::vector<GameProtocol::GAM::PlayerGameInfo>& players);
  void EnQueueNoty(const GameProtocol::GAM::GAM27_Push& push);
  // Shows the oldest waiting notice, if any (the idle clip calls it).
  void CheckAndShowNoty();

  std::size_t Waiting() const { return _queueNoty.size(); }
  bool Showing() const;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;

 private:
  void Show(const Face& face);

  engine::Handle<engine::Label> _txtKiller, _txtBeKiller;
  engine::Handle<engine::Image> _avatarKiller, _avatarBeKiller, _killIconType;
  std::string _iconKill, _iconPushDie, _iconFallDie;
  std::deque<GameProtocol::GAM::GAM27_Push> _queueNoty;
  std::map<std::int32_t, KillInfo> _playerInfo;
  engine::Handle<engine::Animator> _myAnim;
};

}  // namespace Ravok::Controller
