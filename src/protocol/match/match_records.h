#pragma once
// The match's own custom wire types: the player snapshot every client sends
// about its hero (room event 215) and receives about the others, and the gun
// and bullet parameters the server states inside PlayerGameInfo. Vector
// blocks are big-endian floats behind a little-endian length; the bullet's
// floats are little-endian.
#include "network/wire/record.h"
#include "network/wire/vector.h"

namespace Ravok::Controller {

struct PropertiesBullet {
  QC_RECORD(PropertiesBullet, 9)
  PropertiesBullet() = default;
  PropertiesBullet(float speed, float distance, float force, float time_rate)
      : Speed(speed), Distance(distance), Force(force), TimeRate(time_rate) {}
  float Speed = 0;     // units per second
  float Distance = 0;  // range in units; also the size of the skill's aim mark
  float Force = 0;     // push of the bullet
  float TimeRate = 0;  // seconds between shots, or a skill's cooldown
  float Damage = 0;    // of one hit, in offline play
  QC_RECORD_FIELDS(QC_R(Speed), QC_R(Distance), QC_R(Force), QC_R(TimeRate), QC_R(Damage))
};

struct PropertiesGun {
  QC_RECORD(PropertiesGun, 10)
  PropertiesBullet NormalBullet;
  PropertiesBullet SkillABullet;
  PropertiesBullet SkillBBullet;
  QC_RECORD_FIELDS(QC_R(NormalBullet), QC_R(SkillABullet), QC_R(SkillBBullet))
};

// 84 bytes on the wire.
struct CharactersRequest {
  QC_RECORD(CharactersRequest, 33)
  std::uint8_t State = 0;   // the hero's state code
  std::uint8_t Action = 0;  // the one-shot action of this snapshot, 0 for none
  bool Aiming = false;
  bool SkillAiming = false;
  TarvicHive::Model::Vector Position;
  TarvicHive::Model::Vector Velocity;   // its sign gives the facing while not aiming
  TarvicHive::Model::Vector Direction;  // the gun direction
  TarvicHive::Model::Vector FirePoint;  // where a shot leaves the gun
  TarvicHive::Model::Vector DirectSkill;
  QC_RECORD_FIELDS(QC_R(State), QC_R(Action), QC_R(Aiming), QC_R(SkillAiming), QC_R(Position), QC_R(Velocity),
                   QC_R(Direction), QC_R(FirePoint), QC_R(DirectSkill))
};

}  // namespace Ravok::Controller
