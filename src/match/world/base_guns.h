#pragma once
// A hero's gun: the three bullet records of the server's gun record and the
// five attacks a hero's gun overrides to turn a shot or a skill, from a
// point in a direction, into bullets. The base fires nothing. Positions and
// directions are in world units; directions are unit vectors. A hero gun
// that overrides one form of an attack brings in the other with
// `using BaseGuns::NormalAttack;` (or `DoSkillA`).
#include "engine/scene/math.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class AnimCtrl;

class BaseGuns {
 public:
  explicit BaseGuns(const PropertiesGun& record)
      : NormalBullet(record.NormalBullet),
        SkillABullet(record.SkillABullet),
        SkillBBullet(record.SkillBBullet) {}
  BaseGuns(const BaseGuns&) = delete;
  BaseGuns& operator=(const BaseGuns&) = delete;
  virtual ~BaseGuns() = default;

  virtual void NormalAttack(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) {}
  virtual void DoSkillA(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) {}
  virtual void DoSkillB(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) {}
  // A shot with a flag of the hero's own (an orb hero's second orb).
  virtual void NormalAttack(engine::Vec2 /*position*/, engine::Vec2 /*direction*/, bool /*flag*/) {}
  // Skill A with the caster's animation (a hook hero's line).
  virtual void DoSkillA(engine::Vec2 /*position*/, engine::Vec2 /*direction*/, AnimCtrl& /*caster*/) {}

  // The ranges of the skills, which size their aim marks.
  float DistanceSkillA() const { return SkillABullet.Distance; }
  float DistanceSkillB() const { return SkillBBullet.Distance; }

  PropertiesBullet NormalBullet;
  PropertiesBullet SkillABullet;
  PropertiesBullet SkillBBullet;

 protected:
  int _bulletLayer = 0;  // the physics layer the gun's bullets fly on; set by the hero gun
};

}  // namespace Ravok::Controller
