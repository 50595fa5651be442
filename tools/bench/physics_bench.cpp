// How one physics step grows with the bodies that move in it: kinematic
// triggers moved by writing their positions, as bullets are, none touching
// another. It should grow in step with their count.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace {

constexpr int64_t kPerRow = 50;
constexpr float kApart = 2;            // units between two bodies
constexpr float kStepDistance = 0.1F;  // units each moves a step

void StepWithMovingBodies(benchmark::State& state) {
  engine::PhysicsLayers::Global().Reset();
  engine::Runtime runtime;
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
  engine::Scene& scene = runtime.LoadSceneNow("Bench");
  std::vector<engine::Node*> moving;
  for (int64_t i = 0; i < state.range(0); ++i) {
    engine::Node& node = scene.Root().AddChild("bullet");
    const int64_t column = i % kPerRow, row = i / kPerRow;
    node.SetLocalPosition({static_cast<float>(column) * kApart, static_cast<float>(row) * kApart});
    node.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
    auto& box = node.AddComponent<engine::BoxCollider>();
    box.SetSize({0.6F, 0.2F});
    box.SetTrigger(true);
    moving.push_back(&node);
  }
  runtime.Step(engine::Runtime::kFixedStep);
  for (auto _ : state) {
    for (engine::Node* node : moving)
      node->SetLocalPosition(node->LocalPosition() + engine::Vec2{kStepDistance, 0});
    engine::PhysicsWorld::Current().Step();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(StepWithMovingBodies)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
