// The match's and the lobby's queue pools.
#include <gtest/gtest.h>

#include "framework/data/pool_mgr.h"
#include "framework/data/pool_mgr_lobby.h"
#include "framework/game_fixture.h"

namespace {

using namespace Ravok::Controller;
using Name = EnumDefine::ObjectName;

class QueuePoolTest : public testing_support::GameFixture {
 protected:
  // A template under a holder of its own, so that no group shares its name.
  engine::Node& Template(const std::string& name, Name key) {
    engine::Node& node = templates_.AddChild(name);
    node.AddComponent<BaseObject>().ObjectName = key;
    return node;
  }
  engine::Node& LobbyTemplate(const std::string& name, PoolMgrLobby::LobbyObjectName key) {
    engine::Node& node = templates_.AddChild(name);
    node.AddComponent<PoolMgrLobby::BaseLobbyPoolObject>().ObjName = key;
    return node;
  }
  template <typename Pool>
  Pool& MakePool(std::vector<PoolMgr::ObjectInPool> entries, std::vector<PoolMgr::ObjectInPool> Pool::*list) {
    engine::Node& node = AddNode("Pool");
    node.SetActive(false);
    auto& pool = node.AddComponent<Pool>();
    pool.*list = std::move(entries);
    node.SetActive(true);
    return pool;
  }
  static size_t Groups(const engine::Node& pool, const std::string& name) {
    size_t count = 0;
    for (const auto& child : pool.Children()) count += child->Name() == name;
    return count;
  }

  engine::Node& templates_ = AddNode("Templates");
};

TEST_F(QueuePoolTest, TheMatchPoolFillsOneTemplateAFrameAndRefillsAnEmptyQueue) {
  engine::Node& bullet = Template("Bullet", Name::BULLET_NORMAL);
  engine::Node& spark = Template("Spark", Name::BULLET_NORMAL);
  engine::Node& flag = Template("Flag", Name::FLAG);
  auto& pool = MakePool<PoolMgr>({{"", 2, &bullet}, {"", 1, &spark}, {"", 0, &flag}}, &PoolMgr::_listBullet);
  EXPECT_EQ(PoolMgr::Instance(), &pool);
  EXPECT_EQ(pool.Queued(Name::BULLET_NORMAL), 2u);  // the first template, in the waking frame
  Step();
  Step();
  EXPECT_EQ(pool.Queued(Name::BULLET_NORMAL), 3u);

  EXPECT_EQ(pool.GetObject(Name::JUMP_EFFECT), nullptr);  // no queue
  std::vector<engine::Node*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool.GetObject(Name::BULLET_NORMAL));
  EXPECT_TRUE(taken[0]->ActiveSelf());
  EXPECT_EQ(taken[0]->GetComponent<BaseObject>()->ParentName, "Bullet");
  // Empty: a new batch of both templates of the key, each under a new group.
  engine::Node* fourth = pool.GetObject(Name::BULLET_NORMAL);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(pool.Queued(Name::BULLET_NORMAL), 2u);
  EXPECT_EQ(Groups(pool.GetNode(), "Bullet"), 2u);
  EXPECT_EQ(Groups(pool.GetNode(), "Spark"), 2u);

  // A template whose batches are empty leaves its queue empty: none, not a crash.
  EXPECT_EQ(pool.Queued(Name::FLAG), 0u);
  EXPECT_EQ(pool.GetObject(Name::FLAG), nullptr);

  pool.TakeOffToPool(*taken[0]);
  pool.TakeOffToPool(*taken[0]);
  EXPECT_EQ(pool.Queued(Name::BULLET_NORMAL), 3u);
  EXPECT_FALSE(taken[0]->ActiveSelf());
  EXPECT_EQ(taken[0]->Parent()->Name(), "Bullet");

  // With every "Bullet" group gone the copy lands at the scene's root, still queued.
  taken[1]->SetParent(&templates_, false);
  while (engine::Node* group = pool.GetNode().Find("Bullet")) group->DestroyNow();
  pool.TakeOffToPool(*taken[1]);
  EXPECT_EQ(taken[1]->Parent(), &taken[1]->GetScene()->Root());
  EXPECT_FALSE(taken[1]->ActiveSelf());
  EXPECT_EQ(pool.Queued(Name::BULLET_NORMAL), 4u);
}

TEST_F(QueuePoolTest, TheLobbyPoolKeepsOneRowInReserve) {
  engine::Node& row = LobbyTemplate("MailRow", 5);
  auto& pool = MakePool<PoolMgrLobby>({{"", 3, &row}}, &PoolMgrLobby::_listObject);
  EXPECT_EQ(pool.Queued(5), 3u);  // all at once
  engine::Node& list = AddNode("List");
  engine::Node* first = pool.Spawn(5, &list, {10, 20}, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), &list);
  EXPECT_EQ(first->LocalPosition(), (engine::Vec2{10, 20}));
  EXPECT_EQ(pool.Queued(5), 2u);
  pool.Spawn(5, &list, {}, 0);  // two left: no refill
  EXPECT_EQ(pool.Queued(5), 1u);
  pool.Spawn(5, nullptr, {}, 0);  // one left: refilled first
  EXPECT_EQ(pool.Queued(5), 3u);
  EXPECT_EQ(pool.Spawn(6, &list, {}, 0), nullptr);

  pool.Recycle(*first);
  EXPECT_EQ(pool.Queued(5), 4u);
  EXPECT_EQ(first->Parent()->Name(), "MailRow");
}

}  // namespace
