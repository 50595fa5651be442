// What a blast or a turret reaches: the colliders within a circle on the
// mask's layers, of the tag asked for, with their hit relays; and the body
// nearest a point within a reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "match/heroes/common/area_query.h"
#include "match/match_fixture.h"
#include "match/world/collision_events.h"

namespace {

using namespace Ravok::Controller;

class AreaQueryTest : public testing_support::MatchFixture {
 protected:
  engine::Node& Put(const std::string& name, const std::string& tag, int layer, engine::Vec2 at,
                    bool relay = true) {
    engine::Node& node = AddNode(name);
    node.SetTag(tag);
    node.SetLayer(layer);
    node.AddComponent<engine::BoxCollider>().SetSize({0.4F, 0.4F});
    node.SetWorldPosition(at);
    if (relay)
      node.AddComponent<CollisionEvents>().SetEventCollision(
          [this, name](float amount) {
            hurt_.push_back(name + " " + std::to_string(static_cast<int>(amount)));
          },
          {});
    return node;
  }
  std::vector<std::string> hurt_;
};

TEST_F(AreaQueryTest, ReachesOnlyTheTagAndLayersAskedForWithinItsCircle) {
  Put("near", "Enemy", 10, {1, 0});
  Put("boss", "EnemyBoss", 10, {0, 1});
  Put("far", "Enemy", 10, {3, 0});
  Put("ally", "Enemy", 9, {0.5F, 0});  // another layer
  Put("crate", "Enemy", 10, {-1, 0}, false);
  Step();
  AreaQuery blast{.center = {0, 0}, .radius = 1.5F, .mask = 1u << 10, .tag = "Enemy"};
  EXPECT_EQ(blast.Find().size(), 2U);  // near, and the crate without a relay
  EXPECT_EQ(blast.ForEachRelay([](CollisionEvents& relay) { relay.TakeDame(40); }), 1);
  EXPECT_EQ(hurt_, (std::vector<std::string>{"near 40"}));

  AreaQuery any{.center = {0, 0}, .radius = 1.5F, .mask = 1u << 10};
  EXPECT_EQ(any.Find().size(), 3U);  // the boss too
}

TEST_F(AreaQueryTest, TheNearestIsMeasuredFromItsOwnPointAndMustBeWithinReach) {
  engine::Node& left = Put("left", "Enemy", 10, {-4, 0});
  Put("right", "Enemy", 10, {6, 0});
  Step();
  AreaQuery around{.center = {0, 0}, .radius = 10, .mask = 1u << 10};
  auto found = around.Find();
  ASSERT_EQ(found.size(), 2U);
  const AreaQuery::Found* nearest = AreaQuery::Nearest(found, {3, 0}, 10);  // measured from (3, 0)
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest->body->Name(), "right");
  nearest = AreaQuery::Nearest(found, {-1, 0}, 10);
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest->body, &left);
  EXPECT_EQ(AreaQuery::Nearest(found, {20, 0}, 10), nullptr);  // both beyond reach
}

}  // namespace
