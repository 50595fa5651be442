#pragma once
// The hero gallery scene (scenes/HeroGallery.xml): one local hero on a match
// map with the pad, the shared pool and the match camera, set up from a
// made-up player record, so that running, jumping, dropping through boards,
// aiming, shooting, stuns and the bars can be played and looked at without
// a server. Its snapshots are counted, not sent.
//
// On a node above a node "Spawn" (where the hero's feet start) and the main
// camera. Attributes: `hero` and `skin` (ids), `hp`, `speed`, `jump`,
// `jumps`, `name`, `pet` (0 for none) with its cooldown `pet-cooldown`,
// `skill-b-range` (the range of skill B, units: what a ward reaches), and
// `chat`, a line the hero says once the pool is ready (none when empty).
// With `target` (a hero id) and a node "OpponentSpot", an opponent's
// replica of that hero stands there, still, for the skills to strike.
// With `offline="true"` the hero plays as in an offline stage: nothing is
// sent, and hits reach it through its hit relay.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class CameraFollower;
class MyPlayerCtrl;

class HeroGallery : public engine::Component {
 public:
  QC_COMPONENT(HeroGallery)

  MyPlayerCtrl* Hero() const { return hero_; }
  int SnapshotsSent() const { return *sent_; }

 protected:
  void Bind(engine::Binder& binder) override;
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Node> spawn_, target_at_;
  int hero_id_ = 0, skin_ = 0, hp_ = 300, jumps_ = 2, pet_ = 0, target_ = -1;
  float speed_ = 5, jump_ = 15, pet_cooldown_ = 6, skill_b_range_ = 10;
  std::string name_ = "Thảo", chat_;
  bool offline_ = false;
  MyPlayerCtrl* hero_ = nullptr;
  std::shared_ptr<CameraFollower> camera_;
  std::shared_ptr<int> sent_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
