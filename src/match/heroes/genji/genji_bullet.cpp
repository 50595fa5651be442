/*
 * Launches each star through the shared bullet code, then turns it by a fixed step on every update
 * it survives.
 */
#include "match/heroes/genji/genji_bullet.h"

namespace Ravok::Controller {

const BulletRows& GenjiBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::None},
      {.motion = BulletMotion::None},
  }};
  return rows;
}

void GenjiBullet::OnNormalFire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer) {
  Fire(position, direction, record, layer, BULLET::NORMAL);
  // Set after Fire, so it overrides any angle the launch gave.
  SceneObject().SetRotation(0);
}

void GenjiBullet::OnUpdate() {
  HeroBullet::OnUpdate();
  if (IsDestroyed() || !HasSceneObject()) return;  // it has just ended
  engine::Node& star = SceneObject();
  // The step is per update, not scaled by time: four updates turn it 100 degrees.
  star.SetRotation(star.Rotation() + kSpinDegrees);
}

}  // namespace Ravok::Controller
