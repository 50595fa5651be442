#pragma once
// Caitlyn's shots and her ward. A shot and a rocket fly straight and end on
// what they meet; each shows its impact wherever it ends, at a hit or at the
// end of its range. The rocket keeps its nose along its flight.
//
// The ward is the rocket's template set down instead: it drops onto the
// platform below and stands for 6 s in a ring as wide as its range. In an
// offline stage it heals one player within that range by 15 each second;
// online it only shows, and the server heals. It ignores what it touches
// and ends without an effect.
#include <string_view>

#include "engine/scene/handle.h"
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class CaitlynBullet : public HeroBullet {
 public:
  static constexpr float kWardSeconds = 6;
  static constexpr float kHealEvery = 1;      // seconds
  static constexpr float kHeal = 15;          // sent as damage of -15
  static constexpr uint32_t kHealMask = 512;  // the players' layer
  static constexpr std::string_view kOfflineScene = "AnnexPlay";
  static constexpr std::string_view kRocket = "Rocket";
  static constexpr std::string_view kWardLanding = "healing_ward_full";
  static constexpr std::string_view kWardGlow = "healing_ward_02";  // over it, from 1 s on
  static constexpr float kGlowAfter = 1;

  CaitlynBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);
  // The ward, set down at `position`; its range is the record's distance.
  void OnFireSkillB(engine::Vec2 position, const PropertiesBullet& record, int layer);

  void OnUpdate() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  float WardAge() const { return age_; }
  // Whether the ward heals: set from the active scene when it is set down
  // (true only in the offline stage).
  bool Offline() const { return offline_; }
  void SetOffline(bool offline) { offline_ = offline; }
  static const BulletRows& Rows();

 private:
  // Child 0, the solid feet the ward stands on; the rocket flies without
  // them. They go on the shot's layer, so they pass the caster's side.
  void SetFeet(bool standing, int layer);
  engine::SkeletonView* Look() const;  // child 1's skeleton
  void ScaleRing(float range);         // child 2, the ward's range ring
  void Heal();

  float age_ = 0;
  float heal_clock_ = 0;
  float range_ = 0;
  bool offline_ = false;
};

}  // namespace Ravok::Controller
