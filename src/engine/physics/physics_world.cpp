#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world_pose.h"
#include "engine/services/log.h"

namespace engine {
namespace {

PhysicsWorld* current_world = nullptr;

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Contact handlers may cause further contacts (a disabled collider ends its
// contacts at once); those are delivered in the same pass, a few rounds deep.
constexpr int kDeliveryRounds = 8;
// A body moving along a one-way platform's up axis faster than this passes
// through it.
constexpr float kOneWaySpeed = 0.01f;
// A moved body's path is sampled no finer than this (units), at most this often.
constexpr float kSweepFinest = 0.05f;
constexpr int kSweepMostSamples = 64;
// A written move longer than a step can travel (units), or a turn wider than
// this (degrees), is a teleport: drawing snaps to it instead of gliding there.
constexpr float kTeleportDistance = 2.0f;
constexpr float kTeleportTurn = 90.0f;

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidBody::Type type) {
  switch (type) {
    case RigidBody::Type::Static: return b2_staticBody;
    case RigidBody::Type::Kinematic: return b2_kinematicBody;
    case RigidBody::Type::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
  // The state of a touching contact, as reported so far.
  struct Pair {
    bool trigger = false;
    bool reported = false;      // the enter has been queued
    bool decided = false;       // a one-way platform has chosen
    bool pass_through = false;  // ... to let this contact pass
    uint64_t enter_event = 0;
  };
  struct Event {
    Handle<Collider> a, b;
    uint32_t generation_a = 0, generation_b = 0;
    bool enter = false, trigger = false;
    Vec2 point, normal;  // normal from a to b
    uint64_t id = 0;
  };

  // A trigger contact between two bodies that Box2D never pairs (kinematic
  // with kinematic or static), found by the overlap pass after each step.
  struct ManualPair {
    Handle<Collider> a, b;
    uint64_t enter_event = 0;
  };

  b2World world{b2Vec2(0, -9.81f)};
  std::vector<RigidBody*> bodies;    // in the world, in the order they entered
  std::vector<Collider*> colliders;  // in the world, in the order they entered
  std::unordered_map<b2Contact*, Pair> pairs;
  std::vector<Event> queue;
  std::unordered_set<uint64_t> undelivered_enters;
  std::map<std::pair<uint64_t, uint64_t>, ManualPair> manual_pairs;  // by the colliders' serials
  // A body moved by writing its position since the last step: where it was,
  // and what it touched there.
  struct Sweep {
    Handle<RigidBody> rigid;
    b2Vec2 from;
    std::unordered_set<const Collider*> touching;
  };
  std::vector<Sweep> sweeps;
  // Where each body's sweep of this step is in `sweeps`, so that a step that
  // moves many bodies records each in constant time.
  std::unordered_map<const RigidBody*, size_t> sweep_index;
  uint64_t next_event = 1;

  Impl() {
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }
  ~Impl() override {
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
  }

  // b2ContactFilter: the layer matrix, for all 32 layers.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return PhysicsLayers::Global().Collides(ca->GetNode().Layer(), cb->GetNode().Layer());
  }

  void BeginContact(b2Contact* contact) override {
    Pair pair;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair& stored = pairs[contact] = pair;
    // Solid contacts are reported from PreSolve, once it is known that they push.
    if (stored.trigger) QueueEnter(contact, stored);
  }

  void EndContact(b2Contact* contact) override {
    auto it = pairs.find(contact);
    if (it == pairs.end()) return;
    if (it->second.reported) QueueExit(contact, it->second);
    pairs.erase(it);
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    Pair& pair = pairs[contact];
    if (!pair.decided) {
      pair.decided = true;
      pair.pass_through = OneWayPasses(contact);
    }
    if (pair.pass_through) {
      contact->SetEnabled(false);
      return;
    }
    if (!pair.reported) QueueEnter(contact, pair);
  }

  // Whether a one-way platform lets this contact through: everything but
  // what comes down onto its top.
  static bool OneWayPasses(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a->IsOneWay() == b->IsOneWay()) return false;
    bool a_is_platform = a->IsOneWay();
    Collider* platform = a_is_platform ? a : b;
    b2Body* platform_body = (a_is_platform ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* other_body = (a_is_platform ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Vec2 normal = a_is_platform ? manifold.normal : -manifold.normal;  // platform to other
    Vec2 up = WorldUp(platform->GetNode());
    b2Vec2 velocity = other_body->GetLinearVelocity() - platform_body->GetLinearVelocity();
    bool from_above = normal.x * up.x + normal.y * up.y > 0.5f;
    bool rising = velocity.x * up.x + velocity.y * up.y > kOneWaySpeed;
    return !from_above || rising;
  }

  Event MakeEvent(b2Contact* contact, const Pair& pair, bool enter) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    Event event{Handle<Collider>(a),
                Handle<Collider>(b),
                a ? a->Generation() : 0,
                b ? b->Generation() : 0,
                enter,
                pair.trigger,
                {},
                {},
                next_event++};
    if (!pair.trigger && contact->GetManifold()->pointCount > 0) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      event.point = FromB2(manifold.points[0]);
      event.normal = FromB2(manifold.normal);
    } else {
      event.point = FromB2(contact->GetFixtureB()->GetBody()->GetPosition());
    }
    return event;
  }

  void QueueEnter(b2Contact* contact, Pair& pair) {
    Event event = MakeEvent(contact, pair, true);
    pair.reported = true;
    pair.enter_event = event.id;
    undelivered_enters.insert(event.id);
    queue.push_back(std::move(event));
  }

  void QueueExit(b2Contact* contact, Pair& pair) {
    pair.reported = false;
    // An enter nobody has heard yet is withdrawn instead.
    if (undelivered_enters.erase(pair.enter_event)) return;
    queue.push_back(MakeEvent(contact, pair, false));
  }

  uint64_t QueueManual(Collider& a, Collider& b, bool enter) {
    Event event{
        Handle<Collider>(&a), Handle<Collider>(&b), a.Generation(), b.Generation(), enter, true, {}, {},
        next_event++};
    // A collider on its way out has no fixture any more: its body's node
    // stands where its body stood.
    event.point = b.fixture_ ? FromB2(b.fixture_->GetBody()->GetPosition()) : b.BodyNode().WorldPosition();
    uint64_t id = event.id;
    if (enter) undelivered_enters.insert(id);
    queue.push_back(std::move(event));
    return id;
  }

  void EndManual(const ManualPair& pair) {
    // An enter nobody has heard yet is withdrawn instead.
    if (undelivered_enters.erase(pair.enter_event)) return;
    if (pair.a && pair.b) QueueManual(*pair.a, *pair.b, false);
  }

  static bool Kinematic(const Collider& collider) {
    return collider.body_ && collider.fixture_->GetBody()->GetType() == b2_kinematicBody;
  }

  // What the body's colliders touch now, by Box2D's contacts and the overlap pass.
  std::unordered_set<const Collider*> Touching(RigidBody& rigid) {
    std::unordered_set<const Collider*> found;
    for (b2ContactEdge* edge = rigid.body_->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching())
        found.insert(ColliderOf(edge->other == edge->contact->GetFixtureA()->GetBody()
                                    ? edge->contact->GetFixtureA()
                                    : edge->contact->GetFixtureB()));
    for (const auto& [key, pair] : manual_pairs)
      for (auto [mine, theirs] :
           {std::pair{pair.a.Get(), pair.b.Get()}, std::pair{pair.b.Get(), pair.a.Get()}})
        if (mine && mine->body_ == &rigid) found.insert(theirs);
    return found;
  }

  void RecordSweep(RigidBody& rigid) {
    // Moved twice: sweep from the first place. A body that died after its
    // record leaves a dead handle, which a new body at its address replaces.
    if (auto recorded = sweep_index.find(&rigid);
        recorded != sweep_index.end() && sweeps[recorded->second].rigid.Get() == &rigid)
      return;
    sweep_index[&rigid] = sweeps.size();
    sweeps.push_back({Handle<RigidBody>(&rigid), rigid.body_->GetPosition(), Touching(rigid)});
  }

  // Triggers get no continuous detection, and a body moved by writing its
  // position jumps: a bullet moved half a unit a frame would skip a thin
  // target. Each moved body's path is sampled at a third of its shapes'
  // size, and a trigger contact with something it passed through entirely
  // (touched neither before nor after) is reported as an enter and an exit.
  void SweepPass() {
    std::vector<Sweep> moved = std::move(sweeps);
    sweeps.clear();
    sweep_index.clear();
    if (moved.empty()) return;
    // Each moved body's own shapes, in creation order, found in one pass
    // rather than one pass over every shape a body.
    std::unordered_map<const RigidBody*, std::vector<Collider*>> shapes_of;
    for (const Sweep& sweep : moved)
      if (RigidBody* rigid = sweep.rigid.Get()) shapes_of.try_emplace(rigid);
    for (Collider* collider : colliders)
      if (auto found = shapes_of.find(collider->body_); found != shapes_of.end())
        found->second.push_back(collider);
    for (Sweep& sweep : moved) {
      RigidBody* rigid = sweep.rigid.Get();
      if (!rigid || !rigid->body_) continue;
      b2Body* body = rigid->body_;
      b2Vec2 to = body->GetPosition();
      b2Vec2 path = to - sweep.from;
      float distance = path.Length();
      if (distance <= 0) continue;
      std::unordered_set<const Collider*> after = Touching(*rigid);
      std::vector<std::pair<Collider*, Collider*>> passed;
      for (Collider* collider : shapes_of[rigid]) {
        b2Fixture* fixture = collider->fixture_;
        b2AABB box = fixture->GetAABB(0);
        b2Vec2 extent = box.upperBound - box.lowerBound;
        float spacing = std::max(std::min(extent.x, extent.y), kSweepFinest) / 3;
        int samples = std::min(kSweepMostSamples, static_cast<int>(std::ceil(distance / spacing)));
        for (int i = 1; i < samples; ++i) {
          b2Transform at(sweep.from + (static_cast<float>(i) / samples) * path, body->GetTransform().q);
          b2AABB probe;
          fixture->GetShape()->ComputeAABB(&probe, at, 0);
          struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
              found.push_back(f);
              return true;
            }
          } query;
          world.QueryAABB(&query, probe);
          for (b2Fixture* found : query.found) {
            Collider* other = ColliderOf(found);
            if (!other || found->GetBody() == body) continue;
            if (!collider->trigger_ && !other->trigger_) continue;
            if (sweep.touching.count(other) || after.count(other)) continue;
            if (!PhysicsLayers::Global().Collides(collider->GetNode().Layer(), other->GetNode().Layer()))
              continue;
            if (!b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, at,
                               found->GetBody()->GetTransform()))
              continue;
            if (std::find(passed.begin(), passed.end(), std::pair{collider, other}) == passed.end())
              passed.emplace_back(collider, other);
          }
        }
      }
      for (auto [collider, other] : passed) {
        QueueManual(*collider, *other, true);
        QueueManual(*collider, *other, false);
      }
    }
  }

  // Box2D makes no contact unless one side is dynamic, yet a trigger moved by
  // writing its position (a kinematic body) must still meet what it passes:
  // static shapes and other kinematic bodies. Their overlaps are found here,
  // after the step, and reported as trigger contacts.
  void OverlapPass() {
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Collider*, Collider*>> touching;
    struct Query : b2QueryCallback {
      std::vector<b2Fixture*> found;
      bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
      }
    };
    for (Collider* collider : colliders) {
      if (!Kinematic(*collider)) continue;
      b2Fixture* fixture = collider->fixture_;
      Query query;
      world.QueryAABB(&query, fixture->GetAABB(0));
      for (b2Fixture* found : query.found) {
        Collider* other = ColliderOf(found);
        if (!other || found->GetBody() == fixture->GetBody()) continue;
        if (found->GetBody()->GetType() == b2_dynamicBody) continue;  // Box2D's own contact
        if (!collider->trigger_ && !other->trigger_) continue;
        if (!PhysicsLayers::Global().Collides(collider->GetNode().Layer(), other->GetNode().Layer()))
          continue;
        if (!b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, fixture->GetBody()->GetTransform(),
                           found->GetBody()->GetTransform()))
          continue;
        // Two kinematic bodies find each other twice: one pair, in creation order.
        Collider* first = collider->Serial() < other->Serial() ? collider : other;
        Collider* second = first == collider ? other : collider;
        touching[{first->Serial(), second->Serial()}] = {first, second};
      }
    }
    for (auto it = manual_pairs.begin(); it != manual_pairs.end();) {
      if (touching.count(it->first)) {
        ++it;
        continue;
      }
      EndManual(it->second);
      it = manual_pairs.erase(it);
    }
    for (auto& [key, sides] : touching) {
      if (manual_pairs.count(key)) continue;
      ManualPair pair{Handle<Collider>(sides.first), Handle<Collider>(sides.second), 0};
      pair.enter_event = QueueManual(*sides.first, *sides.second, true);
      manual_pairs.emplace(key, std::move(pair));
    }
  }

  // A collider became or stopped being a trigger: Box2D keeps the touching
  // contacts and reports nothing, so the change of kind is reported here.
  void Retyped(Collider& collider, b2Fixture* fixture) {
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
      b2Contact* contact = edge->contact;
      if (contact->GetFixtureA() != fixture && contact->GetFixtureB() != fixture) continue;
      if (!contact->IsTouching()) continue;
      auto it = pairs.find(contact);
      if (it == pairs.end()) continue;
      Pair& pair = it->second;
      bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
      if (trigger == pair.trigger) continue;
      if (pair.reported) QueueExit(contact, pair);
      pair = Pair{};
      pair.trigger = trigger;
      if (trigger) QueueEnter(contact, pair);
      // A contact turned solid reports from PreSolve, if it pushes.
    }
    (void)collider;
  }

  void Deliver() {
    for (int round = 0; round < kDeliveryRounds && !queue.empty(); ++round) {
      std::vector<Event> events = std::move(queue);
      queue.clear();
      for (const Event& event : events) {
        if (event.enter && !undelivered_enters.erase(event.id)) continue;  // withdrawn
        Send(event, event.a, event.generation_a, event.b, false);
        Send(event, event.b, event.generation_b, event.a, true);
      }
    }
    if (!queue.empty())
      Log::Warning("Physics", "contact handlers keep making contacts; {} wait", queue.size());
  }

  static void Send(const Event& event, const Handle<Collider>& receiver, uint32_t generation,
                   const Handle<Collider>& other, bool reversed) {
    Collider* self = receiver.Get();
    Collider* them = other.Get();
    if (!self || !them || self->Generation() != generation || !self->HasNode()) return;
    if (!self->GetNode().ActiveInHierarchy()) return;
    Contact contact{self, them, event.trigger, event.point, reversed ? event.normal * -1.0f : event.normal};
    Node& target = self->BodyNode();
    // Handlers are looked up per event: one may remove another.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : target.Components())
      if (dynamic_cast<ContactHandler*>(component.get())) handlers.emplace_back(component.get());
    for (auto& handle : handlers) {
      Component* component = handle.Get();
      // An earlier handler may have removed either side.
      if (!component || !component->IsActiveAndEnabled() || !receiver || !other) continue;
      auto* handler = dynamic_cast<ContactHandler*>(component);
      if (!handler) continue;
      std::string who = fmt::format("{} on '{}'", component->TypeName(), target.Name());
      try {
        if (event.trigger)
          event.enter ? handler->OnTriggerEnter(contact) : handler->OnTriggerExit(contact);
        else
          event.enter ? handler->OnCollisionEnter(contact) : handler->OnCollisionExit(contact);
      } catch (const std::exception& error) {
        Log::Error("Physics", "contact handler {} failed: {}", who, error.what());
      }
    }
  }

  // --- bodies and colliders ---

  static void ApplyMass(RigidBody& rigid) {
    b2Body* body = rigid.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Shapes give the centre and the spread; the mass is the body's own.
    body->ResetMassData();
    b2MassData mass;
    body->GetMassData(&mass);
    if (mass.mass > 0) {
      mass.I *= rigid.mass_ / mass.mass;
    } else {
      mass.center.SetZero();
      mass.I = rigid.mass_ * 0.1f;
    }
    mass.mass = rigid.mass_;
    body->SetMassData(&mass);
  }

  void AddBody(RigidBody& rigid) {
    if (rigid.body_) return;
    Node& node = rigid.GetNode();
    b2BodyDef def;
    def.type = ToB2(rigid.type_);
    def.position = ToB2(node.WorldPosition());
    def.angle = WorldAngle(node) * kRadians;
    def.gravityScale = rigid.gravity_scale_;
    def.fixedRotation = rigid.freeze_rotation_;
    def.allowSleep = !rigid.never_sleep_;
    def.linearVelocity = ToB2(rigid.velocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rigid);
    rigid.body_ = world.CreateBody(&def);
    bodies.push_back(&rigid);
    rigid.synced_position_ = rigid.previous_position_ = rigid.current_position_ = node.WorldPosition();
    rigid.synced_angle_ = rigid.previous_angle_ = rigid.current_angle_ = WorldAngle(node);
    for (Collider* collider : node.GetComponentsInChildren<Collider>()) {
      if (!collider->IsActiveAndEnabled() || collider->GetNode().GetComponentInParent<RigidBody>() != &rigid)
        continue;
      RemoveCollider(*collider);  // it may have stood alone until now
      AddCollider(*collider);
    }
    ApplyMass(rigid);
  }

  void RemoveBody(RigidBody& rigid) {
    if (!rigid.body_) return;
    rigid.velocity_ = FromB2(rigid.body_->GetLinearVelocity());
    std::vector<Collider*> attached;
    for (Collider* collider : colliders)
      if (collider->body_ == &rigid) attached.push_back(collider);
    // Ends its contacts (queued with the colliders' current generations).
    world.DestroyBody(rigid.body_);
    rigid.body_ = nullptr;
    // Their fixtures went with the body: nothing may read them while their
    // overlap-pass contacts end.
    for (Collider* collider : attached) collider->fixture_ = nullptr;
    for (Collider* collider : attached) Forget(*collider);
    std::erase(bodies, &rigid);
  }

  void AddCollider(Collider& collider) {
    if (collider.fixture_) return;
    RigidBody* rigid = collider.GetNode().GetComponentInParent<RigidBody>();
    b2Body* body = nullptr;
    if (rigid) {
      if (!rigid->body_) return;  // joins when its body enters the world
      body = rigid->body_;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(collider.GetNode().WorldPosition());
      def.angle = WorldAngle(collider.GetNode()) * kRadians;
      body = world.CreateBody(&def);
    }
    b2PolygonShape polygon;
    b2CircleShape circle;
    std::vector<float> placed = BodySpaceShape(collider, body);
    b2Shape* shape = collider.LocalShape().radius > 0 ? static_cast<b2Shape*>(&circle) : &polygon;
    if (!WriteShape(collider, *shape, placed)) {
      if (!rigid) world.DestroyBody(body);
      return;
    }
    b2FixtureDef def;
    def.shape = shape;
    def.density = 1;
    def.friction = collider.friction_;
    def.isSensor = collider.trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = body->CreateFixture(&def);
    collider.body_ = rigid;
    collider.applied_layer_ = collider.GetNode().Layer();
    collider.applied_shape_ = std::move(placed);
    colliders.push_back(&collider);
    if (rigid) ApplyMass(*rigid);
  }

  void RemoveCollider(Collider& collider) {
    if (!collider.fixture_) return;
    b2Body* body = collider.fixture_->GetBody();
    // Box2D ends its own contacts as the fixture goes (with the collider's
    // current generation); the overlap-pass contacts end after, without it.
    if (RigidBody* rigid = collider.body_) {
      body->DestroyFixture(collider.fixture_);
      collider.fixture_ = nullptr;
      Forget(collider);
      ApplyMass(*rigid);
    } else {
      world.DestroyBody(body);
      collider.fixture_ = nullptr;
      Forget(collider);
    }
  }

  void Forget(Collider& collider) {
    // Its overlap-pass contacts end as Box2D's do: queued with the current generation.
    for (auto it = manual_pairs.begin(); it != manual_pairs.end();) {
      if (it->first.first != collider.Serial() && it->first.second != collider.Serial()) {
        ++it;
        continue;
      }
      EndManual(it->second);
      it = manual_pairs.erase(it);
    }
    collider.fixture_ = nullptr;
    collider.body_ = nullptr;
    ++collider.generation_;
    std::erase(colliders, &collider);
  }

  // The collider's shape in its body's frame, flattened (x, y pairs, then the radius).
  static std::vector<float> BodySpaceShape(const Collider& collider, const b2Body* body) {
    b2Transform frame = body->GetTransform();
    Affine body_matrix{frame.q.c, frame.q.s, -frame.q.s, frame.q.c, frame.p.x, frame.p.y};
    Affine relative = body_matrix.Inverse() * collider.GetNode().WorldMatrix();
    Collider::Shape shape = collider.LocalShape();
    std::vector<float> flat;
    for (Vec2 p : shape.points) {
      Vec2 q = relative.Apply(p);
      flat.push_back(q.x);
      flat.push_back(q.y);
    }
    flat.push_back(shape.radius * std::sqrt(std::fabs(relative.Determinant())));
    return flat;
  }

  // Fills a Box2D shape from a flattened one; false when it is degenerate.
  static bool WriteShape(const Collider& collider, b2Shape& shape, const std::vector<float>& flat) {
    size_t count = (flat.size() - 1) / 2;
    float radius = flat.back();
    if (shape.GetType() == b2Shape::e_circle) {
      auto& circle = static_cast<b2CircleShape&>(shape);
      if (count < 1 || radius <= 0) return false;
      circle.m_p = {flat[0], flat[1]};
      circle.m_radius = radius;
      return true;
    }
    std::vector<b2Vec2> points;
    for (size_t i = 0; i < count; ++i) points.push_back({flat[2 * i], flat[2 * i + 1]});
    if (points.size() > b2_maxPolygonVertices) {
      Log::Warning("Physics", "'{}' has {} points; its shape keeps {}", collider.GetNode().Name(),
                   points.size(), b2_maxPolygonVertices);
      points.resize(b2_maxPolygonVertices);
    }
    if (points.size() < 3) return false;
    // Reject outlines with no area, which Box2D would assert on.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const b2Vec2& p = points[i];
      const b2Vec2& q = points[(i + 1) % points.size()];
      area += p.x * q.y - q.x * p.y;
    }
    if (std::fabs(area) < 1e-6f) return false;
    static_cast<b2PolygonShape&>(shape).Set(points.data(), static_cast<int>(points.size()));
    return true;
  }

  void PushAll() {
    for (RigidBody* rigid : bodies) {
      Node& node = rigid->GetNode();
      Vec2 position = node.WorldPosition();
      float angle = WorldAngle(node);
      if (position == rigid->synced_position_ && angle == rigid->synced_angle_) continue;
      // A teleport is not a path: a pooled bullet put at its gun from where
      // it waited must not meet what lies between.
      if (!rigid->teleport_) RecordSweep(*rigid);
      // Box2D sees a teleport: it must wake the body, or a body asleep on a
      // ledge hangs in the air once walked past it.
      rigid->body_->SetTransform(ToB2(position), angle * kRadians);
      rigid->body_->SetAwake(true);
      // A hero walks by writing its position once a step: drawing goes on from
      // the last stepped pose through such moves, and snaps only where the
      // body was really put somewhere else.
      bool teleported = rigid->teleport_ ||
                        (position - rigid->synced_position_).Length() > kTeleportDistance ||
                        std::fabs(angle - rigid->synced_angle_) > kTeleportTurn;
      rigid->teleport_ = false;
      rigid->synced_position_ = position;
      rigid->synced_angle_ = angle;
      if (teleported) {
        rigid->previous_position_ = rigid->current_position_ = position;
        rigid->previous_angle_ = rigid->current_angle_ = angle;
      }
    }
    // A collider moved under another body (an orb handed over, a shape
    // re-parented by a handler) leaves its old body and joins the new one,
    // with fresh contacts.
    std::vector<Collider*> moved;
    for (Collider* collider : colliders)
      if (collider->GetNode().GetComponentInParent<RigidBody>() != collider->body_) moved.push_back(collider);
    for (Collider* collider : moved) {
      RemoveCollider(*collider);
      AddCollider(*collider);
    }
    for (Collider* collider : colliders) {
      b2Body* body = collider->fixture_->GetBody();
      Node& node = collider->GetNode();
      if (node.Layer() != collider->applied_layer_) {
        collider->applied_layer_ = node.Layer();
        collider->fixture_->Refilter();
      }
      if (!collider->body_) {
        b2Vec2 position = ToB2(node.WorldPosition());
        float angle = WorldAngle(node) * kRadians;
        if (position != body->GetPosition() || angle != body->GetAngle()) {
          body->SetTransform(position, angle);
          body->SetAwake(true);
        }
      }
      std::vector<float> placed = BodySpaceShape(*collider, body);
      if (placed == collider->applied_shape_) continue;
      // Reshaped in place, so its contacts go on.
      if (!WriteShape(*collider, *collider->fixture_->GetShape(), placed)) continue;
      collider->applied_shape_ = std::move(placed);
      body->SetTransform(body->GetPosition(), body->GetAngle());
      body->SetAwake(true);
      if (collider->body_) ApplyMass(*collider->body_);
    }
  }

  void PullAll() {
    for (RigidBody* rigid : bodies) {
      b2Body* body = rigid->body_;
      rigid->previous_position_ = rigid->current_position_;
      rigid->previous_angle_ = rigid->current_angle_;
      if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
      Node& node = rigid->GetNode();
      Vec2 position = FromB2(body->GetPosition());
      float angle = body->GetAngle() / kRadians;
      node.SetWorldPosition(position);
      if (!rigid->freeze_rotation_) SetWorldAngle(node, angle);
      rigid->current_position_ = position;
      rigid->current_angle_ = rigid->freeze_rotation_ ? rigid->current_angle_ : angle;
      rigid->synced_position_ = node.WorldPosition();
      rigid->synced_angle_ = WorldAngle(node);
    }
  }

  std::vector<Collider*> Overlap(const b2Shape& probe, const b2Vec2& at, uint32_t mask, bool first_only) {
    PushAll();
    b2Transform transform(at, b2Rot(0));
    b2AABB box;
    probe.ComputeAABB(&box, transform, 0);
    struct Query : b2QueryCallback {
      std::vector<b2Fixture*> found;
      bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
      }
    } query;
    world.QueryAABB(&query, box);
    std::vector<Collider*> hits;
    for (b2Fixture* fixture : query.found) {
      Collider* collider = ColliderOf(fixture);
      if (!collider || !PhysicsLayers::InMask(collider->GetNode().Layer(), mask)) continue;
      // The tree only knows boxes: test the shapes themselves.
      if (!b2TestOverlap(&probe, 0, fixture->GetShape(), 0, transform, fixture->GetBody()->GetTransform()))
        continue;
      hits.push_back(collider);
    }
    std::sort(hits.begin(), hits.end(), [](Collider* a, Collider* b) { return a->Serial() < b->Serial(); });
    if (first_only && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
    return hits;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Bodies still in the world outlive it only as components: cut them loose.
  for (RigidBody* rigid : impl_->bodies) rigid->body_ = nullptr;
  for (Collider* collider : impl_->colliders) {
    collider->fixture_ = nullptr;
    collider->body_ = nullptr;
  }
  if (current_world == this) current_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (!current_world) {
    Runtime& runtime = Runtime::Current();
    std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
    current_world = world.get();
    // The hook owns the world, so it goes with the runtime, after the scenes.
    runtime.AddFixedHook([world] { world->Step(); });
  }
  return *current_world;
}

bool PhysicsWorld::Exists() { return current_world != nullptr; }

void PhysicsWorld::Add(RigidBody& body) { impl_->AddBody(body); }
void PhysicsWorld::Remove(RigidBody& body) { impl_->RemoveBody(body); }
void PhysicsWorld::Add(Collider& collider) { impl_->AddCollider(collider); }
void PhysicsWorld::Remove(Collider& collider) { impl_->RemoveCollider(collider); }
void PhysicsWorld::Retyped(Collider& collider) { impl_->Retyped(collider, collider.fixture_); }
void PhysicsWorld::ApplyMass(RigidBody& body) { Impl::ApplyMass(body); }

Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

void PhysicsWorld::Push() { impl_->PushAll(); }

void PhysicsWorld::Step() {
  impl_->PushAll();
  impl_->world.Step(static_cast<float>(Runtime::kFixedStep), kVelocityIterations, kPositionIterations);
  impl_->PullAll();
  impl_->OverlapPass();
  impl_->SweepPass();
  impl_->Deliver();
}

int PhysicsWorld::BodyCount() const { return impl_->world.GetBodyCount(); }

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t mask) {
  b2CircleShape circle;
  circle.m_radius = radius;
  return impl_->Overlap(circle, ToB2(center), mask, false);
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask) {
  b2CircleShape circle;
  circle.m_radius = radius;
  auto hits = impl_->Overlap(circle, ToB2(center), mask, true);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t mask) {
  // A point is a circle too small to matter.
  b2CircleShape dot;
  dot.m_radius = 1e-4f;
  return impl_->Overlap(dot, ToB2(point), mask, false);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) {
  auto hits = OverlapPointAll(point, mask);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
