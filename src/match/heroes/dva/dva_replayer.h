#pragma once
// Dva on another player's screen. Her flight shows as its pose for 5 s
// while the snapshots carry her about; meanwhile a trigger the size of her
// body knocks the local player back on touch (the server applies the real
// knock-back). Her missiles fall from the replica's own blaster along the
// caster's aim.
#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/scene/handle.h"
#include "match/heroes/common/hero_replayer.h"

namespace engine {
struct Contact;
}

namespace Ravok::Controller {

class DvaReplayer : public HeroReplayer {
 public:
  static constexpr float kKnockBack = 300;

  // Adds the flight's trigger ("Collider", off) and the relay that hears it.
  explicit DvaReplayer(engine::Node& body);

  bool Flying() const { return flight_.Active(); }
  engine::BoxCollider* FlightTrigger() const { return trigger_.Get(); }
  static const StanceRow& Flight();

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
  void OnTriggerEnter(const engine::Contact& contact);
  void ShowTrigger(bool on);

  TimedStance flight_;
  engine::Handle<engine::BoxCollider> trigger_;
};

}  // namespace Ravok::Controller
