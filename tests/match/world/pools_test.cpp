// The match scene's pools and the two relays that carry physics and hits to
// plain entities.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "match/match_fixture.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"
#include "match/world/general_pools.h"
#include "match/world/item_pool_key.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;

class PoolsTest : public testing_support::MatchFixture {
 protected:
  // Makes a template under `templates_` and tags it with the key by which its copies are later
  // requested, queued and returned.
  engine::Node& Template(const std::string& name, Key key) {
    engine::Node& node = templates_.AddChild(name);
    node.AddComponent<BaseObject>().ObjectName = key;
    return node;
  }
  template <typename Pool>
  Pool& MakePool(const std::vector<BasePools::ObjectInPool>& entries) {
    engine::Node& node = AddNode("Pool");
    // The node is inactive while the component is added and its list is set. Activating it last
    // lets the pool start filling with its entries in place; on an active node it could start with
    // an empty list.
    node.SetActive(false);
    auto& pool = node.AddComponent<Pool>();
    pool._listObject = entries;
    node.SetActive(true);
    return pool;
  }
  // AddNode belongs to the base fixture, which is fully built before this member is initialised.
  engine::Node& templates_ = AddNode("Templates");
};

TEST_F(PoolsTest, FillsATemplateAFrameThenSaysDoneAndReusesFirstInFirstOut) {
  engine::Node& puff = Template("Puff", Key::JUMP_EFFECT);
  engine::Node& heal = Template("Heal", Key::HOI_MAU);
  // Heal is second in the list: absent right after activation, queued after the first Step. The
  // pool still reports unfinished after the second Step and finished after the third.
  auto& pool = MakePool<GeneralPools>({{"", 2, &puff}, {"", 1, &heal}});
  EXPECT_EQ(GeneralPools::Instance(), &pool);
  EXPECT_EQ(pool.GetObject(Key::HOI_MAU), nullptr);  // not made yet: none, not a crash
  EXPECT_FALSE(pool.SpawnPoolDone());
  Step();
  EXPECT_EQ(pool.Queued(Key::HOI_MAU), 1U);
  Step();
  EXPECT_FALSE(pool.SpawnPoolDone());  // one more frame after the last template
  Step();
  EXPECT_TRUE(pool.SpawnPoolDone());

  engine::Node* first = pool.GetObject(Key::JUMP_EFFECT);
  engine::Node* second = pool.GetObject(Key::JUMP_EFFECT);
  ASSERT_TRUE(first && second && first != second);
  EXPECT_TRUE(first->ActiveSelf());
  // Returned in the opposite order to how they were taken, so the checks below can tell first in,
  // first out from a stack. Queuing `first` twice would later hand one node to two users.
  pool.TakeOffToPool(*second);
  pool.TakeOffToPool(*first);
  pool.TakeOffToPool(*first);  // twice: queued once
  EXPECT_EQ(pool.Queued(Key::JUMP_EFFECT), 2U);
  EXPECT_FALSE(first->ActiveSelf());
  // The one returned first comes out first.
  EXPECT_EQ(pool.GetObject(Key::JUMP_EFFECT), second);
  EXPECT_EQ(pool.GetObject(Key::JUMP_EFFECT), first);
  // Empty: another batch, under a second group of the same name; returns go to the first.
  engine::Node* grown = pool.GetObject(Key::JUMP_EFFECT);
  ASSERT_NE(grown, nullptr);
  size_t groups = 0;
  // Each comparison adds 0 or 1, so this counts the groups named after the template: the one from
  // the first filling and the one just grown.
  for (const auto& child : pool.GetNode().Children()) groups += child->Name() == "Puff";
  EXPECT_EQ(groups, 2U);
  pool.TakeOffToPool(*grown);
  EXPECT_EQ(grown->Parent(), pool.GetNode().Find("Puff"));
}

TEST_F(PoolsTest, ADelayedReturnEndsWithItsPool) {
  engine::Node& puff = Template("Puff", Key::JUMP_EFFECT);
  auto& pool = MakePool<BasePools>({{"", 1, &puff}});
  Step();
  engine::Node* taken = pool.GetObject(Key::JUMP_EFFECT);
  ASSERT_NE(taken, nullptr);
  pool.ReturnAfter(0.5, *taken);
  // 0.3 is short of the delay of 0.5, and the next step brings the total to 0.6, past it.
  Step(0.3);
  EXPECT_TRUE(taken->ActiveSelf());
  Step(0.3);
  EXPECT_FALSE(taken->ActiveSelf());
  EXPECT_EQ(pool.Queued(Key::JUMP_EFFECT), 1U);

  // A pool that is gone takes nothing back later, and nothing fails.
  engine::Node* again = pool.GetObject(Key::JUMP_EFFECT);
  ASSERT_NE(again, nullptr);
  // Moved out from under the pool, or destroying the pool's node would destroy this one too and
  // leave nothing to check.
  again->SetParent(&scene_->Root(), false);
  pool.ReturnAfter(0.5, *again);
  pool.GetNode().DestroyNow();
  // Both steps run well past the delay, so a return that was still pending would have switched the
  // node off by now.
  Step(0.6);
  Step(0.6);
  EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(PoolsTest, MapItemsComeFromTheSharedPoolByTheirKindAndAnUnknownKindLooksLikeHeal) {
  struct Case {
    // Cast to int in the failure message, since a uint8_t streams as a character.
    uint8_t item;
    Key key;
  };
  // 10 to 14 each have a key of their own, 95 and 98 share the box, and 7 and 253 stand for
  // unknown kinds, which get the same key as 10.
  for (Case each : {Case{10, Key::HOI_MAU}, Case{11, Key::TANG_TOC}, Case{12, Key::NHAY_CAO},
                    Case{13, Key::CHONG_DAY}, Case{14, Key::KHOA_NHAY}, Case{95, Key::WOOB_BOX},
                    Case{98, Key::WOOB_BOX}, Case{7, Key::HOI_MAU}, Case{253, Key::HOI_MAU}})
    EXPECT_EQ(ItemPoolKey(each.item), each.key) << int(each.item);

  EXPECT_EQ(world_->GetItemObject(10), nullptr);  // no shared pool yet
  engine::Node& heal = Template("Heal", Key::HOI_MAU);
  MakePool<GeneralPools>({{"", 2, &heal}});
  // No frame is stepped after MakePool, so the pool's first entry must be usable as soon as its
  // node is activated.
  engine::Node* unknown = world_->GetItemObject(77);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->GetComponent<BaseObject>()->ParentName, "Heal");
  EXPECT_TRUE(unknown->ActiveSelf());
  // The fallback is for unknown item numbers only. 98 is known and maps to WOOB_BOX, so a pool
  // without that template gives null and not a heal.
  EXPECT_EQ(world_->GetItemObject(98), nullptr);  // this pool has no box
}

TEST_F(PoolsTest, RelaysCallOnlyTheActionsTheyHold) {
  engine::Node& body = AddNode("Body");
  auto& listener = body.AddComponent<CollisionListener>();
  std::vector<std::string> heard;
  // Makes an action that notes its name. `what` is copied because it is a parameter of `note`,
  // gone by the time the action runs, while `heard` outlives the listener's calls and is shared by
  // reference.
  auto note = [&](const char* what) {
    return [&heard, what](const engine::Contact&) { heard.push_back(what); };
  };
  engine::ContactHandler& handler = listener;
  engine::Contact contact;
  handler.OnTriggerEnter(contact);  // nothing set: nothing heard
  // The arguments are not in pairs: collision enter, trigger enter, trigger exit, then collision
  // exit. All four have the same type, so a swap would compile and show up only in `heard`.
  listener.SetEventListener(note("collision enter"), note("trigger enter"), note("trigger exit"),
                            note("collision exit"));
  handler.OnCollisionEnter(contact);
  handler.OnTriggerEnter(contact);
  handler.OnTriggerExit(contact);
  handler.OnCollisionExit(contact);
  listener.ClearListener();
  handler.OnCollisionEnter(contact);
  handler.OnTriggerEnter(contact);
  handler.OnTriggerExit(contact);
  handler.OnCollisionExit(contact);  // the one action ClearListener keeps
  EXPECT_EQ(heard, (std::vector<std::string>{"collision enter", "trigger enter", "trigger exit",
                                             "collision exit", "collision exit"}));

  auto& relay = body.AddComponent<CollisionEvents>();
  relay.TakeDame(10);  // no action: ignored
  float damage = 0;
  engine::Vec2 pushed;
  relay.SetEventCollision([&](float amount) { damage += amount; }, nullptr);
  relay.SetEventListener([&](engine::Vec2 direction, float force) { pushed = direction * force; }, nullptr);
  // Amounts are passed on unchanged, negative ones too: 30 - 5 = 25. The 10 sent before an action
  // was set is not made up for later.
  relay.TakeDame(30);
  relay.TakeDame(-5);
  // Direction and force arrive as separate arguments: {1, 0.5} * 12 = {12, 6}.
  relay.ThrowAway({1, 0.5F}, 12);
  // No action was given for this call or the next, so both have to return without calling an empty
  // function.
  relay.LockPlayer();
  relay.StunOffline(2, 1);
  EXPECT_EQ(damage, 25);
  EXPECT_EQ(pushed, (engine::Vec2{12, 6}));
}

}  // namespace
