/*
 * Runs small scenes through a Runtime and checks how bodies, colliders and triggers behave as seen
 * from the game's side: positions, velocities, queries and contact events. Tests build nodes with
 * the fixture's Ground and Body, change them between steps, advance time with Run or a single
 * step, and then read the events each node's Recorder has stored. Contact events arrive with a
 * step and not at the change that caused them, so a step has to come between a change and its
 * check. Taking the stored events before a change keeps the earlier ones out of the next
 * expectation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 50;  // one physics step a frame

// Writes down every contact its body hears, as "kind other-node".
class Recorder : public Component, public ContactHandler {
 public:
  QC_COMPONENT(Recorder)
  std::vector<std::string> heard;
  std::function<void(const Contact&)> on_enter;

  void OnCollisionEnter(const Contact& c) override { Hear("collision-enter", c); }
  void OnCollisionExit(const Contact& c) override { Hear("collision-exit", c); }
  void OnTriggerEnter(const Contact& c) override { Hear("trigger-enter", c); }
  void OnTriggerExit(const Contact& c) override { Hear("trigger-exit", c); }
  // Returns the events and leaves the list empty, so each expectation covers just what was heard
  // since the last Take. Reading heard directly leaves the events in place for a later Take.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 private:
  void Hear(const char* kind, const Contact& c) {
    // The event is stored before on_enter runs, so it stays on record whatever the handler then
    // does to the world. The suffix test lets on_enter fire for both collision-enter and
    // trigger-enter, and for neither kind of exit.
    heard.push_back(std::string(kind) + " " + c.OtherNode().Name());
    if (on_enter && std::string(kind).ends_with("enter")) on_enter(c);
  }
};

using Heard = std::vector<std::string>;

// Walks its node by writing its position once a physics step, as the
// match's movement does.
class Walker : public Component {
 public:
  QC_COMPONENT(Walker)
  float speed = 5;  // units a second
  void FixedUpdate() override {
    GetNode().SetLocalPosition(GetNode().LocalPosition() +
                               Vec2{speed * static_cast<float>(Runtime::kFixedStep), 0});
  }
};

// Gives each test a fresh runtime with an empty scene. The layer table is global and outlives the
// runtime, so it is reset on both sides; a name or a pair kept apart in one test would otherwise
// change the collisions of the next.
struct Physics : ::testing::Test {
  Physics() {
    PhysicsLayers::Global().Reset();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  ~Physics() override { PhysicsLayers::Global().Reset(); }

  // A static box with a recorder.
  Node& Ground(const char* name, Vec2 center, Vec2 size, bool one_way = false) {
    // No RigidBody is added, which is what makes the box static. The tag repeats the name so that
    // a contact can be checked through OtherTag as well as through the node.
    Node& node = scene->Root().AddChild(name);
    node.SetLocalPosition(center);
    node.SetTag(name);
    auto& box = node.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetOneWay(one_way);
    node.AddComponent<Recorder>();
    return node;
  }
  // A dynamic hero-like body: mass 1, no turning.
  Node& Body(const char* name, Vec2 center, Vec2 size = {1, 1}, float gravity = 1) {
    Node& node = scene->Root().AddChild(name);
    node.SetLocalPosition(center);
    auto& body = node.AddComponent<RigidBody>();
    // With rotation frozen a box keeps its upright height, so a resting body's centre sits exactly
    // half its height above the surface, and the tests can compare against that number.
    body.SetFreezeRotation(true);
    body.SetGravityScale(gravity);
    node.AddComponent<BoxCollider>().SetSize(size);
    node.AddComponent<Recorder>();
    return node;
  }
  // Finds the node's first Recorder and dereferences it unchecked, so the node must come from
  // Ground or Body. A second Recorder on the same node has to be held by its own reference.
  static Recorder& Ears(Node& node) { return *node.GetComponent<Recorder>(); }
  void Run(double seconds) {
    // The small slack absorbs the rounding that builds up in t. Run(0.1) is meant to take five
    // steps of 0.02; if the sum came out a hair under 0.1, a bare comparison would take a sixth.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Step(kFrame);
  }

  Runtime runtime;
  Scene* scene = nullptr;
};

TEST_F(Physics, ContactsArriveAfterTheStepWhereHandlersMayChangeTheWorld) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  Node& hero = Body("hero", {0, 1});
  // Inside Box2D's callbacks these would assert: the world is locked.
  Ears(hero).on_enter = [&, done = false](const Contact& c) mutable {
    // Switching the ground to a trigger and back makes a second enter, which calls this handler
    // again. Without the guard each enter would toggle the ground once more and cause another.
    if (std::exchange(done, true)) return;
    EXPECT_EQ(c.OtherTag(), "ground");
    EXPECT_LT(c.normal.y, -0.9f) << "the normal points from the receiver to the other side";
    EXPECT_FALSE(PhysicsWorld::Current().OverlapCircleAll(hero.WorldPosition(), 1).empty());
    ground.GetComponent<BoxCollider>()->SetTrigger(true);
    ground.GetComponent<BoxCollider>()->SetTrigger(false);
    hero.SetLayer(3);
  };
  Run(1);
  // Both sides hear it; the hero was pulled before the handler ran.
  // The ground's turn to trigger and straight back: the trigger contact
  // nobody heard of is withdrawn, the solid one ends and begins again.
  const Heard ground_heard{"collision-enter hero", "collision-exit hero", "collision-enter hero"};
  EXPECT_EQ(Ears(ground).Take(), ground_heard);
  EXPECT_EQ(Ears(hero).Take().size(), ground_heard.size());
  // The ground is centred at -0.5 and is 1 high, so its top is at 0, and a hero 1 high rests with
  // its centre at 0.5.
  EXPECT_NEAR(hero.WorldPosition().y, 0.5f, 0.05f) << "rests on the ground";
}

TEST_F(Physics, LeavingTheWorldQueuesTheExitsForTheOtherSideOnly) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  Node& hero = Body("hero", {0, 0.5f});
  Run(0.2);
  // The hero starts in contact with the ground, so the settling steps have already produced an
  // enter on both sides. It is dropped here to leave the lists empty for the exit.
  Ears(ground).Take();
  Ears(hero).Take();

  hero.GetComponent<BoxCollider>()->SetEnabled(false);  // outside the step
  EXPECT_TRUE(Ears(ground).heard.empty()) << "delivered inside the change";
  runtime.Step(kFrame);
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-exit hero"}));
  EXPECT_TRUE(Ears(hero).Take().empty());

  // Back in the world it reports afresh.
  hero.GetComponent<BoxCollider>()->SetEnabled(true);
  Run(0.1);
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-enter hero"}));

  // A whole node deactivated by a handler: its later events are dropped.
  Node& other = Body("other", {3, 0.5f});
  Run(0.2);
  Ears(ground).Take();
  other.SetActive(false);
  hero.SetActive(false);
  runtime.Step(kFrame);
  // The exits come in the order the bodies left, with other before hero, and not in the order the
  // bodies were created.
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-exit other", "collision-exit hero"}));
}

TEST_F(Physics, AnEnterWithdrawnBeforeDeliveryGivesNoExit) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  Node& first = Body("first", {-2, 0.5f});
  Node& second = Body("second", {2, 0.5f});
  // Both land in one step; the handler of the first enter it hears turns the
  // other body off while that one's enter still waits.
  Ears(ground).on_enter = [&, done = false](const Contact& c) mutable {
    if (std::exchange(done, true)) return;
    // Which of the two enters comes first is left open: the handler looks at who it was called for
    // and disables the one that is still waiting.
    Node& other = &c.OtherNode() == &first ? second : first;
    other.GetComponent<BoxCollider>()->SetEnabled(false);
  };
  // Steps the world directly and just once, so that both enters belong to the same batch and the
  // second is still undelivered when the handler runs.
  PhysicsWorld::Current().Step();
  EXPECT_EQ(Ears(ground).Take().size(), 1u);
  Run(0.1);
  EXPECT_TRUE(Ears(ground).Take().empty());
  // The ground heard one enter, and the matching one went to the body that stayed. The disabled
  // body hears nothing, neither an enter nor an exit, because its contact was withdrawn before
  // anyone was told of it.
  EXPECT_EQ(Ears(first).Take().size() + Ears(second).Take().size(), 1u) << "only the one still in the world";
}

TEST_F(Physics, TurningATouchingColliderIntoATriggerReportsTheChangeOfKind) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  // Gravity is 0 so that the hero stays in touch with the ground while its box is a trigger. With
  // gravity it would start to sink as soon as the ground stopped holding it.
  Node& hero = Body("hero", {0, 0.5f}, {1, 1}, 0);
  Run(0.1);
  Ears(ground).Take();
  Ears(hero).Take();

  auto& box = *hero.GetComponent<BoxCollider>();
  box.SetTrigger(true);
  runtime.Step(kFrame);
  // A change of kind is told as two events, first the exit under the old kind and then the enter
  // under the new one, and both sides get the pair in that order.
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-exit ground", "trigger-enter ground"}));
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-exit hero", "trigger-enter hero"}));

  box.SetTrigger(false);
  runtime.Step(kFrame);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"trigger-exit ground", "collision-enter ground"}));

  // Exits come under the kind the contact has now.
  box.SetTrigger(true);
  runtime.Step(kFrame);
  Ears(hero).Take();
  hero.SetLocalPosition({0, 5});
  runtime.Step(kFrame);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"trigger-exit ground"}));
}

TEST_F(Physics, OneWayPlatformsLetBodiesJumpUpAndDropThrough) {
  Node& floor = Ground("floor", {0, -0.5f}, {20, 1});
  Node& soft = Ground("soft", {0, 3}, {6, 0.4f}, true);
  Node& hero = Body("hero", {0, 0.5f}, {0.8f, 1.2f}, 3);
  Run(0.2);
  Ears(hero).Take();

  // Up through the platform from below, landing on it on the way down.
  hero.GetComponent<RigidBody>()->SetVelocity({0, 16});
  bool passed_the_platform = false;
  for (int i = 0; i < 100; ++i) {
    runtime.Step(kFrame);
    if (hero.WorldPosition().y > 3.8f) passed_the_platform = true;
    if (hero.GetComponent<RigidBody>()->Velocity().y > 0) {
      for (const auto& heard : Ears(hero).heard) EXPECT_NE(heard, "collision-enter soft") << "on the way up";
    }
  }
  EXPECT_TRUE(passed_the_platform);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-exit floor", "collision-enter soft"}));
  // The platform is centred at 3 and 0.4 thick, so its top is at 3.2; the hero is 1.2 high, which
  // adds 0.6.
  EXPECT_NEAR(hero.WorldPosition().y, 3.2f + 0.6f, 0.05f) << "stands on the platform";

  // Dropping: the hero's box becomes a trigger until it has left the platform.
  auto& box = *hero.GetComponent<BoxCollider>();
  box.SetTrigger(true);
  // The loop ends once the centre is at 1 or below, while the hero's feet are still above the
  // floor. That keeps the floor's enter out of this list and leaves it for the Run that follows.
  for (int i = 0; i < 100 && hero.WorldPosition().y > 1; ++i) {
    runtime.Step(kFrame);
    // The list is not emptied inside the loop, so once the exit is in it the box is set solid
    // again on each later step. Repeating the same value adds no event, as the expectation below
    // shows.
    for (const auto& heard : Ears(hero).heard)
      if (heard == "trigger-exit soft") box.SetTrigger(false);
  }
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-exit soft", "trigger-enter soft", "trigger-exit soft"}));
  EXPECT_FALSE(box.IsTrigger());
  Run(0.5);
  EXPECT_NEAR(hero.WorldPosition().y, 0.6f, 0.05f) << "back on the floor";
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-enter floor"}));
  (void)floor;
  (void)soft;
}

TEST_F(Physics, OverlapQueriesTestTheShapeAndMaskInCreationOrder) {
  PhysicsLayers& layers = PhysicsLayers::Global();
  layers.SetName(8, "Ground");
  layers.SetName(13, "Soft");
  const uint32_t ground_mask = layers.Mask({"Ground", "Soft"});
  ASSERT_EQ(ground_mask, 8448u);
  auto place = [&](const char* name, Vec2 at, int layer, bool trigger) -> Node& {
    Node& node = Ground(name, at, {1, 1});
    node.SetLayer(layer);
    node.GetComponent<BoxCollider>()->SetTrigger(trigger);
    return node;
  };
  place("soft", {0, 0}, 13, false);
  place("player", {0.2f, 0}, 9, false);
  // A trigger on purpose: queries count triggers as well as solid colliders, so this one has to
  // appear in the results below.
  place("hard", {-0.2f, 0}, 8, true);
  // The box's nearest corner is at (0.6, 0.6), about 0.849 from the origin. A radius of 0.8 misses
  // it, although the circle's bounds reach it, and a radius of 0.9 hits it, so a query that
  // compared bounds alone would fail the first check.
  place("corner", {1.1f, 1.1f}, 8, false);  // its box overlaps the circle's box only
  Node& late = place("late", {30, 0}, 8, false);
  late.SetLocalPosition({0, 0.3f});  // moved since the last step: counts

  auto names = [](const std::vector<Collider*>& hits) {
    std::vector<std::string> out;
    for (Collider* c : hits) out.push_back(c->GetNode().Name());
    return out;
  };
  PhysicsWorld& world = PhysicsWorld::Current();
  EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 0.8f, ground_mask)),
            (std::vector<std::string>{"soft", "hard", "late"}));
  // The single-result query gives the first match in creation order and not the nearest one, and
  // null when nothing matches.
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.8f, ground_mask)->GetNode().Name(), "soft");
  EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 0.8f, 1u << 9)), (std::vector<std::string>{"player"}));
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.8f, 1u << 20), nullptr);
  EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 0.9f, ground_mask)),
            (std::vector<std::string>{"soft", "hard", "corner", "late"}));
  EXPECT_EQ(names(world.OverlapPointAll({1.0f, 1.0f})), (std::vector<std::string>{"corner"}));
  EXPECT_EQ(world.OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics, ATeleportedSleepingBodyFalls) {
  Ground("ledge", {0, -0.5f}, {2, 1});
  Node& hero = Body("hero", {0, 0.5f});
  Run(2);
  ASSERT_FALSE(hero.GetComponent<RigidBody>()->IsAwake()) << "the test needs it asleep";
  // The ledge ends at x = 1 and the hero's left side is now at 2.5, so nothing holds it. Writing
  // the position has to wake the body, since a sleeping one would hang in the air. Half a second
  // of fall is about 1.2 units, from 0.5 to roughly -0.7.
  hero.SetLocalPosition({3, 0.5f});  // walked past the edge
  Run(0.5);
  EXPECT_LT(hero.WorldPosition().y, -0.5f);
}

TEST_F(Physics, MassIsTheBodysOwnWhateverTheShape) {
  Node& small = Body("small", {0, 0}, {0.5f, 0.5f}, 0);
  Node& large = Body("large", {5, 0}, {4, 3}, 0);
  Node& heavy = Body("heavy", {10, 0}, {1, 1}, 0);
  heavy.GetComponent<RigidBody>()->SetMass(4);
  // The same impulse of 2 gives a speed of 2 at mass 1 and 0.5 at mass 4. The small and large
  // boxes cover areas of 0.25 and 12, so equal speeds show that the area plays no part in the
  // mass. The velocity changes at once, without a step.
  for (Node* node : {&small, &large, &heavy}) node->GetComponent<RigidBody>()->AddImpulse({2, 0});
  EXPECT_NEAR(small.GetComponent<RigidBody>()->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(large.GetComponent<RigidBody>()->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(heavy.GetComponent<RigidBody>()->Velocity().x, 0.5f, 1e-4);

  // A hero's fall: gravity scale 3 of -9.81 for one second.
  Node& hero = Body("hero", {0, 100}, {0.8f, 1.2f}, 3);
  Run(1);
  // (The first frame's time waits for the next: within one step.)
  EXPECT_NEAR(hero.GetComponent<RigidBody>()->Velocity().y, -3 * 9.81f, 3 * 9.81f * kFrame + 0.01f);
}

TEST_F(Physics, TheLayerMatrixHoldsForAll32LayersAndLayerChanges) {
  PhysicsLayers& layers = PhysicsLayers::Global();
  layers.SetCollides(20, 21, false);
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  ground.SetLayer(20);
  Node& hero = Body("hero", {0, 1});
  hero.SetLayer(21);
  Run(1);
  EXPECT_LT(hero.WorldPosition().y, -1) << "fell through: 20 and 21 do not meet";
  EXPECT_TRUE(Ears(hero).Take().empty());

  hero.SetLocalPosition({0, 1});
  // Drops the speed gained in the first fall, so that the second one starts from rest at height 1.
  hero.GetComponent<RigidBody>()->SetVelocity({});
  hero.SetLayer(22);  // takes effect at the next step
  Run(1);
  EXPECT_NEAR(hero.WorldPosition().y, 0.5f, 0.05f);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-enter ground"}));
}

TEST_F(Physics, ChildCollidersFollowTheirNodesAndReportToTheBody) {
  Node& zone = Ground("zone", {3, 0}, {1, 1});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  Node& hero = Body("hero", {0, 0}, {1, 1}, 0);
  Node& orb = hero.AddChild("orb");
  // The orb has no RigidBody of its own, so its circle becomes a shape of the hero's body and its
  // contacts go to the hero's Recorder.
  orb.AddComponent<CircleCollider>().SetRadius(0.2f);
  runtime.Step(kFrame);
  EXPECT_TRUE(Ears(hero).Take().empty());

  orb.SetLocalPosition({3, 0});  // swings into the zone
  runtime.Step(kFrame);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"trigger-enter zone"}));
  orb.SetLocalPosition({3.1f, 0.1f});  // moving inside it is no new contact
  orb.SetScale(1.5f);
  Run(0.1);
  EXPECT_TRUE(Ears(hero).Take().empty());
  // The node's scale applies to the radius: 2 * 0.2 * 1.5 = 0.6.
  EXPECT_NEAR(orb.GetComponent<CircleCollider>()->Bounds().width, 0.6f, 1e-3);
  orb.SetLocalPosition({0, 0});
  runtime.Step(kFrame);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"trigger-exit zone"}));
}

TEST_F(Physics, DrawingShowsBodiesBetweenSteps) {
  Node& shot = Body("shot", {0, 0}, {0.2f, 0.2f}, 0);
  shot.GetComponent<RigidBody>()->SetVelocity({10, 0});
  // Neither rate matches the 50 steps a second, so some frames take no physics step at all. The
  // drawn position has to move on in those frames too, which is what the comparison with
  // last_drawn catches.
  for (double hz : {60.0, 144.0}) {
    SCOPED_TRACE(hz);
    float last_drawn = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
      runtime.Step(1 / hz);
      float drawn = RigidBody::DrawnLocalMatrix(shot, runtime.FixedStepProgress()).tx;
      float stepped = shot.WorldPosition().x;
      EXPECT_GT(drawn, last_drawn) << "frame " << frame << ": motion must not stall or jump back";
      EXPECT_LE(drawn, stepped + 1e-4f);
      // The drawn place trails the stepped one by at most one step of travel, 10 * 0.02 = 0.2
      // units, and does not run ahead of it.
      EXPECT_GE(drawn, stepped - 10 * Runtime::kFixedStep - 1e-4f);
      last_drawn = drawn;
    }
  }
  // A teleported body is drawn where it was put.
  shot.SetLocalPosition({-50, 0});
  // Halfway between two steps a blended position would lie somewhere between the old place and
  // -50, so an exact match shows that no blending takes place.
  EXPECT_EQ(RigidBody::DrawnLocalMatrix(shot, 0.5).tx, -50);
}

TEST_F(Physics, DrawingShowsBodiesWalkedByWritingTheirPositionBetweenSteps) {
  for (double hz : {60.0, 144.0}) {
    SCOPED_TRACE(hz);
    scene->Root().DestroyChildren();
    Node& hero = Body("hero", {0, 0}, {1, 1}, 0);
    auto& walker = hero.AddComponent<Walker>();
    // At speed 5 this is about 0.083 units at 60 frames a second and 0.035 at 144. Each frame may
    // differ from it by half, which rules out both a frame that stands still and one that shows a
    // whole step at once.
    const float frame_travel = walker.speed / static_cast<float>(hz);
    for (int frame = 0; frame < 10; ++frame) runtime.Step(1 / hz);  // under way
    float last_drawn = RigidBody::DrawnLocalMatrix(hero, runtime.FixedStepProgress()).tx;
    for (int frame = 0; frame < 60; ++frame) {
      runtime.Step(1 / hz);
      float drawn = RigidBody::DrawnLocalMatrix(hero, runtime.FixedStepProgress()).tx;
      // Not 0, 0, 0.1, 0.1, 0.1, 0.2: a steady glide a frame's travel long.
      EXPECT_GT(drawn - last_drawn, 0.5f * frame_travel) << "frame " << frame << ": it stalls";
      EXPECT_LT(drawn - last_drawn, 1.5f * frame_travel) << "frame " << frame << ": it jumps";
      EXPECT_LE(drawn, hero.WorldPosition().x + 1e-4f);
      last_drawn = drawn;
    }
    // A move longer than a step's travel, or Teleport however near, is drawn
    // where it lands.
    hero.SetLocalPosition({40, 0});
    runtime.Step(Runtime::kFixedStep);
    // A progress of 0 would draw the start of the step if the move were blended, so a match with
    // the node's current position shows that it is not. The comparison uses that position and not
    // 40, because the Walker goes on walking during the step.
    EXPECT_NEAR(RigidBody::DrawnLocalMatrix(hero, 0).tx, hero.WorldPosition().x, 1e-4f);
    hero.GetComponent<RigidBody>()->Teleport({41, 0});
    runtime.Step(Runtime::kFixedStep);
    EXPECT_NEAR(RigidBody::DrawnLocalMatrix(hero, 0).tx, hero.WorldPosition().x, 1e-4f);
  }
}

TEST_F(Physics, BodiesMovedByWritingTheirPositionMeetTriggersOfEveryKind) {
  // Bullets, wards and platforms are moved by the game, not by velocity.
  for (auto walker_type : {RigidBody::Type::Dynamic, RigidBody::Type::Kinematic}) {
    SCOPED_TRACE(walker_type == RigidBody::Type::Dynamic ? "a dynamic walker" : "a kinematic walker");
    scene->Root().DestroyChildren();
    Node& zone = Ground("static", {2, 0}, {1, 1});
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    Node& mine = Body("dynamic", {6, 0}, {1, 1}, 0);
    mine.GetComponent<BoxCollider>()->SetTrigger(true);
    Node& ward = Body("kinematic", {10, 0}, {1, 1}, 0);
    ward.GetComponent<RigidBody>()->SetType(RigidBody::Type::Kinematic);
    ward.GetComponent<BoxCollider>()->SetTrigger(true);
    Node& walker = Body("walker", {-2, 0}, {0.3f, 0.3f}, 0);
    walker.GetComponent<RigidBody>()->SetType(walker_type);
    walker.GetComponent<BoxCollider>()->SetTrigger(true);
    // The walker passes the targets in order of x: static at 2, dynamic at 6, kinematic at 10.
    // Steps of 0.25 are shorter than the targets are wide, so it stops inside each one, and they
    // add up without rounding error.
    for (float x = -2; x < 14; x += 0.25f) {
      walker.SetLocalPosition({x, 0});
      runtime.Step(kFrame);
    }
    EXPECT_EQ(Ears(walker).Take(),
              (Heard{"trigger-enter static", "trigger-exit static", "trigger-enter dynamic",
                     "trigger-exit dynamic", "trigger-enter kinematic", "trigger-exit kinematic"}));
    for (Node* target : {&zone, &mine, &ward})
      EXPECT_EQ(Ears(*target).Take(), (Heard{"trigger-enter walker", "trigger-exit walker"}))
          << target->Name();
    // Leaving the world inside a trigger ends the contact for the other side.
    walker.SetLocalPosition({10, 0});
    runtime.Step(kFrame);
    ASSERT_EQ(Ears(ward).Take(), (Heard{"trigger-enter walker"}));
    walker.SetActive(false);
    runtime.Step(kFrame);
    EXPECT_EQ(Ears(ward).Take(), (Heard{"trigger-exit walker"}));
  }
}

TEST_F(Physics, ATriggerChildSwitchedOffOnAKinematicBodyEndsItsContactOnce) {
  // A replica's ram trigger: a child of a body that its snapshots move,
  // switched off while it still overlaps a static box, and the whole body
  // leaving while it overlaps again.
  Node& box = Ground("static", {0, 0}, {2, 2});
  Node& replica = Body("replica", {0, 0}, {0.2f, 0.2f}, 0);
  replica.GetComponent<RigidBody>()->SetType(RigidBody::Type::Kinematic);
  // The body's own box is off, so whatever the static box hears comes from the child. The contact
  // names the child's node, Collider, and not the body it belongs to.
  replica.GetComponent<BoxCollider>()->SetEnabled(false);
  Node& holder = replica.AddChild("Collider");
  auto& trigger = holder.AddComponent<BoxCollider>();
  trigger.SetSize({1, 1});
  trigger.SetTrigger(true);
  for (int round = 0; round < 2; ++round) {
    holder.SetActive(true);
    replica.SetLocalPosition({0.1f * static_cast<float>(round + 1), 0});  // moved by its snapshots
    runtime.Step(kFrame);
    // The second step is there to catch repeats: a contact that began or ended in the first one
    // must not be reported again.
    runtime.Step(kFrame);
    ASSERT_EQ(Ears(box).Take(), (Heard{"trigger-enter Collider"}));
    if (round == 0)
      holder.SetActive(false);
    else
      replica.SetActive(false);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(Ears(box).Take(), (Heard{"trigger-exit Collider"})) << "round " << round;
    // Needed after the second round, where the whole body was switched off. The child that was
    // switched off in the first round is turned on again at the top of the loop.
    replica.SetActive(true);
  }
}

TEST_F(Physics, TypeGravityAndTheWholeBodyChangeAtRunTime) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  Node& hero = Body("hero", {0, 5}, {0.8f, 1.2f}, 3);
  auto& body = *hero.GetComponent<RigidBody>();
  body.SetType(RigidBody::Type::Static);
  Run(0.5);
  EXPECT_EQ(hero.WorldPosition().y, 5) << "static: held where it is";
  body.SetType(RigidBody::Type::Dynamic);
  body.SetGravityScale(0);
  Run(0.5);
  EXPECT_EQ(hero.WorldPosition().y, 5) << "no gravity";
  body.SetGravityScale(5);
  Run(0.2);
  // After 0.2 seconds at scale 5 the speed should be near -9.81. The limit uses 0.15 seconds,
  // about -7.36, to leave room for the step in which the change takes hold.
  EXPECT_LT(body.Velocity().y, -5 * 9.81f * 0.15f);
  Vec2 landed_at;
  Ears(hero).on_enter = [&](const Contact& c) { landed_at = c.point; };
  Run(1);
  EXPECT_EQ(Ears(hero).Take(), (Heard{"collision-enter ground"}));
  EXPECT_NEAR(landed_at.y, 0, 0.05f) << "the first contact point is on the ground's top";
  EXPECT_LE(std::fabs(landed_at.x), 0.41f) << "under the hero";

  // The whole body off (a hero held during an intro): out of the world and
  // its queries, the other side hears the exit; back on, a fresh contact.
  Ears(ground).Take();
  body.SetEnabled(false);
  Run(0.5);
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-exit hero"}));
  // The ground's top is at 0 and the point is near 0.6, so the hero's own box is the one thing
  // that could be found here.
  EXPECT_EQ(PhysicsWorld::Current().OverlapPoint(hero.WorldPosition()), nullptr);
  EXPECT_NEAR(hero.WorldPosition().y, 0.6f, 0.05f) << "stays where it was";
  body.SetEnabled(true);
  Run(0.1);
  EXPECT_EQ(Ears(ground).Take(), (Heard{"collision-enter hero"}));
  EXPECT_EQ(&PhysicsWorld::Current().OverlapPoint(hero.WorldPosition())->GetNode(), &hero);
}

TEST_F(Physics, ABodyFollowsItsMovingParent) {
  // An orb field carried by its hero: a body of its own below a moving node.
  Node& zone = Ground("zone", {6, 0}, {1, 1});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  Node& carrier = scene->Root().AddChild("carrier");
  Node& orb = Body("orb", {0, 0}, {0.4f, 0.4f}, 0);
  orb.SetParent(&carrier, false);
  orb.SetLocalPosition({1, 0});
  // The carrier ends at x = 5, which puts the orb at 6, in the middle of the zone. The orb itself
  // is not written to in the loop, so its body has to pick up the parent's movement at each step.
  for (int i = 1; i <= 20; ++i) {
    carrier.SetLocalPosition({0.25f * static_cast<float>(i), 0});
    runtime.Step(kFrame);
    EXPECT_NEAR(orb.WorldPosition().x, 1 + 0.25f * static_cast<float>(i), 1e-4f);
  }
  EXPECT_EQ(Ears(orb).Take(), (Heard{"trigger-enter zone"})) << "met at its new place";
  EXPECT_EQ(orb.LocalPosition(), (Vec2{1, 0})) << "the step writes back in the parent's space";
}

TEST_F(Physics, AHandlerThatRemovesTheOtherSideEndsItsEventForLaterHandlers) {
  Node& ground = Ground("ground", {0, -0.5f}, {20, 1});
  Node& bullet = Body("bullet", {0, 1});
  // Ears finds the Recorder that Body added, which is told first. This second one on the same node
  // shows whether delivery goes on after the first handler has destroyed the ground.
  Recorder& second = bullet.AddComponent<Recorder>();
  Ears(bullet).on_enter = [&](const Contact&) { ground.DestroyNow(); };  // an impact that removes its target
  Run(1);
  EXPECT_EQ(Ears(bullet).Take(), (Heard{"collision-enter ground"}));
  EXPECT_TRUE(second.Take().empty()) << "the other side is gone";
}

TEST_F(Physics, AColliderReParentedUnderAnotherBodyMovesWithItAndReportsToIt) {
  Node& zone = Ground("zone", {0, 5}, {1, 1});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  Node& thrower = Body("thrower", {0, 0}, {1, 1}, 0);
  Node& catcher = Body("catcher", {0, 5}, {0.2f, 0.2f}, 0);
  catcher.GetComponent<BoxCollider>()->SetEnabled(false);  // only the orb counts
  Node& orb = thrower.AddChild("orb");
  orb.SetLocalPosition({3, 0});
  orb.AddComponent<CircleCollider>().SetRadius(0.3f);
  Run(0.1);
  Ears(thrower).Take();
  // The false keeps the local position and lets the world position change, and the next line then
  // puts the orb at the catcher's centre, inside the zone.
  orb.SetParent(&catcher, false);  // lands at the catcher's (0, 5) + (3, 0)
  orb.SetLocalPosition({0, 0});
  Run(0.1);
  EXPECT_TRUE(Ears(thrower).Take().empty()) << "no longer the thrower's";
  EXPECT_EQ(Ears(catcher).Take(), (Heard{"trigger-enter zone"}));
  EXPECT_EQ(orb.GetComponent<CircleCollider>()->AttachedBody(), catcher.GetComponent<RigidBody>());
  thrower.GetComponent<RigidBody>()->SetEnabled(false);  // the old body leaves without it
  Run(0.1);
  EXPECT_TRUE(Ears(catcher).Take().empty());
  catcher.SetLocalPosition({10, 5});
  Run(0.1);
  EXPECT_EQ(Ears(catcher).Take(), (Heard{"trigger-exit zone"})) << "it moves with its new body";
  EXPECT_NEAR(orb.GetComponent<CircleCollider>()->Bounds().Center().x, 10, 1e-3f);
  // Out from under every body: a static shape of its own.
  orb.SetParent(nullptr);
  // Leaving the parent kept the orb at x = 10 in the world. The catcher now moves on to 20, and
  // the orb must not follow it.
  catcher.SetLocalPosition({20, 5});
  Run(0.1);
  EXPECT_NEAR(orb.GetComponent<CircleCollider>()->Bounds().Center().x, 10, 1e-3f);
  EXPECT_EQ(PhysicsWorld::Current().OverlapPoint({10, 5}), orb.GetComponent<CircleCollider>());
}

TEST_F(Physics, ATriggerMovedPastAThinTargetInOneJumpStillMeetsIt) {
  // A bullet moved a whole unit a frame, by its position, across targets
  // thinner than its jumps.
  Node& wall = Ground("wall", {5.5f, 0}, {0.1f, 2});
  Node& ward = Ground("ward", {7.5f, 0}, {0.1f, 2});
  ward.GetComponent<BoxCollider>()->SetTrigger(true);
  Node& end = Ground("end", {10, 0}, {0.5f, 2});
  end.GetComponent<BoxCollider>()->SetTrigger(true);
  Node& bullet = Body("bullet", {0, 0}, {0.2f, 0.2f}, 0);
  bullet.GetComponent<BoxCollider>()->SetTrigger(true);
  for (int x = 1; x <= 10; ++x) {
    // At x = 5 the bullet reaches 5.1 and at x = 6 it starts at 5.9, while the wall spans 5.45 to
    // 5.55. The two do not overlap at any stop, so the contact has to come from the path between
    // stops, as an enter and an exit together.
    bullet.SetLocalPosition({static_cast<float>(x), 0});
    runtime.Step(kFrame);
  }
  EXPECT_EQ(Ears(bullet).Take(), (Heard{"trigger-enter wall", "trigger-exit wall", "trigger-enter ward",
                                        "trigger-exit ward", "trigger-enter end"}));
  // The last jump ends inside the end target, which spans 9.75 to 10.25, so that contact has an
  // enter and no exit yet.
  EXPECT_EQ(Ears(wall).Take(), (Heard{"trigger-enter bullet", "trigger-exit bullet"}));
  // Walking a short way inside a target is no pass.
  bullet.SetLocalPosition({10.1f, 0});
  runtime.Step(kFrame);
  EXPECT_TRUE(Ears(bullet).Take().empty());
  EXPECT_TRUE(Ears(end).Take() == (Heard{"trigger-enter bullet"}));
}

}  // namespace
