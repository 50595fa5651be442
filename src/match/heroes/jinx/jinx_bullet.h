#pragma once
// Jinx's shells. A shot flies straight with a spinning flash. The rocket
// (skill B) is lobbed, nose along its arc, and bursts on its first contact
// with the bomb's sound. The mine (skill A) is lobbed upright in a short
// arc, flies on along it until it settles on a platform, and lies there
// until a player steps on it or its fuse, 5 s from the throw, runs out (the
// only way it makes a sound). However it goes (a touch, the fuse, a fall
// off the map, the end of the match), its going is its blast: offline, it
// hurts every enemy tagged "Enemy" within 1.5 units, and its fuse ends.
#include "engine/scene/routine_scheduler.h"
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class JinxBullet : public HeroBullet {
 public:
  static constexpr float kMineSeconds = 0.4f, kMinePeak = 3;
  static constexpr float kRocketSeconds = 1, kRocketPeak = 3.5f;
  static constexpr double kFuseSeconds = 5;
  static constexpr float kBlastRadius = 1.5f;
  // A mine settles this high over a platform's node taller than 1 unit,
  // and over a thinner one by the platform's height, up to that same rise.
  static constexpr float kTallPlatform = 1, kTallPlatformRise = 0.6f;
  // The scene of the offline stages, where any solid contact settles a mine.
  static constexpr std::string_view kStageScene = "AnnexPlay";

  JinxBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // Only the stick's lean counts: both land level with `position`, the
  // record's range times `direction.x` to the side.
  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);

  void OnUpdate() override;
  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnCollisionEnter(const engine::Contact& contact) override;

  bool Settled() const { return _endCurve; }

  static const BulletRows& Rows();

 protected:
  void OnDestroyed() override;

 private:
  void Settle(engine::Vec2 at);

  bool _endCurve = false;         // the mine lies still
  engine::RoutineId _waitSkillA;  // the mine's fuse, on the pool; none when not running
};

}  // namespace Ravok::Controller
