// The entity world: its list and its heroes, the two passes, and what it
// routes to a hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "match/character/base_characters.h"
#include "match/match_fixture.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;

// Writes what happens to it into a shared journal.
class Probe : public BaseCtrl {
 public:
  Probe(engine::Node& object, std::string name, std::vector<std::string>& journal)
      : BaseCtrl(object), name_(std::move(name)), journal_(journal) {}
  void OnCreate() override { journal_.push_back(name_ + " created"); }
  void OnStart() override { journal_.push_back(name_ + " started"); }
  void OnUpdate() override {
    journal_.push_back(name_);
    if (on_update) on_update(*this);
  }
  void OnFixedUpdate() override { journal_.push_back(name_ + " step"); }
  void OnDestroyed() override { journal_.push_back(name_ + " destroyed"); }
  std::function<void(Probe&)> on_update;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

// A hero that keeps what reaches it.
class Hero : public BaseCharacters {
 public:
  using BaseCharacters::BaseCharacters;
  void UpdateEntity(const CharactersRequest& snapshot) override { snapshots.push_back(snapshot); }
  void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) override {
    hp.push_back(status.RemainHp);
  }
  void QuickChat(const std::string& text) override { chat.push_back(text); }
  void OnUpdate() override { ++ticks; }
  std::vector<CharactersRequest> snapshots;
  std::vector<int> hp;
  std::vector<std::string> chat;
  int ticks = 0;
};

class EntitiesTest : public testing_support::MatchFixture {
 protected:
  std::shared_ptr<Probe> Add(const std::string& name) {
    auto probe = MakeEntity<Probe>(AddNode(name), name, journal_);
    world_->AddEntity(probe);
    return probe;
  }
  static void RegisterZido() {
    HeroFactory::Register(EnumDefine::CHARACTER::ZIDO,
                          {[](engine::Node& body) { return MakeEntity<Hero>(body); },
                           [](engine::Node& body) { return MakeEntity<Hero>(body); }});
  }
  // The per-frame ticks of the journal, without the rest.
  std::vector<std::string> Ticked() const {
    std::vector<std::string> ticked;
    for (const auto& line : journal_)
      if (line.find(' ') == std::string::npos) ticked.push_back(line);
    return ticked;
  }
  std::vector<std::string> journal_;
};

TEST_F(EntitiesTest, EntitiesAreAddedOnceTickedInOrderAndRemovedOnce) {
  EXPECT_EQ(EntitiesMgr::Instance(), world_);
  auto a = Add("a");
  auto b = Add("b");
  world_->AddEntity(a);
  EXPECT_EQ(world_->EntityCount(), 2U);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a created", "a started", "b created", "b started"}));
  journal_.clear();
  Step(0.03);  // one physics step and one frame
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "a step"), journal_.end());
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "a"), 1);

  world_->RemoveEntity(*a);
  world_->RemoveEntity(*a);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "a destroyed"), 1);
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_FALSE(a->HasSceneObject());
  EXPECT_EQ(world_->EntityCount(), 1U);
}

TEST_F(EntitiesTest, OneRemovedDuringAPassMakesTheNextSkipItAndOneAddedIsTickedInIt) {
  auto first = Add("first");
  auto second = Add("second");
  auto third = Add("third");
  second->on_update = [this](Probe& self) {
    world_->RemoveEntity(self);  // as a bullet that shuts itself down
    Add("late");
  };
  journal_.clear();
  Step();
  // "third" slid into the freed place and waits for the next pass; "late" came at the end.
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"first", "second", "late"}));
  journal_.clear();
  Step();
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"first", "third", "late"}));
}

TEST_F(EntitiesTest, AHookThatFailsLeavesTheNextFrameWhole) {
  auto failing = Add("failing");
  auto after = Add("after");
  failing->on_update = [](Probe& self) {
    self.on_update = nullptr;
    throw std::runtime_error("broken entity");
  };
  {
    testing_support::ExpectLoggedErrors expected(1, "broken entity");
    Step();
  }
  journal_.clear();
  Step();
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "after"), 1);
}

// The training's world (its hero is actor 0) gives way to the match's: the
// registry is the new scene's from its first frame, and an extra world that
// wakes meanwhile leaves it alone and says so.
TEST_F(EntitiesTest, TheWorldOfAReplacedSceneNeverAnswersForTheNextOne) {
  RegisterZido();
  ASSERT_NE(world_->GetMyPlayer(0, 0, 0), nullptr);
  Add("follower");
  engine::Scene& next = runtime_.LoadSceneNow("GamePlay");
  EXPECT_EQ(EntitiesMgr::Instance(), nullptr);
  auto& fresh = next.Root().AddChild("EntitiesMgr").AddComponent<EntitiesMgr>();
  EXPECT_EQ(EntitiesMgr::Instance(), &fresh);
  EXPECT_EQ(fresh.FindPlayer(0), nullptr);
  EXPECT_EQ(fresh.EntityCount(), 0U);

  next.Root().AddChild("Extra").AddComponent<EntitiesMgr>();
  EXPECT_EQ(EntitiesMgr::Instance(), &fresh);
  const auto& lines = testing_support::LoggedLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("world of scene 'GamePlay' is still live") != std::string::npos;
  }));
}

TEST_F(EntitiesTest, HeroesAreMadeOncePerActorAndAnUnknownHeroIsLeftOut) {
  RegisterZido();
  BaseCharacters* mine = world_->GetMyPlayer(3, 0, 0);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->SceneObject().Name(), "Hero");
  // A second call for the actor returns the first hero, whatever it asks for.
  EXPECT_EQ(world_->GetMyPlayer(3, 5, 2), mine);
  EXPECT_EQ(world_->GetOtherPlayer(3, 0, 0), mine);
  // No class, or no template for the skin: none, nothing registered.
  EXPECT_EQ(world_->GetMyPlayer(4, 7, 0), nullptr);
  EXPECT_EQ(world_->GetOtherPlayer(5, 0, 3), nullptr);
  EXPECT_EQ(world_->Players().size(), 1U);
  // Heroes are ticked after the list, and RemoveEntity leaves them alone.
  world_->RemoveEntity(*mine);
  Step();
  EXPECT_EQ(static_cast<Hero*>(mine)->ticks, 1);
  EXPECT_FALSE(mine->IsDestroyed());
}

TEST_F(EntitiesTest, ServerDataReachesOnlyKnownHeroesAndBadSnapshotsAreDropped) {
  RegisterZido();
  CharactersRequest snapshot;
  snapshot.Position = {1, 2, 0};
  world_->UpdateEntities(7, snapshot);  // no hero yet: dropped
  auto* hero = static_cast<Hero*>(world_->GetOtherPlayer(7, 0, 0));
  ASSERT_NE(hero, nullptr);
  world_->UpdateEntities(7, snapshot);
  CharactersRequest poisoned = snapshot;
  poisoned.Velocity.X = std::numeric_limits<float>::quiet_NaN();
  world_->UpdateEntities(7, poisoned);
  CharactersRequest unknown = snapshot;
  unknown.Action = 99;
  world_->UpdateEntities(7, unknown);
  ASSERT_EQ(hero->snapshots.size(), 1U);
  EXPECT_EQ(hero->snapshots[0].Position.Y, 2);

  GameProtocol::GAM::PlayerUpdate first, stranger, second;
  first.CharacterID = 7;
  first.RemainHp = 90;
  stranger.CharacterID = 8;
  second.CharacterID = 7;
  second.RemainHp = 80;
  world_->UpdateCharacterInfo({first, stranger, second});
  EXPECT_EQ(hero->hp, (std::vector<int>{90, 80}));

  world_->UpdateQuickChat(7, "hi");
  world_->UpdateQuickChat(8, "nobody");
  EXPECT_EQ(hero->chat, (std::vector<std::string>{"hi"}));
}

}  // namespace
