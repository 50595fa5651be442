// Computer players on the real maps: from every spawn a bot reaches the flag
// (or, in the death match, an opponent) without falling; two bots facing
// each other trade shots; a locked bot holds still; its snapshots are
// finite, paced as a client's, and the same for the same seed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "server/bots/bot_body.h"
#include "server/bots/bot_pilot.h"

namespace {

using Ravok::Controller::CharactersRequest;
using server::bots::BotPilot;
using server::bots::Surroundings;
using server::match::MapGeometry;

constexpr double kTick = 0.05;  // the match's step; the bot runs its own within it
constexpr std::uint8_t kMove = 2, kShoot = 1;

MapGeometry Map(const std::string& name) {
  return MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/" + name + ".tmj");
}

GameProtocol::GAM::PlayerGameInfo Hero(std::int32_t actor, std::uint8_t team, engine::Vec2 at) {
  GameProtocol::GAM::PlayerGameInfo info;
  info.ActorNbr = actor;
  info.TeamId = team;
  info.Position = {at.x, at.y, 0};
  info.HP = 300;
  info.MoveSpeed = 5;
  info.JumpForce = 15;
  info.JumpCount = 2;
  info.GunProperties.NormalBullet = {10, 10, 150, 0.3f};
  info.GunProperties.SkillABullet = {13, 10, 200, 5};
  info.GunProperties.SkillBBullet = {13, 10, 200, 5};
  return info;
}

bool Finite(const TarvicHive::Model::Vector& v) {
  return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

bool Finite(const CharactersRequest& s) {
  return Finite(s.Position) && Finite(s.Velocity) && Finite(s.Direction) && Finite(s.FirePoint) &&
         Finite(s.DirectSkill);
}

// Steps a bot until `done` holds or `seconds` pass; fails on a fall below the map.
template <typename Done>
bool Drive(BotPilot& bot, const MapGeometry& map, const Surroundings& around, double seconds, Done done) {
  for (double t = 0; t < seconds; t += kTick) {
    for (const auto& snapshot : bot.Step(kTick, around)) EXPECT_TRUE(Finite(snapshot));
    if (bot.Feet().y < map.fall_y) return false;
    if (done()) return true;
  }
  return false;
}

TEST(BotPilotTest, ReachesTheFlagFromEverySpawnWithoutFalling) {
  // The slowest and quickest heroes, and the quickest boosted for speed and jump.
  struct Motion {
    float speed, jump;
    std::uint64_t seed;
  };
  for (Motion motion : {Motion{4, 15, 7}, Motion{8, 15, 8}, Motion{11.2f, 18.75f, 9}}) {
    for (const char* name : {"Map1v1", "Map2v2", "Map1v3"}) {
      MapGeometry map = Map(name);
      ASSERT_FALSE(map.flags.empty()) << name;
      for (const auto& [team, spawns] : map.spawns) {
        for (engine::Vec2 spawn : spawns) {
          for (engine::Vec2 flag : map.flags) {
            auto hero = Hero(1, static_cast<std::uint8_t>(team), spawn);
            hero.MoveSpeed = motion.speed;
            hero.JumpForce = motion.jump;
            BotPilot bot(map, hero, motion.seed);
            Surroundings around{{}, flag, 1.5f};
            bool reached = Drive(bot, map, around, 30, [&] { return (bot.Feet() - flag).Length() <= 1.5f; });
            EXPECT_TRUE(reached) << fmt::format(
                "{} at speed {} and jump {}: from ({}, {}) to the flag at ({}, {}), stopped at ({:.2f}, "
                "{:.2f})",
                name, motion.speed, motion.jump, spawn.x, spawn.y, flag.x, flag.y, bot.Feet().x,
                bot.Feet().y);
          }
        }
      }
    }
  }
}

TEST(BotPilotTest, ReachesAnOpponentOnTheDeathMapFromEverySpawn) {
  MapGeometry map = Map("DeathMap");
  const auto& spawns = map.spawns.begin()->second;
  for (std::size_t from = 0; from < spawns.size(); ++from) {
    for (std::size_t to = 0; to < spawns.size(); ++to) {
      if (from == to) continue;
      BotPilot bot(map, Hero(1, 1, spawns[from]), 11);
      Surroundings around{{{2, 2, spawns[to], true}}, std::nullopt, 0};
      bool reached = Drive(bot, map, around, 30, [&] { return (bot.Feet() - spawns[to]).Length() <= 7; });
      EXPECT_TRUE(reached) << fmt::format("from spawn {} to spawn {}, stopped at ({:.2f}, {:.2f})", from, to,
                                          bot.Feet().x, bot.Feet().y);
    }
  }
}

TEST(BotPilotTest, TwoBotsFacingEachOtherShootAndCastAtEachOther) {
  MapGeometry map = Map("Map1v1");
  // The second is a hero whose skill press shows a pose before the cast.
  auto posing = Hero(2, 2, {3, -5});
  posing.CharacterType = 1;
  BotPilot a(map, Hero(1, 1, {-3, -5}), 1), b(map, posing, 2);
  const double seconds = 12;
  int shots[2] = {0, 0}, skills[2] = {0, 0}, poses[2] = {0, 0};
  for (double t = 0; t < seconds; t += kTick) {
    Surroundings around{{{1, 1, a.Feet(), true}, {2, 2, b.Feet(), true}}, std::nullopt, 0};
    for (int who = 0; who < 2; ++who) {
      BotPilot& bot = who == 0 ? a : b;
      engine::Vec2 toward = (who == 0 ? b : a).Feet() - bot.Feet();
      // Heroes on top of each other, one mid-jump, have no steady bearing.
      bool apart = toward.Length() > 1.5f;
      toward = toward / toward.Length();
      for (const auto& snapshot : bot.Step(kTick, around)) {
        bool shot = snapshot.Action == kShoot, skill = snapshot.Action == 3 || snapshot.Action == 4;
        poses[who] += snapshot.Action == 6 || snapshot.Action == 7 ? 1 : 0;
        if (!shot && !skill) continue;
        ++(shot ? shots : skills)[who];
        // Shots go along Direction, skills along DirectSkill; both from the gun at the chest.
        const auto& along = shot ? snapshot.Direction : snapshot.DirectSkill;
        EXPECT_TRUE(snapshot.Aiming);
        if (apart) {
          EXPECT_GT(along.X * toward.x + along.Y * toward.y, 0.85f);
        }
        EXPECT_LT(std::abs(snapshot.FirePoint.X - bot.Feet().x), 1);
        EXPECT_GT(snapshot.FirePoint.Y, bot.Feet().y);
      }
    }
  }
  // One shot a 0.3 s interval at the most, after a reaction delay; a skill
  // now and then, each with its pose for the hero that has one.
  for (int who = 0; who < 2; ++who) {
    EXPECT_GE(shots[who], 10);
    EXPECT_LE(shots[who], seconds / 0.3);
    EXPECT_GE(skills[who], 1);
    EXPECT_LE(skills[who], 2 * (seconds / 5 + 1));
  }
  EXPECT_EQ(poses[0], 0);
  EXPECT_GE(poses[1], skills[1]);
  EXPECT_LE(poses[1], skills[1] + 1);  // the last pose may still be held at the end
}

TEST(BotPilotTest, ALockedBotSendsNoMovesAndGoesOnAfterwards) {
  MapGeometry map = Map("Map1v1");
  engine::Vec2 flag{0, -5};
  BotPilot bot(map, Hero(1, 1, {-16, -5}), 3);
  Surroundings around{{}, flag, 1.5f};
  // Lock it while it walks along its first stretch of ground.
  ASSERT_TRUE(Drive(bot, map, around, 5, [&] { return bot.Feet().x > -15.5f; }));
  ASSERT_FLOAT_EQ(bot.Feet().y, -5);
  bot.Lock(1.5);
  engine::Vec2 held = bot.Feet();
  for (double t = 0; t < 1.4; t += kTick) {
    for (const auto& snapshot : bot.Step(kTick, around)) {
      EXPECT_NE(snapshot.State, kMove);
      EXPECT_EQ(snapshot.Action, 0);
    }
    EXPECT_FLOAT_EQ(bot.Feet().x, held.x);
  }
  bool moved_again = Drive(bot, map, around, 3, [&] { return bot.Feet().x != held.x; });
  EXPECT_TRUE(moved_again);
}

TEST(BotPilotTest, AJumpLockedBotStaysOnItsGroundAndJumpsAgainAfterwards) {
  MapGeometry map = Map("Map1v1");
  engine::Vec2 flag{0, 1};  // on the middle, across the pit: jumps all the way
  BotPilot bot(map, Hero(1, 1, {-16, -5}), 3);
  Surroundings around{{}, flag, 1.5f};
  bot.LockJump(3);
  for (double t = 0; t < 2.9; t += kTick) {
    for (const auto& snapshot : bot.Step(kTick, around)) {
      EXPECT_NE(snapshot.Action, 2) << "a jump at " << t << " s";
      EXPECT_NE(snapshot.Action, 8) << "a jump's wind-up at " << t << " s";
    }
    ASSERT_FLOAT_EQ(bot.Feet().y, -5) << "off its ground at " << t << " s, x " << bot.Feet().x;
  }
  EXPECT_TRUE(
      Drive(bot, map, around, 20,
            [&] { return std::abs(bot.Feet().x - flag.x) < 1.5f && std::abs(bot.Feet().y - flag.y) < 0.1f; }))
      << "stopped at (" << bot.Feet().x << ", " << bot.Feet().y << ")";
}

TEST(BotPilotTest, APushOverTheVoidIsSavedByTheAirJump) {
  MapGeometry map = Map("Map1v1");
  // Thrown from the edge of each outer ground over the gap beside it.
  struct Throw {
    engine::Vec2 from, push;
  };
  for (Throw each : {Throw{{-13, -5}, {15, 6}}, Throw{{13, -5}, {-15, 6}}, Throw{{-10, -5}, {-15, 6}}}) {
    BotPilot bot(map, Hero(1, 1, each.from), 4);
    Surroundings around{{}, each.from, 1.5f};  // it wants to stay where it was
    Drive(bot, map, around, 1, [] { return false; });
    bot.Push(each.push);
    bool over_void = false;
    Drive(bot, map, around, 4, [&] {
      float x = bot.Feet().x;
      over_void = over_void || (x > -12.1f && x < -10.9f) || (x > 10.9f && x < 12.1f);
      return false;
    });
    EXPECT_TRUE(over_void) << "the push did not carry it over the gap";
    EXPECT_FLOAT_EQ(bot.Feet().y, -5) << "from x " << each.from.x << ", now at x " << bot.Feet().x;
  }
}

TEST(BotPilotTest, SnapshotsArePacedAsAClientsAndARestingBotSendsNothing) {
  MapGeometry map = Map("Map1v1");
  engine::Vec2 flag{0, -5};  // on the ground in the middle
  BotPilot bot(map, Hero(1, 1, {-16, -5}), 5);
  Surroundings around{{}, flag, 1.5f};
  std::vector<std::pair<int, CharactersRequest>> sent;  // by physics step
  const int steps = 600;
  for (int step = 0; step < steps; ++step)
    for (const auto& snapshot : bot.Step(server::bots::BotBody::kStep, around))
      sent.emplace_back(step, snapshot);
  ASSERT_GE(sent.size(), 3u);
  // Two at the spawn before the first move.
  EXPECT_FLOAT_EQ(sent[0].second.Position.X, -16);
  EXPECT_FLOAT_EQ(sent[1].second.Position.X, -16);
  EXPECT_NE(sent[0].second.State, kMove);
  EXPECT_NE(sent[1].second.State, kMove);
  // Standing on the flag, it falls silent.
  EXPECT_LE((bot.Feet() - flag).Length(), 1.5f);
  EXPECT_LT(sent.back().first, steps - 100) << "still sending at rest";
  // Without an action, more than 25 ms apart: every other 20 ms step at the most.
  for (std::size_t i = 1; i < sent.size(); ++i)
    if (sent[i].second.Action == 0) {
      EXPECT_GE(sent[i].first - sent[i - 1].first, 2) << "at step " << sent[i].first;
    }
}

TEST(BotPilotTest, TheSameSeedPlaysTheSameAndStaysFiniteUnderBadInput) {
  MapGeometry map = Map("Map2v2");
  auto play = [&](std::uint64_t seed) {
    std::vector<BotPilot> bots;
    for (int i = 0; i < 4; ++i) {
      int team = i < 2 ? 1 : 2;
      bots.emplace_back(map, Hero(i + 1, static_cast<std::uint8_t>(team), map.spawns.at(team)[i % 2]),
                        seed + i);
    }
    std::vector<float> trace;
    const float nan = std::nanf("");
    for (int tick = 0; tick < 1200; ++tick) {
      Surroundings around{{}, map.flags[1], 1.5f};
      for (int i = 0; i < 4; ++i)
        around.players.push_back({i + 1, static_cast<std::uint8_t>(i < 2 ? 1 : 2), bots[i].Feet(), true});
      around.players.push_back({9, 2, {nan, 0}, true});  // a broken record is passed over
      if (tick % 97 == 0) bots[tick % 4].Push({tick % 2 ? 9.0f : -9.0f, 4});
      if (tick == 300) {
        bots[0].Push({nan, 1});
        bots[1].Place({nan, nan});
        bots[2].SetMotion(nan, 15);
        bots[3].Step(nan, around);
      }
      if (tick == 500) bots[2].SetMotion(7, 17);  // a speed boost
      for (auto& bot : bots) {
        for (const auto& snapshot : bot.Step(kTick, around)) {
          EXPECT_TRUE(Finite(snapshot));
          trace.insert(trace.end(), {snapshot.Position.X, snapshot.Position.Y, snapshot.Direction.X,
                                     static_cast<float>(snapshot.Action)});
        }
        if (bot.Feet().y < map.fall_y) bot.Place(map.spawns.at(1)[0]);  // what the match does after a fall
      }
    }
    return trace;
  };
  std::vector<float> first = play(21), again = play(21), other = play(22);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
