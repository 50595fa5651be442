/*
 * Replays her attacks on a replica: shot and blast wait in a CallAfter step, while the orb field
 * starts at once. No controls are switched here, since the replica only follows what it is told.
 */
#include "match/heroes/zuzez/zuzez_replayer.h"

#include <cmath>

#include "framework/data/string_define.h"
#include "match/heroes/zuzez/zuzez_gun.h"

namespace Ravok::Controller {

void ZuzezReplayer::DoActionShoot() {
  ZuzezGun::Draw draw = ZuzezGun::DrawShot();
  if (MyAnim) MyAnim->AddStableAnimation(draw.animation, false, true);
  CallAfter(draw.delay, [this, quick = draw.quick] {
    // The aim is read inside the step and not captured, so a turn during the delay still counts.
    engine::Vec2 aim = AimDirection();
    float length = std::hypot(aim.x, aim.y);
    engine::Vec2 direction = length > 0 ? engine::Vec2{aim.x / length, aim.y / length} : Facing();
    if (MyGuns)
      MyGuns->NormalAttack(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), direction, quick);
    if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK);
  });
}

void ZuzezReplayer::DoActionSkillA() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::TRACK_ULTI, false);
  // The flag stays up until the blast step, which clears it before the base skill runs.
  _skillAiming = true;
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
  CallAfter(kBlastAt, [this] {
    _skillAiming = false;
    OtherPlayerCtrl::DoActionSkillA();
    if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
  });
}

void ZuzezReplayer::DoActionSkillB() {
  if (HasSceneObject()) ZuzezGun::SpreadOrbs(SceneObject(), StringDefine::LAYER::BULLET_ENEMY);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

}  // namespace Ravok::Controller
