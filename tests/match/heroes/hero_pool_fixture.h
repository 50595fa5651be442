#pragma once
// A fighting scene for one hero's tests: the hero's classes registered, its
// body built from the replica fixture's template with the hero's own poses
// added to the small rig, and the hero's pool filled with a small template
// a key (bullets with a trigger and a relay, effects with particles, marks
// with a child). `Shape` lets a test give a template more (a skeleton, a
// solid body); `Meet` reports a body entering a bullet's trigger.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/rig_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "match/character/replica_fixture.h"
#include "match/heroes/register_heroes.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"

namespace testing_support {

template <typename Pool>
class HeroPoolFixture : public ReplicaFixture {
 protected:
  using Key = Ravok::Controller::EnumDefine::ObjectName;
  using Hero = Ravok::Controller::EnumDefine::CHARACTER;
  using Shape = std::function<void(Key, engine::Node&)>;

  // `poses` are the hero's further animations; each keys the body bone.
  HeroPoolFixture(Hero hero, std::vector<int> keys, std::vector<std::string> poses, const Shape& shape = {})
      : hero_(hero) {
    Ravok::Controller::RegisterHeroes(engine::ComponentRegistry::Global());
    // As the game's layers: each side's shots pass its own heroes.
    auto& layers = engine::PhysicsLayers::Global();
    layers.SetCollides(11, 9, false);
    layers.SetCollides(12, 10, false);
    std::string rig = R"(<rig>
      <bone name="root"/><bone name="body" parent="root" pos="0 50"/>
      <bone name="gun_tip" parent="body" pos="40 0"/><bone name="gun_target" parent="root" pos="200 50"/>
      <slot name="body" bone="body"/>)";
    for (const char* common :
         {"idle", "run", "t1_idle", "t1_run", "t2_hit", "jump_start", "jump_up", "jump_down"})
      poses.emplace_back(common);
    for (const std::string& pose : poses)
      rig += fmt::format(
          R"(<animation name="{}" duration="0.25"><bone name="body"><rotate time="0" value="2"/></bone></animation>)",
          pose);
    folder_.Write("rigs/little.xml", rig + "</rig>");
    engine::RigLoader::Clear();
    auto* config = Ravok::Controller::ConfigLoader::Instance();
    config->CharacterConfig.CharacterData[hero]
        .Skin[Ravok::Controller::EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";

    // The floor the heroes stand on, its top at y = 0.
    engine::Node& floor = AddNode("Floor");
    floor.SetTag("HardPlatform");
    floor.SetLayer(8);
    floor.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Static);
    floor.AddComponent<engine::BoxCollider>().SetSize({60, 1});
    floor.SetWorldPosition({0, -0.5F});

    engine::Node& templates = AddNode("HeroTemplates");
    std::vector<Ravok::Controller::BasePools::ObjectInPool> entries;
    for (int number : keys) {
      auto key = static_cast<Key>(number);
      engine::Node& made = templates.AddChild(fmt::format("T{}", number));
      made.AddComponent<Ravok::Controller::BaseObject>().ObjectName = key;
      if (number <= 2) {
        made.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
        made.AddComponent<engine::BoxCollider>().SetTrigger(true);
        made.AddComponent<Ravok::Controller::CollisionListener>();
      } else if (number <= 8) {
        made.AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.2f;
      } else {
        made.AddChild("line");
      }
      if (shape) shape(key, made);
      entries.push_back({"", 3, &made});
    }
    templates.SetActive(false);
    engine::Node& node = AddNode("HeroPools");
    node.SetActive(false);
    pool_ = &node.AddComponent<Pool>();
    pool_->_listObject = entries;
    node.SetActive(true);
    while (!pool_->SpawnPoolDone() || !general_->SpawnPoolDone()) Step();
  }

  ~HeroPoolFixture() override {
    engine::PhysicsLayers::Global().SetCollides(11, 9, true);
    engine::PhysicsLayers::Global().SetCollides(12, 10, true);
  }

  // The hero as the world builds it: the local player or a peer's replica.
  template <typename T>
  T* Play(int32_t actor, bool local, uint8_t team = 1, float x = 0) {
    auto* made = local ? world_->GetMyPlayer(actor, static_cast<uint8_t>(hero_), 0)
                       : world_->GetOtherPlayer(actor, static_cast<uint8_t>(hero_), 0);
    auto* hero = dynamic_cast<T*>(made);
    if (!hero) return nullptr;
    auto record = Record(team, x, 0);
    record.CharacterType = static_cast<uint8_t>(hero_);
    hero->SetupCharacter(record, 1);
    return hero;
  }
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    for (engine::Node* node : pool_->GetNode().Descendants())
      if (auto* object = node->GetComponent<Ravok::Controller::BaseObject>();
          object && object->ObjectName == key && node->ActiveSelf())
        out.push_back(node);
    return out;
  }
  // What a body met by a bullet heard, offline.
  struct Heard {
    float damage = 0;
    int stun_type = -1;
    float stun_seconds = 0;
  };
  engine::Node& Meet(engine::Node& bullet, const std::string& tag, Heard* heard = nullptr) {
    engine::Node& other = AddNode(tag);
    other.SetTag(tag);
    auto& collider = other.AddComponent<engine::BoxCollider>();
    other.AddComponent<Ravok::Controller::CollisionEvents>().SetEventCollision(
        [heard](float amount) {
          if (heard) heard->damage += amount;
        },
        [heard](uint8_t type, float seconds) {
          if (heard) *heard = {heard->damage, type, seconds};
        });
    engine::Contact contact;
    contact.other = &collider;
    static_cast<engine::ContactHandler*>(bullet.GetComponent<Ravok::Controller::CollisionListener>())
        ->OnTriggerEnter(contact);
    return other;
  }
  // A peer's snapshot with an action and a skill direction.
  static Ravok::Controller::CharactersRequest Snapshot(Ravok::Controller::BaseCharacters::ACTION action,
                                                       engine::Vec2 direct_skill, engine::Vec2 at = {}) {
    Ravok::Controller::CharactersRequest snapshot;
    snapshot.State = 1;
    snapshot.Action = static_cast<uint8_t>(action);
    snapshot.Position = {at.x, at.y, 0};
    snapshot.DirectSkill = {direct_skill.x, direct_skill.y, 0};
    return snapshot;
  }
  // Runs `seconds` of game time in frames of 0.02 s.
  void Run(double seconds) {
    for (double done = 0; done < seconds - 1e-9; done += 0.02) Step(0.02);
  }
  // The last snapshot sent with `action`, or none.
  static const Ravok::Controller::CharactersRequest* LastWith(
      const std::vector<Ravok::Controller::CharactersRequest>& sent,
      Ravok::Controller::BaseCharacters::ACTION action) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->Action == static_cast<uint8_t>(action)) return &*it;
    return nullptr;
  }
  // The overlay's (track 1) or the base's (track 0) animation now.
  static std::string Playing(Ravok::Controller::BaseCharacters& hero, int track) {
    auto* skeleton = hero.Anim() ? hero.Anim()->Skeletion() : nullptr;
    return skeleton ? std::string(skeleton->GetSkeleton().CurrentName(track)) : std::string();
  }

  Hero hero_;
  Pool* pool_ = nullptr;
};

}  // namespace testing_support
