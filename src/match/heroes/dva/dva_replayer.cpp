/*
 * Plays Dva's skills on a replica. Skill A starts the flight stance and switches on a trigger that
 * the constructor built and left off; the stance's end callback switches it off again. While it is
 * on, contacts reach OnTriggerEnter through the body's collision listener, and only the local
 * player is thrown. Skill B runs the base action, strikes the calling pose and leaves a timed cast
 * to bring the idle back.
 */
#include "match/heroes/dva/dva_replayer.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics_layers.h"
#include "framework/data/string_define.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/dva/dva_controller.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"

namespace Ravok::Controller {

// Length and pose come from the controller's row, so both screens show the same flight; controls
// and protection stay at their defaults.
const StanceRow& DvaReplayer::Flight() {
  static const StanceRow flight{.seconds = DvaController::Flight().seconds,
                                .pose = DvaController::Flight().pose,
                                .end_pose = StanceEndPose::ClearOverlay};
  return flight;
}

DvaReplayer::DvaReplayer(engine::Node& body) : HeroReplayer(body), flight_(*this, *this, Flight()) {
  engine::Node& holder = body.AddChild("Collider");
  // Off before the collider is added, so nothing can touch it ahead of the first flight.
  holder.SetActive(false);
  auto& trigger = holder.AddComponent<engine::BoxCollider>();
  if (BoundingBox) {
    trigger.SetSize(BoundingBox->Size());
    trigger.SetOffset(BoundingBox->Offset());
  }
  trigger.SetTrigger(true);
  trigger_ = &trigger;
  auto* found = body.GetComponent<CollisionListener>();
  CollisionListener& relay = found ? *found : body.AddComponent<CollisionListener>();
  // The listener keeps the lambda on the body, so the weak pointer stops a contact from reaching a
  // replayer that is gone.
  std::weak_ptr<bool> alive = alive_;
  relay.SetEventListener({},
                         [this, alive](const engine::Contact& contact) {
                           if (alive.lock() && HasSceneObject()) OnTriggerEnter(contact);
                         },
                         {}, {});
}

void DvaReplayer::ShowTrigger(bool on) {
  if (!trigger_) return;
  engine::Node& holder = trigger_->GetNode();
  if (on) {
    auto& layers = engine::PhysicsLayers::Global();
    const bool foe = HasSceneObject() && SceneObject().Layer() == layers.Find(StringDefine::LAYER::ENEMY);
    holder.SetLayer(
        layers.Find(foe ? StringDefine::LAYER::BULLET_ENEMY : StringDefine::LAYER::BULLET_PLAYER));
  }
  holder.SetActive(on);
}

void DvaReplayer::DoActionSkillA() {
  // A recast replaces the callback without running the old one, so the trigger stays on until the
  // later flight ends.
  flight_.Begin([this] { ShowTrigger(false); });
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
  ShowTrigger(true);
}

void DvaReplayer::OnTriggerEnter(const engine::Contact& contact) {
  if (contact.OtherTag() != StringDefine::TAG::MY_PLAYER) return;
  if (auto* relay = contact.OtherComponent<CollisionEvents>()) relay->ThrowAway(Facing(), kKnockBack);
}

void DvaReplayer::DoActionSkillB() {
  OtherPlayerCtrl::DoActionSkillB();
  _skillAiming = true;
  if (MyAnim) MyAnim->PlayNewStableAnimation("skill03", false);
  Cast({{.at = DvaController::kCallSeconds, .act = [this] {
           _skillAiming = false;
           if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
         }}});
}

}  // namespace Ravok::Controller
