#pragma once
// Graves's shots. A shell flies straight, with its flash and trail, and
// bursts on what it meets. The slug (skill A) is drawn level whichever way
// it flies and passes through everything to the end of its range; offline
// it binds each enemy tagged "Enemy" it passes for 2 s. The red bull
// (skill B) charges to the end of its range, tossing its head at each
// player or enemy it runs through; its bellow belongs to it, so every
// screen hears it.
#include <array>
#include <string_view>

#include "engine/scene/handle.h"
#include "match/heroes/common/hero_bullet.h"

namespace engine {
class SkeletonView;
}

namespace Ravok::Controller {

class GravesBullet : public HeroBullet {
 public:
  static constexpr uint8_t kBind = 2;  // the status shown on a bound enemy
  static constexpr float kBindSeconds = 2;
  static constexpr std::string_view kCharge = "Grave_skill03c";  // the bull's run, looping
  static constexpr std::string_view kToss = "Grave_skill03d";    // once, at each body it passes
  // The bodies the bull tosses its head at.
  static constexpr std::array<std::string_view, 3> kTossedBy = {"Player", "OtherPlayer", "Enemy"};

  GravesBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);
  void OnTriggerEnter(const engine::Contact& contact) override;

  static const BulletRows& Rows();

 private:
  engine::Handle<engine::SkeletonView> skeleton_;  // the bull's, once it runs
};

}  // namespace Ravok::Controller
