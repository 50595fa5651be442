#pragma once
// A fighting scene for one hero's tests: every hero registered, the hero's
// body the replica fixture's small template, and the hero's pool with a
// small template a key (bullets: a trigger body with a relay, those that
// fall a dynamic one with a small skeleton of "skill_01" and "skill_02";
// flashes and impacts: particles; marks: a node with one child), filled
// before the test starts. `Meet` lets a body of a tag touch a bullet, with
// a hit relay that counts offline damage and stuns.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/contact.h"
#include "match/character/replica_fixture.h"
#include "match/heroes/register_heroes.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"

namespace testing_support {

template <typename Pool>
class HeroPoolFixture : public ReplicaFixture {
 protected:
  using Key = Ravok::Controller::EnumDefine::ObjectName;
  using CHARACTER = Ravok::Controller::EnumDefine::CHARACTER;

  using Shape = std::function<void(Key, engine::Node&)>;

  // `clips` are the hero's own animations, added to the small rig; `shape`
  // may give a template more (a skeleton of its own, a solid part).
  HeroPoolFixture(CHARACTER hero, std::initializer_list<int> keys, std::initializer_list<int> falling,
                  std::initializer_list<const char*> clips, const Shape& shape = {})
      : hero_(hero) {
    using namespace Ravok::Controller;
    RegisterHeroes(engine::ComponentRegistry::Global());
    std::string rig = R"(<rig>
      <bone name="root"/>
      <bone name="body" parent="root" pos="0 50"/>
      <bone name="gun_tip" parent="body" pos="40 0"/>
      <bone name="gun_target" parent="root" pos="200 50"/>
      <slot name="body" bone="body"/>)";
    for (const char* name :
         {"idle", "run", "t1_idle", "t1_run", "t2_hit", "jump_start", "jump_up", "jump_down"})
      rig += fmt::format(
          R"(<animation name="{}" duration="0.3"><bone name="body"><rotate time="0" value="1"/></bone></animation>)",
          name);
    for (const char* name : clips)
      rig += fmt::format(
          R"(<animation name="{}" duration="0.25"><bone name="body"><rotate time="0" value="2"/></bone></animation>)",
          name);
    folder_.Write("rigs/little.xml", rig + "</rig>");
    ConfigLoader::Instance()
        ->CharacterConfig.CharacterData[hero]
        .Skin[EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";
    folder_.Write("rigs/falling.xml", R"(<rig>
      <bone name="root"/><bone name="look" parent="root"/>
      <animation name="skill_01" duration="0.4"><bone name="look"><rotate time="0" value="2"/></bone></animation>
      <animation name="skill_02" duration="0.35"><bone name="look"><scale time="0" value="2 2"/></bone></animation>
    </rig>)");
    // As in the game: shots pass shots, and the local side's pass its heroes.
    for (auto [a, b] : kApart) engine::PhysicsLayers::Global().SetCollides(a, b, false);
    engine::Node& templates = AddNode("HeroTemplates");
    std::vector<BasePools::ObjectInPool> entries;
    for (int number : keys) {
      auto key = static_cast<Key>(number);
      engine::Node& made = templates.AddChild(fmt::format("T{}", number));
      made.AddComponent<BaseObject>().ObjectName = key;
      bool falls = std::find(falling.begin(), falling.end(), number) != falling.end();
      if (number <= 2) {
        made.AddComponent<engine::RigidBody>().SetType(falls ? engine::RigidBody::Type::Dynamic
                                                             : engine::RigidBody::Type::Kinematic);
        made.AddComponent<engine::BoxCollider>().SetTrigger(true);
        made.AddComponent<CollisionListener>();
        if (falls) made.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/falling");
      } else if (number <= 8) {
        made.AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.2f;
      } else {
        made.AddChild("look");
      }
      if (shape) shape(key, made);
      entries.push_back({"", 6, &made});
    }
    templates.SetActive(false);
    engine::Node& node = AddNode("HeroPools");
    node.SetActive(false);
    pool_ = &node.template AddComponent<Pool>();
    pool_->_listObject = entries;
    node.SetActive(true);
    while (!pool_->SpawnPoolDone() || !general_->SpawnPoolDone()) Step();
  }

  ~HeroPoolFixture() override {
    for (auto [a, b] : kApart) engine::PhysicsLayers::Global().SetCollides(a, b, true);
  }

  template <typename T>
  T* Local(int32_t actor = 1) {
    return dynamic_cast<T*>(world_->GetMyPlayer(actor, static_cast<uint8_t>(hero_), 0));
  }
  template <typename T>
  T* Peer(int32_t actor = 2) {
    return dynamic_cast<T*>(world_->GetOtherPlayer(actor, static_cast<uint8_t>(hero_), 0));
  }
  GameProtocol::GAM::PlayerGameInfo HeroRecord(uint8_t team, float x = 0, float y = 0) const {
    auto info = Record(team, x, y);
    info.CharacterType = static_cast<uint8_t>(hero_);
    return info;
  }
  // The copies of `key` out of the pool, in the pool's order.
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    for (engine::Node* node : pool_->GetNode().Descendants())
      if (auto* object = node->template GetComponent<Ravok::Controller::BaseObject>();
          object && object->ObjectName == key && node->ActiveSelf())
        out.push_back(node);
    return out;
  }
  // A body of `tag` entering the bullet's trigger; `stunned` hears the
  // seconds of an offline stun, `status` its kind.
  void Meet(engine::Node& bullet, const std::string& tag, float* taken = nullptr, float* stunned = nullptr,
            int* status = nullptr) {
    engine::Node& other = AddNode(tag);
    other.SetTag(tag);
    auto& collider = other.AddComponent<engine::BoxCollider>();
    other.AddComponent<Ravok::Controller::CollisionEvents>().SetEventCollision(
        [taken](float amount) {
          if (taken) *taken += amount;
        },
        [stunned, status](uint8_t type, float seconds) {
          if (stunned) *stunned = seconds;
          if (status) *status = type;
        });
    engine::Contact contact;
    contact.other = &collider;
    static_cast<engine::ContactHandler*>(bullet.GetComponent<Ravok::Controller::CollisionListener>())
        ->OnTriggerEnter(contact);
  }
  // A peer's snapshot with an action and a skill direction.
  static Ravok::Controller::CharactersRequest Snapshot(Ravok::Controller::BaseCharacters::ACTION action,
                                                       engine::Vec2 at, engine::Vec2 direct_skill) {
    Ravok::Controller::CharactersRequest snapshot;
    snapshot.State = 1;
    snapshot.Action = static_cast<uint8_t>(action);
    snapshot.Position = {at.x, at.y, 0};
    snapshot.DirectSkill = {direct_skill.x, direct_skill.y, 0};
    return snapshot;
  }
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
  }

  static constexpr std::pair<int, int> kApart[] = {{11, 11}, {12, 12}, {11, 12}, {11, 9}, {12, 10}};
  CHARACTER hero_;
  Pool* pool_ = nullptr;
};

}  // namespace testing_support
