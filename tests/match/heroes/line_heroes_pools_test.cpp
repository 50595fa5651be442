// The pools of Ezreal, Graves and Caitlyn as the game builds them: every key
// each uses has its template, with what its code reaches for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_view.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/paths.h"
#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/ezreal/ezreal_pools.h"
#include "match/heroes/graves/graves_pools.h"
#include "match/heroes/register_heroes.h"
#include "match/match_fixture.h"
#include "match/world/collision_listener.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;

// One hero's pool: keys that must give an object and keys that must give none. `file` names the
// layout and also the test case, so it may hold only letters, digits and underscores.
struct PoolCase {
  const char* file;
  std::vector<int> keys;
  std::vector<int> absent;
};

class LineHeroesPools : public testing_support::MatchFixture, public testing::WithParamInterface<PoolCase> {};

// Instantiates the hero's built pool, waits until it is filled, then checks each object by the
// range its key falls in.
TEST_P(LineHeroesPools, HoldEveryKeyTheHeroUses) {
  const PoolCase& c = GetParam();
  RegisterHeroes(engine::ComponentRegistry::Global());
  auto& loader = engine::LayoutLoader::Global();
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  loader.SetAssetRoot(QC_BUILT_ASSETS);
  engine::Node& made = loader.Instantiate(std::string("prefabs/pools/") + c.file + ".xml", scene_->Root());
  auto* pool = made.GetComponent<BasePools>();
  ASSERT_NE(pool, nullptr);
  for (int frame = 0; frame < 30 && !pool->SpawnPoolDone(); ++frame) Step();
  ASSERT_TRUE(pool->SpawnPoolDone());
  for (int key : c.keys) {
    SCOPED_TRACE(key);
    engine::Node* object = pool->GetObject(static_cast<Key>(key));
    // Fatal, because the checks below dereference the object; the trace names the key that failed.
    ASSERT_NE(object, nullptr);
    // The branches go by the keys' numbers: up to 2 bullets with body and listener, 3 particles on
    // the node itself, 4 to 8 particles looked up from the node, above that range arrows.
    // Renumbering the keys would send objects to the wrong checks.
    if (key <= 2) {
      EXPECT_NE(object->GetComponent<engine::RigidBody>(), nullptr);
      EXPECT_NE(object->GetComponent<CollisionListener>(), nullptr);
    } else if (key == 3) {
      EXPECT_NE(object->GetComponent<engine::ParticleSystem>(), nullptr);  // turned by its own particles
    } else if (key <= 8) {
      EXPECT_NE(engine::ParticleSystem::Find(*object), nullptr);
    } else if (std::string(c.file) != "graves") {
      EXPECT_GT(object->ChildCount(), 0U);  // a range arrow
    }
  }
  for (int key : c.absent) EXPECT_EQ(pool->GetObject(static_cast<Key>(key)), nullptr) << key;
  // The skeletons the bullets play, with every animation they ask for.
  auto has_all = [](engine::SkeletonView* view, std::vector<const char*> names) {
    // A fatal check inside a lambda leaves only the lambda, so the test goes on after a missing
    // view.
    ASSERT_NE(view, nullptr);
    for (const char* name : names)
      EXPECT_NE(view->GetSkeleton().GetRig()->FindAnimation(name), nullptr) << name;
  };
  if (std::string(c.file) == "graves")
    has_all(pool->GetObject(Key::BULLET_SKILL_B)->GetComponentInChildren<engine::SkeletonView>(true),
            {"Grave_skill03c", "Grave_skill03d"});
  if (std::string(c.file) == "caitlyn") {
    engine::Node* rocket = pool->GetObject(Key::BULLET_SKILL_A);
    // Checked first, since Child(1) is read below.
    ASSERT_GE(rocket->ChildCount(), 3U);
    // Dynamic, so that physics moves it, unlike a bullet that follows a set path.
    EXPECT_EQ(rocket->GetComponent<engine::RigidBody>()->GetType(), engine::RigidBody::Type::Dynamic);
    has_all(rocket->Child(1).GetComponent<engine::SkeletonView>(),
            {"Rocket", "healing_ward_full", "healing_ward_02"});
  }
}

// Between them the two lists cover keys 0 to 10 for each hero, so an object added under an unused
// key is noticed too.
INSTANTIATE_TEST_SUITE_P(Heroes, LineHeroesPools,
                         testing::Values(PoolCase{"ezreal", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, {9}},
                                         PoolCase{"graves", {0, 1, 2, 3, 6, 9}, {4, 5, 7, 8, 10}},
                                         PoolCase{"caitlyn", {0, 1, 3, 6, 7, 9}, {2, 4, 5, 8, 10}}),
                         [](const testing::TestParamInfo<PoolCase>& info) {
                           // Gives each case its hero's name in place of an index, as in
                           // HoldEveryKeyTheHeroUses/ezreal.
                           return std::string(info.param.file);
                         });

class LineHeroRigs : public testing_support::MatchFixture {};

// Poses are asked for by name, so a renamed animation would show up only in play; here it fails
// with its path and name.
TEST_F(LineHeroRigs, HoldTheirSkillPoses) {
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  engine::LayoutLoader::Global().SetAssetRoot(QC_BUILT_ASSETS);
  // The loader's cache is shared: clearing it first forces a fresh load from the built assets, and
  // clearing it at the end leaves none of these rigs to later tests.
  engine::RigLoader::Clear();
  const std::pair<const char*, std::vector<const char*>> rigs[] = {
      {"rigs/heroes/ezreal", {"skill_02a", "skill_02b", "skill_02c", "skill_03a", "skill_03c"}},
      {"rigs/heroes/caitlyn", {"skill02a", "skill02b", "skill02c", "skill03"}},
  };
  for (const auto& [path, names] : rigs) {
    auto rig = engine::RigLoader::Get(path);
    // Also guards the lookup after the loop, which dereferences Caitlyn's rig without a check.
    ASSERT_NE(rig, nullptr) << path;
    for (const char* name : names) EXPECT_NE(rig->FindAnimation(name), nullptr) << path << " " << name;
  }
  // The ward's call lasts as long as its delay, so the ward lands as it ends.
  EXPECT_NEAR(engine::RigLoader::Get("rigs/heroes/caitlyn")->FindAnimation("skill03")->duration, 0.5, 1e-4);
  engine::RigLoader::Clear();
}

}  // namespace
