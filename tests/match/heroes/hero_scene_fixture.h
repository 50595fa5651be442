#pragma once
// A fighting scene for one hero's tests: every hero registered, the hero's
// body the replica fixture's, whose little rig also plays the hero's own
// clips, the hero's pool `Pool` from small templates a key, the match's
// shared sounds heard, and the physics layers' sides as in the match, where
// a side's shots pass its own heroes and shots pass shots.
//
// A test lists its keys to have the plain templates made and the pool
// filled at once (bullets: a kinematic trigger with a relay, or, falling, a
// dynamic one with a little skeleton of "skill_01" and "skill_02"; flashes
// and impacts: particles; marks: a node with one line), or makes its own
// templates (`Bullet`, `Effect`, `Template`) and then calls `FillPool`.
// Dummies of a tag count the offline damage, stuns, knock-backs and locks
// they take.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_renderer.h"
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

struct HeroScene {
  using Key = Ravok::Controller::EnumDefine::ObjectName;

  Ravok::Controller::EnumDefine::CHARACTER hero{};
  std::vector<std::string> clips;  // the hero's own animations, on the body bone
  float clip_seconds = 0.25f;
  std::vector<std::string> bones;  // added under the gun tip
  // Plain templates made (six copies each) and the pool filled at once;
  // none: the test makes its templates and fills the pool.
  std::vector<int> keys;
  std::vector<int> falling;  // bullets among `keys` that fall
  std::vector<int> bare;     // keys made with their key alone, for `shape` to build
  // Gives a template more after its plain parts.
  std::function<void(Key key, engine::Node& made)> shape;
  // The damage of the normal shot's, skill A's and skill B's records.
  std::array<float, 3> damage{};
};

template <typename Pool>
class HeroSceneFixture : public ReplicaFixture {
 protected:
  using Key = Ravok::Controller::EnumDefine::ObjectName;
  using CHARACTER = Ravok::Controller::EnumDefine::CHARACTER;
  using Sound = Ravok::Controller::EnumDefine::LobbySound;
  using BaseCharacters = Ravok::Controller::BaseCharacters;
  static constexpr int kBulletPlayer = 11;
  static constexpr int kBulletEnemy = 12;

  explicit HeroSceneFixture(const HeroScene& scene) : hero_(scene.hero) {
    using namespace Ravok::Controller;
    RegisterHeroes(engine::ComponentRegistry::Global());
    std::string extra;
    for (const std::string& bone : scene.bones)
      extra += fmt::format(R"(<bone name="{}" parent="gun_tip" pos="-20 0"/>)", bone);
    for (const std::string& clip : scene.clips)
      extra += fmt::format(
          R"(<animation name="{}" duration="{}"><bone name="body"><rotate time="0" value="2"/></bone></animation>)",
          clip, scene.clip_seconds);
    WriteLittleRig(extra);
    ConfigLoader::Instance()
        ->CharacterConfig.CharacterData[hero_]
        .Skin[EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";
    record_ = Record(0).GunProperties;
    record_.NormalBullet.Damage = scene.damage[0];
    record_.SkillABullet.Damage = scene.damage[1];
    record_.SkillBBullet.Damage = scene.damage[2];
    templates_ = &AddNode("HeroTemplates");
    templates_->SetActive(false);
    SetMatchSoundListener([this](Sound sound) { sounds_.push_back(sound); });
    SetApart(false);
    if (scene.keys.empty()) return;
    for (int number : scene.keys) {
      auto key = static_cast<Key>(number);
      auto has = [number](const std::vector<int>& keys) {
        return std::find(keys.begin(), keys.end(), number) != keys.end();
      };
      engine::Node& made = has(scene.bare) ? Template(key, kPlainCopies)
                           : number <= 2   ? Bullet(key, kPlainCopies, has(scene.falling))
                           : number <= 8   ? Effect(key, 0.2f, kPlainCopies)
                                           : Mark(key, kPlainCopies);
      if (scene.shape) scene.shape(key, made);
    }
    FillPool();
  }
  ~HeroSceneFixture() override {
    Ravok::Controller::SetMatchSoundListener({});
    SetApart(true);
  }
  // As the game's matrix has it: each side's shots fly through its own
  // heroes, and shots pass shots; `meet` undoes it.
  static void SetApart(bool meet) {
    auto& layers = engine::PhysicsLayers::Global();
    layers.SetCollides(kBulletPlayer, BaseCharacters::kPlayerLayer, meet);
    layers.SetCollides(kBulletEnemy, BaseCharacters::kEnemyLayer, meet);
    for (int a : {kBulletPlayer, kBulletEnemy})
      for (int b : {kBulletPlayer, kBulletEnemy}) layers.SetCollides(a, b, meet);
  }

  // A template of `key` with its key alone.
  engine::Node& Template(Key key, int copies = 3) {
    engine::Node& made = templates_->AddChild(fmt::format("T{}", static_cast<int>(key)));
    made.AddComponent<Ravok::Controller::BaseObject>().ObjectName = key;
    entries_.push_back({"", copies, &made});
    return made;
  }
  // A bullet template: a kinematic trigger with its relay; one that falls
  // is dynamic, with a little skeleton.
  engine::Node& Bullet(Key key, int copies = 3, bool falls = false) {
    engine::Node& made = Template(key, copies);
    made.AddComponent<engine::RigidBody>().SetType(falls ? engine::RigidBody::Type::Dynamic
                                                         : engine::RigidBody::Type::Kinematic);
    made.AddComponent<engine::BoxCollider>().SetTrigger(true);
    made.AddComponent<Ravok::Controller::CollisionListener>();
    if (falls) {
      folder_.Write("rigs/falling.xml", R"(<rig>
        <bone name="root"/><bone name="look" parent="root"/>
        <animation name="skill_01" duration="0.4"><bone name="look"><rotate time="0" value="2"/></bone></animation>
        <animation name="skill_02" duration="0.35"><bone name="look"><scale time="0" value="2 2"/></bone></animation>
      </rig>)");
      made.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/falling");
    }
    return made;
  }
  // An effect template whose particles last `seconds`.
  engine::Node& Effect(Key key, float seconds = 0.2f, int copies = 3) {
    engine::Node& made = Template(key, copies);
    made.AddComponent<engine::ParticleSystem>().GetSettings().duration = seconds;
    return made;
  }
  // A mark template: a node with one line under it.
  engine::Node& Mark(Key key, int copies = 3) {
    engine::Node& made = Template(key, copies);
    made.AddChild("line").AddComponent<engine::LineRenderer>();
    return made;
  }
  // The hero's pool, from the templates made so far, filled.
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
  T* Hero(int32_t actor, bool local = false) {
    auto* made = local ? world_->GetMyPlayer(actor, static_cast<uint8_t>(hero_), 0)
                       : world_->GetOtherPlayer(actor, static_cast<uint8_t>(hero_), 0);
    return dynamic_cast<T*>(made);
  }
  // A player's set-up on this hero, with the gun record `record_`.
  GameProtocol::GAM::PlayerGameInfo HeroRecord(uint8_t team, float x = 0, float y = 0) const {
    GameProtocol::GAM::PlayerGameInfo info = Record(team, x, y);
    info.CharacterType = static_cast<uint8_t>(hero_);
    info.GunProperties = record_;
    return info;
  }
  // A peer's snapshot with an action and a skill direction.
  static Ravok::Controller::CharactersRequest Snapshot(BaseCharacters::ACTION action, engine::Vec2 at,
                                                       engine::Vec2 direct_skill) {
    Ravok::Controller::CharactersRequest snapshot;
    snapshot.State = 1;
    snapshot.Action = static_cast<uint8_t>(action);
    snapshot.Position = {at.x, at.y, 0};
    snapshot.DirectSkill = {direct_skill.x, direct_skill.y, 0};
    return snapshot;
  }

  // The copies of `key` out of the pool, wherever they are in the scene.
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    engine::Node& root = *pool_->GetNode().Parent();
    for (engine::Node* node : root.Descendants())
      if (auto* object = node->template GetComponent<Ravok::Controller::BaseObject>();
          object && object->ObjectName == key && node->ActiveInHierarchy())
        out.push_back(node);
    return out;
  }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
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
  // A small body of `tag` at `at` on the enemy layer: `taken` adds up its
  // damage, `stunned` hears the seconds of an offline stun and `status` its kind.
  engine::Node& Body(const std::string& tag, engine::Vec2 at, float* taken, float* stunned = nullptr,
                     int* status = nullptr) {
    engine::Node& body = AddNode(tag);
    body.SetTag(tag);
    body.SetLayer(BaseCharacters::kEnemyLayer);
    body.AddComponent<engine::BoxCollider>().SetSize({0.5F, 0.5F});
    body.SetWorldPosition(at);
    body.AddComponent<Ravok::Controller::CollisionEvents>().SetEventCollision(
        [taken](float amount) {
          if (taken) *taken += amount;
        },
        [stunned, status](uint8_t type, float seconds) {
          if (stunned) *stunned = seconds;
          if (status) *status = type;
        });
    return body;
  }
  // `dummy` entering the trigger of the bullet on `bullet`.
  static void Meet(engine::Node& bullet, Dummy& dummy) { Enter(bullet, *dummy.node); }
  // A fresh body of `tag`, far off, entering the bullet's trigger; the
  // pointers as for Body.
  void Meet(engine::Node& bullet, const std::string& tag, float* taken = nullptr, float* stunned = nullptr,
            int* status = nullptr) {
    Enter(bullet, Body(tag, kFarOff, taken, stunned, status));
  }

  static constexpr int kPlainCopies = 6;
  static constexpr engine::Vec2 kFarOff{50, 50};
  CHARACTER hero_;
  Pool* pool_ = nullptr;
  Ravok::Controller::PropertiesGun record_;
  std::vector<Sound> sounds_;
  std::vector<Ravok::Controller::BasePools::ObjectInPool> entries_;  // the templates made so far

 private:
  static void Enter(engine::Node& bullet, engine::Node& other) {
    engine::Contact contact;
    contact.other = other.GetComponent<engine::BoxCollider>();
    static_cast<engine::ContactHandler*>(bullet.GetComponent<Ravok::Controller::CollisionListener>())
        ->OnTriggerEnter(contact);
  }

  engine::Node* templates_ = nullptr;
  std::vector<std::unique_ptr<Dummy>> dummies_;
};

}  // namespace testing_support
