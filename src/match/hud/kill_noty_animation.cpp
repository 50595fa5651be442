/*
 * Kill pushes wait in _queueNoty until the clip event registered in Bind calls CheckAndShowNoty,
 * which takes the oldest one. Describe turns it into a Face, using the names and avatars gathered
 * by SetKillInfo, and Show writes that Face to the widgets and restarts the clip. Names are looked
 * up when a notice is shown, not when it is queued, so players added in between are still found.
 */
#include "match/hud/kill_noty_animation.h"

#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"

namespace Ravok::Controller {
namespace {

// The values of push.Type that Describe tells apart; other values take its default branch.
constexpr std::uint8_t kShot = 0, kPushed = 1, kFell = 2;

// An empty path hides the image and leaves its old sprite in place, so SetSprite never gets an
// empty path.
void ShowAvatar(engine::Image& image, const std::string& sprite) {
  image.GetNode().SetActive(!sprite.empty());
  if (!sprite.empty()) image.SetSprite(sprite);
}

}  // namespace

void KillNotyAnimation::Bind(engine::Binder& binder) {
  binder.Bind("txtKiller", _txtKiller).Bind("txtBeKiller", _txtBeKiller);
  binder.Bind("avatarKiller", _avatarKiller)
      .Bind("avatarBeKiller", _avatarBeKiller)
      .Bind("killIcon", _killIconType);
  binder.Field("iconKill", _iconKill).Field("iconPushDie", _iconPushDie).Field("iconFallDie", _iconFallDie);
  binder.Method("CheckAndShowNoty", [this](std::string_view) { CheckAndShowNoty(); });
}

void KillNotyAnimation::Awake() {
  _myAnim = GetNode().GetComponent<engine::Animator>();
  if (!_myAnim) engine::Log::Error("KillNotyAnimation", "the kill feed has no animator: no notice will show");
}

bool KillNotyAnimation::Showing() const { return _myAnim && _myAnim->IsPlaying("KillNoty_Show"); }

KillNotyAnimation::Face KillNotyAnimation::Describe(const GameProtocol::GAM::GAM27_Push& push,
                                                    const std::map<std::int32_t, KillInfo>& players) {
  Face face;
  // Leaves both strings empty when the actor is not in the map.
  auto named = [&](std::int32_t actor, std::string& name, std::string& avatar) {
    if (auto found = players.find(actor); found != players.end()) {
      name = found->second.Name;
      avatar = found->second.Avatar;
    }
  };
  switch (push.Type) {
    case kShot:
      face.icon = Face::Icon::Kill;
      named(push.KillerID, face.killer, face.killer_avatar);
      break;
    case kPushed:
      face.icon = Face::Icon::Push;
      named(push.KillerID, face.killer, face.killer_avatar);
      break;
    // KillerID is not looked up for a fall, so the killer's name and avatar stay empty and Show
    // blanks that side.
    case kFell: face.icon = Face::Icon::Fall; break;
    // The icon keeps its default, Unchanged. The victim is still filled in below, so such a notice
    // changes only the victim's side.
    default: face.killer_unchanged = true; break;
  }
  named(push.BeKilledID, face.victim, face.victim_avatar);
  return face;
}

void KillNotyAnimation::SetKillInfo(const std::vector<GameProtocol::GAM::PlayerGameInfo>& players) {
  auto* config = ConfigLoader::Instance();
  for (const auto& player : players) {
    // Calling this again with a longer list adds just the new actors; known ones keep their first
    // name and avatar.
    if (_playerInfo.contains(player.ActorNbr)) continue;
    std::string avatar;
    if (config) avatar = config->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(player.CharacterType));
    _playerInfo.emplace(player.ActorNbr, KillInfo{player.Nickname.value_or(""), avatar});
  }
}

void KillNotyAnimation::EnQueueNoty(const GameProtocol::GAM::GAM27_Push& push) { _queueNoty.push_back(push); }

void KillNotyAnimation::CheckAndShowNoty() {
  if (_queueNoty.empty()) return;
  // Copied before the pop, because pop_front destroys the element a reference would point to.
  const GameProtocol::GAM::GAM27_Push push = _queueNoty.front();
  _queueNoty.pop_front();
  Show(Describe(push, _playerInfo));
}

void KillNotyAnimation::Show(const Face& face) {
  switch (face.icon) {
    case Face::Icon::Kill: _killIconType->SetSprite(_iconKill); break;
    case Face::Icon::Push: _killIconType->SetSprite(_iconPushDie); break;
    case Face::Icon::Fall: _killIconType->SetSprite(_iconFallDie); break;
    case Face::Icon::Unchanged: break;
  }
  // Nicknames are player input: one like "<sprite=1>Bramble" has to appear as typed, not as
  // markup.
  _txtKiller->SetLiteral(true);
  _txtBeKiller->SetLiteral(true);
  if (!face.killer_unchanged) {
    _txtKiller->SetText(face.killer);
    ShowAvatar(*_avatarKiller, face.killer_avatar);
  }
  _txtBeKiller->SetText(face.victim);
  ShowAvatar(*_avatarBeKiller, face.victim_avatar);
  if (_myAnim) _myAnim->Play("KillNoty_Show");
}

}  // namespace Ravok::Controller
