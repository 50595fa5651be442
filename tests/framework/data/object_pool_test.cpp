// The general pool, its start-up pools and AutoDestroy.
#include "framework/data/object_pool.h"

#include <gtest/gtest.h>

#include "framework/data/auto_destroy.h"
#include "framework/data/object_pool_lobby.h"
#include "framework/data/object_type.h"
#include "framework/game_fixture.h"
#include "support/expect_log.h"

namespace {

using Vantor::Utilities::ObjectPool::AutoDestroy;
using Vantor::Utilities::ObjectPool::ObjectPool;
using Vantor::Utilities::ObjectPool::ObjectPoolLobby;
// A template component that clones.
using Marker = Ravok::Controller::ObjectType;

// Runs the pools' routines.
class Host : public engine::Component {
 public:
  QC_COMPONENT(Host)
};

class ObjectPoolTest : public testing_support::GameFixture {
 protected:
  // The host has a node of its own, so routines can run whether or not a test has made a pool.
  ObjectPoolTest() : host_(AddNode("Host").AddComponent<Host>()), bullet_(AddNode("Bullet")) {}

  // A pool set up before it wakes, as a layout sets it.
  ObjectPool& MakePool(ObjectPool::StartupPoolMode mode, bool global = false) {
    // The node is inactive while the fields are set, because the pool reads them when it wakes.
    // Activating it last lets a pool in Awake mode build its copies inside this function.
    engine::Node& node = AddNode("Pool");
    node.SetActive(false);
    auto& pool = node.AddComponent<ObjectPool>();
    pool.startupPoolMode = mode;
    pool.isGlobalInstance = global;
    pool.startupPools = {{"bullets", 2, &bullet_}};
    node.SetActive(true);
    // A second global pool has already given itself up by now, so a caller must check IsLive
    // before using the result.
    return pool;
  }

  Host& host_;
  engine::Node& bullet_;
};

// Follows copies through spawning and recycling, first for a template that has no pool and then
// for one that has.
TEST_F(ObjectPoolTest, PooledCopiesComeBackAndOthersAreDestroyed) {
  ObjectPool& pool = MakePool(ObjectPool::StartupPoolMode::CallManually);
  engine::Node& loose = AddNode("Loose");
  // No pool was created for this template, so the copy is a plain clone that is not recorded, and
  // Recycle destroys it. The handle is what makes the check possible: it turns empty once the node
  // is gone, while the reference would dangle.
  engine::Node& stranger = ObjectPool::Spawn(loose);
  EXPECT_FALSE(ObjectPool::IsSpawned(stranger));
  engine::Handle<engine::Node> gone(&stranger);
  ObjectPool::Recycle(stranger);
  Step();
  EXPECT_FALSE(gone);

  // The routine does its work within StartRoutine, so the count can be checked without a frame in
  // between.
  host_.StartRoutine(ObjectPool::CreatePool(&bullet_, 2));
  ASSERT_EQ(ObjectPool::CountPooled(bullet_), 2);
  EXPECT_TRUE(bullet_.ActiveSelf());  // the template keeps its own activity
  for (const auto& idle : ObjectPool::GetPooled(bullet_)) {
    EXPECT_FALSE(idle->ActiveSelf());
    EXPECT_EQ(idle->Parent(), &pool.GetNode());
  }
  host_.StartRoutine(ObjectPool::CreatePool(&bullet_, 5));  // already pooled: nothing
  EXPECT_EQ(ObjectPool::CountPooled(bullet_), 2);

  engine::Node& parent = AddNode("Parent");
  // Takes one of the two idle copies and leaves one.
  engine::Node& first = ObjectPool::Spawn(bullet_, &parent, {3, 4}, 90);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(first.Parent(), &parent);
  EXPECT_EQ(first.LocalPosition(), (engine::Vec2{3, 4}));
  EXPECT_TRUE(ObjectPool::IsSpawned(first));

  // A copy destroyed while idle is skipped; an empty list makes a recorded clone.
  ObjectPool::GetPooled(bullet_).front()->DestroyNow();
  // The last idle copy was just destroyed, so this one is cloned. It is still recorded as spawned,
  // which brings that count to 2 with none idle.
  engine::Node& second = ObjectPool::Spawn(bullet_);
  EXPECT_TRUE(ObjectPool::IsSpawned(second));
  EXPECT_EQ(ObjectPool::CountPooled(bullet_), 0);
  EXPECT_EQ(ObjectPool::CountSpawned(bullet_), 2);

  // Both copies go back, including the one cloned on demand, so the pool again holds 2.
  ObjectPool::RecycleAll(bullet_);
  EXPECT_EQ(ObjectPool::CountSpawned(bullet_), 0);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(first.Parent(), &pool.GetNode());
}

// The caller's list is filled, cleared first unless it asks to append; the
// component forms give each copy's component.
TEST_F(ObjectPoolTest, ListsAreFilledInPlaceAndAppendedOnlyWhenAsked) {
  MakePool(ObjectPool::StartupPoolMode::CallManually);
  Marker& turret = AddNode("Turret").AddComponent<Marker>();
  host_.StartRoutine(ObjectPool::CreatePool(&bullet_, 2));
  host_.StartRoutine(ObjectPool::CreatePool(&turret.GetNode(), 1));
  Marker& out = *ObjectPool::Spawn(turret);
  EXPECT_EQ(ObjectPool::CountPooled(turret.GetNode()), 0);

  std::vector<ObjectPool::NodeHandle> nodes{&AddNode("Stale")};
  // Without the append flag the stale entry is cleared, so the list holds the 2 idle bullets and
  // not 3 nodes.
  EXPECT_EQ(ObjectPool::GetPooled(bullet_, &nodes).size(), 2u);
  EXPECT_EQ(nodes.size(), 2u);
  // Appending keeps those 2 and adds the spawned turret as the third and last.
  ObjectPool::GetSpawned(turret.GetNode(), &nodes, true);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes.back().Get(), &out.GetNode());

  Marker& stale = AddNode("Stale").AddComponent<Marker>();
  std::vector<Marker*> markers{&stale};
  // The component form looks up copies by the template's node but gives back their Marker. The
  // result equals the caller's list after filling, so the stale entry is in it too.
  EXPECT_EQ(ObjectPool::GetSpawned(turret, &markers, true), (std::vector<Marker*>{&stale, &out}));
  EXPECT_EQ(ObjectPool::GetSpawned(turret, &markers), (std::vector<Marker*>{&out}));
  EXPECT_EQ(markers, (std::vector<Marker*>{&out}));
  ObjectPool::Recycle(out.GetNode());
  // The list still holds this copy from the call before. Appending does not look for duplicates,
  // so the recycled copy appears twice.
  EXPECT_EQ(ObjectPool::GetPooled(turret, &markers, true), (std::vector<Marker*>{&out, &out}));
  EXPECT_EQ(ObjectPool::GetPooled(turret), (std::vector<Marker*>{&out}));
}

// With CallManually, waking builds nothing, yet the start-up pool can already be found by its
// name, which is case-sensitive.
TEST_F(ObjectPoolTest, StartupPoolsAreBuiltOnceAndOnlyWhenAsked) {
  MakePool(ObjectPool::StartupPoolMode::CallManually);
  EXPECT_EQ(ObjectPool::CountPooled(bullet_), 0);
  ASSERT_NE(ObjectPool::GetStartupPool("bullets"), nullptr);
  EXPECT_EQ(ObjectPool::GetStartupPool("Bullets"), nullptr);
  host_.StartRoutine(ObjectPool::CreateStartupPools());
  host_.StartRoutine(ObjectPool::CreateStartupPools());
  EXPECT_EQ(ObjectPool::CountPooled(bullet_), 2);
  std::vector<std::string> lines;
  // Other code may log too, so only this routine's lines are kept. The logged flag tells whether
  // the pools were already built: False on the first call, True on the second, which leaves the
  // count at 2.
  for (const auto& line : testing_support::LoggedLines())
    if (line.find("CreateStartupPools") != std::string::npos) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"ObjectPool - CreateStartupPools: False",
                                             "ObjectPool - CreateStartupPools: True"}));
}

TEST_F(ObjectPoolTest, ALaterGlobalPoolDestroysItselfAndALobbyPoolKeepsItsOwnInstance) {
  ObjectPool& global = MakePool(ObjectPool::StartupPoolMode::Awake, true);
  EXPECT_EQ(ObjectPool::CountPooled(bullet_), 2);  // built while waking
  ObjectPool& copy = MakePool(ObjectPool::StartupPoolMode::Awake, true);
  // The later pool is marked as gone while it wakes, before any frame has passed.
  EXPECT_FALSE(copy.IsLive());
  EXPECT_EQ(&ObjectPool::instance(), &global);

  auto& lobby = AddNode("LobbyPool").AddComponent<ObjectPoolLobby>();
  AddNode("LobbyPool").AddComponent<ObjectPoolLobby>();
  EXPECT_EQ(ObjectPoolLobby::Instance(), &lobby);
  EXPECT_EQ(&ObjectPool::instance(), &global);  // until it starts
  // The lobby pool replaces the general instance when it starts, which takes a frame; waking alone
  // only sets its own Instance.
  Step();
  EXPECT_NE(&ObjectPool::instance(), &global);
}

TEST_F(ObjectPoolTest, WithoutAPoolOneIsMadeOnItsOwnNode) {
  // No pool was made in this test, so the first call that needs one creates it on a node named
  // "ObjectPool".
  ObjectPool::Spawn(bullet_);
  EXPECT_NE(scene_->Find("ObjectPool"), nullptr);
}

TEST_F(ObjectPoolTest, AutoDestroyReturnsItsNodeAfterItsTimerUnlessDisabledFirst) {
  // A size of 0 makes no idle copies but does register the template, so later spawns are recorded
  // and can be returned. AutoDestroy is added before the first spawn, so both clones carry it with
  // its timer of 1 second.
  host_.StartRoutine(ObjectPool::CreatePool(&bullet_, 0));
  bullet_.AddComponent<AutoDestroy>().Timer = 1.0f;
  engine::Node& copy = ObjectPool::Spawn(bullet_);
  engine::Node& early = ObjectPool::Spawn(bullet_);
  Step(0.5);
  // Disabled at 0.5 seconds, before its timer ends. The other copy runs on to 1.1 and then 1.2
  // seconds, past its limit of 1.
  early.GetComponent<AutoDestroy>()->SetEnabled(false);
  Step(0.6);
  Step(0.1);
  EXPECT_FALSE(ObjectPool::IsSpawned(copy));
  EXPECT_FALSE(copy.ActiveSelf());
  EXPECT_TRUE(ObjectPool::IsSpawned(early));
  // Disabling cancels the return for good: the copy is still out long after the timer would have
  // ended.
  Step(5);
  EXPECT_TRUE(ObjectPool::IsSpawned(early));
}

}  // namespace
