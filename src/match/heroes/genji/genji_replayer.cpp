/*
 * Replays Genji's skills on the replica and routes his clone's shots. Skill B makes a local clone
 * fed from the replica's own movement, while UpdateEntity catches the clone's shots before the
 * base class can take them for the replica's.
 */
#include "match/heroes/genji/genji_replayer.h"

#include "framework/data/string_define.h"
#include "match/heroes/genji/genji_controller.h"
#include "match/heroes/genji/genji_shadow.h"

namespace Ravok::Controller {

const StanceRow& GenjiReplayer::Stance() {
  // Only the length and the poses are given; the fields for controls and protection keep their
  // defaults.
  static const StanceRow stance{
      .seconds = 2, .pose = GenjiController::Stance().pose, .end_pose = StanceEndPose::BaseIdle};
  return stance;
}

GenjiReplayer::GenjiReplayer(engine::Node& object) : HeroReplayer(object), stance_(*this, *this, Stance()) {}

GenjiShadow* GenjiReplayer::Shadow() { return static_cast<GenjiShadow*>(_shadowGenji.NewestLive()); }

void GenjiReplayer::UpdateEntity(const CharactersRequest& snapshot) {
  // A shadow's snapshot holds the clone's position, so passing it to the base would treat that
  // place as the replica's.
  if (!Companion::Intercepts(snapshot, STATE::SHADOW, ACTION::SHOOT)) {
    OtherPlayerCtrl::UpdateEntity(snapshot);
    return;
  }
  // A shadow's shot; dropped when this screen's shadow has already gone.
  if (GenjiShadow* shadow = Shadow()) shadow->ShadowAttack({snapshot.Direction.X, snapshot.Direction.Y});
}

void GenjiReplayer::DoActionSkillA() {
  OtherPlayerCtrl::DoActionSkillA();
  stance_.Begin();
}

void GenjiReplayer::DoActionSkillB() {
  if (!MyGuns || !HasSceneObject()) return;
  std::shared_ptr<GenjiShadow> shadow = GenjiShadow::Take();
  // If no clone is made and no older one lives, the shots sent for it are dropped in UpdateEntity.
  if (!shadow) return;
  shadow->SetUp(Facing(), Transform(), *MyGuns, alive_);
  _shadowGenji.Add(shadow);
  Companion::Live(*this, shadow, GenjiShadow::kLifeSeconds, [this](Companion& made, float /*seconds*/) {
    static_cast<GenjiShadow&>(made).AttachNode(Transform().WorldPosition(), Facing(), _velocity,
                                               MyState == STATE::MOVE);
  });
}

}  // namespace Ravok::Controller
