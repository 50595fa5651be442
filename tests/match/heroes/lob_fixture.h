#pragma once
// A hero's fighting scene for its tests: the replica fixture's hero body,
// whose little rig also plays the hero's own clips, the hero's pool built
// from small templates (bullets as kinematic triggers with a relay, flashes
// and impacts as particles, marks with a line), the match's shared sounds
// heard, and the physics layers' sides as in the match, where a side's
// shots pass its own heroes and shots pass shots.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/rig_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "match/character/replica_fixture.h"
#include "match/heroes/common/match_sound.h"
#include "match/heroes/register_heroes.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"

namespace testing_support {

template <typename Pools>
class LobFixture : public ReplicaFixture {
 protected:
  using Key = Ravok::Controller::EnumDefine::ObjectName;
  using Sound = Ravok::Controller::EnumDefine::LobbySound;
  // Makes the template of a key the test wants other than the plain one;
  // false leaves it to the plain one.
  using Maker = std::function<bool(Key key, engine::Node& made)>;

  // `clips`: the hero's own animations, added to the little rig.
  LobFixture(uint8_t hero, const std::vector<int>& keys, const std::vector<std::string>& clips,
             const Maker& special = {})
      : hero_(hero) {
    using namespace Ravok::Controller;
    RegisterHeroes(engine::ComponentRegistry::Global());
    std::string own;
    for (const std::string& clip : clips)
      own += fmt::format(
          R"(<animation name="{}" duration="0.5"><bone name="body"><rotate time="0" value="3"/></bone></animation>)",
          clip);
    folder_.Write("rigs/little.xml", fmt::format(R"(<rig>
      <bone name="root"/>
      <bone name="body" parent="root" pos="0 50"/>
      <bone name="gun_tip" parent="body" pos="40 0"/>
      <bone name="gun_target" parent="root" pos="200 50"/>
      <slot name="body" bone="body"/>
      <animation name="idle" duration="1"><bone name="body"><rotate time="0" value="0"/></bone></animation>
      <animation name="run" duration="0.5"><bone name="body"><rotate time="0" value="5"/></bone></animation>
      <animation name="t1_idle" duration="1"><bone name="body"><rotate time="0" value="1"/></bone></animation>
      <animation name="t1_run" duration="0.5"><bone name="body"><rotate time="0" value="6"/></bone></animation>
      <animation name="t2_hit" duration="0.25"><bone name="body"><translate time="0" value="3 0"/></bone></animation>
      <animation name="jump_start" duration="0.25"><bone name="body"><translate time="0" value="0 3"/></bone></animation>
      <animation name="jump_up" duration="0.3"><bone name="body"><translate time="0" value="0 4"/></bone></animation>
      <animation name="jump_down" duration="0.3"><bone name="body"><translate time="0" value="0 -4"/></bone></animation>
      {}
    </rig>)",
                                                 own));
    engine::RigLoader::Clear();
    ConfigLoader::Instance()
        ->CharacterConfig.CharacterData[static_cast<EnumDefine::CHARACTER>(hero)]
        .Skin[EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";

    engine::Node& templates = AddNode("HeroTemplates");
    std::vector<BasePools::ObjectInPool> entries;
    for (int number : keys) {
      auto key = static_cast<Key>(number);
      engine::Node& made = templates.AddChild(fmt::format("T{}", number));
      made.AddComponent<BaseObject>().ObjectName = key;
      if (special && special(key, made)) {
      } else if (number <= 2) {
        made.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
        made.AddComponent<engine::BoxCollider>().SetTrigger(true);
        made.AddComponent<CollisionListener>();
      } else if (number <= 8) {
        made.AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.2f;
      } else {
        made.AddChild("line").AddComponent<engine::LineRenderer>();
      }
      entries.push_back({"", 6, &made});
    }
    templates.SetActive(false);
    engine::Node& node = AddNode("HeroPools");
    node.SetActive(false);
    pool_ = &node.AddComponent<Pools>();
    pool_->_listObject = entries;
    node.SetActive(true);
    while (!pool_->SpawnPoolDone() || !general_->SpawnPoolDone()) Step();
    SetMatchSoundListener([this](Sound sound) { sounds_.push_back(sound); });
    SidesPassTheirOwn(true);
  }
  ~LobFixture() override {
    Ravok::Controller::SetMatchSoundListener({});
    SidesPassTheirOwn(false);
  }
  static void SidesPassTheirOwn(bool apart) {
    for (auto [a, b] : {std::pair{11, 9}, {12, 10}, {11, 11}, {12, 12}, {11, 12}})
      engine::PhysicsLayers::Global().SetCollides(a, b, !apart);
  }

  // The copies of `key` out of the pool.
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    for (engine::Node* node : pool_->GetNode().Descendants())
      if (auto* object = node->template GetComponent<Ravok::Controller::BaseObject>();
          object && object->ObjectName == key && node->ActiveSelf())
        out.push_back(node);
    return out;
  }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
  }
  // A body of `tag` at `at` on the enemy layer; `taken` adds up its damage.
  engine::Node& Body(const std::string& tag, engine::Vec2 at, float* taken) {
    engine::Node& body = AddNode(tag);
    body.SetTag(tag);
    body.SetLayer(Ravok::Controller::BaseCharacters::kEnemyLayer);
    body.AddComponent<engine::BoxCollider>().SetSize({0.5F, 0.5F});
    body.SetWorldPosition(at);
    body.AddComponent<Ravok::Controller::CollisionEvents>().SetEventCollision(
        [taken](float amount) { *taken += amount; }, {});
    return body;
  }
  // A body of `tag` entering the trigger of `shell`.
  void Meet(engine::Node& shell, const std::string& tag, float* taken) {
    engine::Node& other = Body(tag, {50, 50}, taken);
    engine::Contact contact;
    contact.other = other.GetComponent<engine::BoxCollider>();
    static_cast<engine::ContactHandler*>(shell.GetComponent<Ravok::Controller::CollisionListener>())
        ->OnTriggerEnter(contact);
  }
  // The hero as the world builds it, for this device or a peer.
  template <typename T>
  T* Hero(int32_t actor, bool local) {
    auto* made = local ? world_->GetMyPlayer(actor, hero_, 0) : world_->GetOtherPlayer(actor, hero_, 0);
    return dynamic_cast<T*>(made);
  }
  GameProtocol::GAM::PlayerGameInfo HeroRecord(uint8_t team, float x = 0) {
    GameProtocol::GAM::PlayerGameInfo info = Record(team, x, 0);
    info.CharacterType = hero_;
    info.GunProperties = record_;
    return info;
  }

  uint8_t hero_;
  Pools* pool_ = nullptr;
  Ravok::Controller::PropertiesGun record_;
  std::vector<Sound> sounds_;
};

}  // namespace testing_support
