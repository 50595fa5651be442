#pragma once
// A fighting scene for one hero other than Zido: the replica fixture's
// body and rig, that rig with the hero's own clips added, the hero's pool
// filled from small templates a key, and a dummy body to meet bullets.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigid_body.h"
#include "match/character/replica_fixture.h"
#include "match/heroes/register_heroes.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"

namespace testing_support {

class HeroSceneFixture : public ReplicaFixture {
 protected:
  using Key = Ravok::Controller::EnumDefine::ObjectName;
  using CHARACTER = Ravok::Controller::EnumDefine::CHARACTER;

  // The replica's rig with `clips` (0.25 s each, on the body bone) and
  // `bones` (under the gun tip) added, as hero `hero`'s skin 0.
  HeroSceneFixture(CHARACTER hero, std::vector<std::string> clips, std::vector<std::string> bones = {})
      : hero_(hero) {
    Ravok::Controller::RegisterHeroes(engine::ComponentRegistry::Global());
    std::string extra;
    for (const std::string& bone : bones)
      extra += fmt::format(R"(<bone name="{}" parent="gun_tip" pos="-20 0"/>)", bone);
    for (const std::string& clip : clips)
      extra += fmt::format(
          R"(<animation name="{}" duration="0.25"><bone name="body"><rotate time="0" value="2"/></bone></animation>)",
          clip);
    folder_.Write("rigs/little.xml", R"(<rig>
      <bone name="root"/>
      <bone name="body" parent="root" pos="0 50"/>
      <bone name="gun_tip" parent="body" pos="40 0"/>
      <bone name="gun_target" parent="root" pos="200 50"/>
      <slot name="body" bone="body"/>)" + extra +
                                         R"(
      <animation name="idle" duration="1"><bone name="body"><rotate time="0" value="0"/></bone></animation>
      <animation name="run" duration="0.5"><bone name="body"><rotate time="0" value="5"/></bone></animation>
      <animation name="t1_idle" duration="1"><bone name="body"><rotate time="0" value="1"/></bone></animation>
      <animation name="t1_run" duration="0.5"><bone name="body"><rotate time="0" value="6"/></bone></animation>
      <animation name="t2_hit" duration="0.25"><bone name="body"><translate time="0" value="3 0"/></bone></animation>
      <animation name="jump_start" duration="0.25"><bone name="body"><translate time="0" value="0 3"/></bone></animation>
      <animation name="jump_up" duration="0.3"><bone name="body"><translate time="0" value="0 4"/></bone></animation>
      <animation name="jump_down" duration="0.3"><bone name="body"><translate time="0" value="0 -4"/></bone></animation>
    </rig>)");
    engine::RigLoader::Clear();
    Ravok::Controller::ConfigLoader::Instance()
        ->CharacterConfig.CharacterData[hero]
        .Skin[Ravok::Controller::EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";
    templates_ = &AddNode("HeroTemplates");
    templates_->SetActive(false);
    // As the game's matrix has it: each side's shots fly through its own
    // heroes, and shots pass shots.
    SetApart(false);
  }
  ~HeroSceneFixture() override { SetApart(true); }
  static void SetApart(bool meet) {
    auto& layers = engine::PhysicsLayers::Global();
    layers.SetCollides(kBulletPlayer, BaseCharacters::kPlayerLayer, meet);
    layers.SetCollides(kBulletEnemy, BaseCharacters::kEnemyLayer, meet);
    for (int a : {kBulletPlayer, kBulletEnemy})
      for (int b : {kBulletPlayer, kBulletEnemy}) layers.SetCollides(a, b, meet);
  }

  using BaseCharacters = Ravok::Controller::BaseCharacters;
  static constexpr int kBulletPlayer = 11;
  static constexpr int kBulletEnemy = 12;

  // A bullet template: a kinematic trigger with its relay.
  engine::Node& Bullet(Key key, int copies = 3) {
    engine::Node& made = Template(key, copies);
    made.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
    made.AddComponent<engine::BoxCollider>().SetTrigger(true);
    made.AddComponent<Ravok::Controller::CollisionListener>();
    return made;
  }
  // An effect template whose particles last `seconds`.
  engine::Node& Effect(Key key, float seconds = 0.2f, int copies = 3) {
    engine::Node& made = Template(key, copies);
    made.AddComponent<engine::ParticleSystem>().GetSettings().duration = seconds;
    return made;
  }
  engine::Node& Template(Key key, int copies = 3) {
    engine::Node& made = templates_->AddChild(fmt::format("T{}", static_cast<int>(key)));
    made.AddComponent<Ravok::Controller::BaseObject>().ObjectName = key;
    entries_.push_back({"", copies, &made});
    return made;
  }
  // The hero's pool, from the templates made so far, filled.
  template <typename Pool>
  Pool* FillPool() {
    engine::Node& node = AddNode("HeroPools");
    node.SetActive(false);
    auto* pool = &node.AddComponent<Pool>();
    pool->_listObject = entries_;
    node.SetActive(true);
    while (!pool->SpawnPoolDone() || !general_->SpawnPoolDone()) Step();
    pool_ = pool;
    return pool;
  }

  // The hero as the world builds it, local or a peer's replica.
  template <typename T>
  T* Made(int32_t actor, bool local) {
    auto* made = local ? world_->GetMyPlayer(actor, static_cast<uint8_t>(hero_), 0)
                       : world_->GetOtherPlayer(actor, static_cast<uint8_t>(hero_), 0);
    return dynamic_cast<T*>(made);
  }

  // A player's set-up on this hero.
  GameProtocol::GAM::PlayerGameInfo HeroRecord(uint8_t team, float x = 0, float y = 0) const {
    GameProtocol::GAM::PlayerGameInfo info = Record(team, x, y);
    info.CharacterType = static_cast<uint8_t>(hero_);
    info.GunProperties.NormalBullet.Damage = 20;
    info.GunProperties.SkillABullet.Damage = 35;
    info.GunProperties.SkillBBullet.Damage = 45;
    return info;
  }

  // The copies of `key` out of the pool, wherever they are in the scene.
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    engine::Node& root = *pool_->GetNode().Parent();
    for (engine::Node* node : root.Descendants())
      if (auto* object = node->GetComponent<Ravok::Controller::BaseObject>();
          object && object->ObjectName == key && node->ActiveInHierarchy())
        out.push_back(node);
    return out;
  }

  // A body of `tag` on `layer` at `at` that counts what it takes.
  struct Dummy {
    engine::Node* node = nullptr;
    float taken = 0;
    float stunned = 0;
    int knocked = 0;
    int locked = 0;
  };
  Dummy& AddDummy(const std::string& tag, engine::Vec2 at = {}, int layer = 0) {
    dummies_.push_back(std::make_unique<Dummy>());
    Dummy& dummy = *dummies_.back();
    engine::Node& node = AddNode(tag);
    node.SetTag(tag);
    node.SetLayer(layer);
    node.SetWorldPosition(at);
    node.AddComponent<engine::BoxCollider>();
    auto& events = node.AddComponent<Ravok::Controller::CollisionEvents>();
    events.SetEventCollision([&dummy](float amount) { dummy.taken += amount; },
                             [&dummy](uint8_t, float seconds) { dummy.stunned = seconds; });
    events.SetEventListener([&dummy](engine::Vec2, float) { ++dummy.knocked; }, [&dummy] { ++dummy.locked; });
    dummy.node = &node;
    return dummy;
  }
  // `dummy` entering the trigger of the bullet on `bullet`.
  static void Meet(engine::Node& bullet, Dummy& dummy) {
    engine::Contact contact;
    contact.other = dummy.node->GetComponent<engine::BoxCollider>();
    static_cast<engine::ContactHandler*>(bullet.GetComponent<Ravok::Controller::CollisionListener>())
        ->OnTriggerEnter(contact);
  }

  CHARACTER hero_;
  engine::Node* templates_ = nullptr;
  std::vector<Ravok::Controller::BasePools::ObjectInPool> entries_;
  Ravok::Controller::BasePools* pool_ = nullptr;
  std::vector<std::unique_ptr<Dummy>> dummies_;
};

}  // namespace testing_support
