// Every hero in a real match: two players queue for one against one on the
// local server, each in a driver process of its own, and pick their heroes
// in the pre-match room. On the meadow map the first walks to its place on
// the left, the second to its place on the right; the first casts its shot
// and both skills at the second, and then the second, mirrored, at the
// first. Each cast must show on the other screen (a bullet, a companion, or
// the replica's pose) and do there what the server decides (a hit, a stun,
// a bind, a heal, a knock-back, or a guard that a shot cannot pass). After
// the casts both heroes still answer the arrow keys and each world holds as
// many entities as before. Six matches play the twelve heroes.
//
// The map is the same either side of x = 0: boards, boxes and pits mirror,
// so a place on the left is a place on the right with its sign turned. The
// victim of a sky drop stands where nothing is over it (just short of the
// box at x = 4.55, where the middle board ends at x = 4).
//
// Whole matches in real time: this plays only as journey_every_hero_0 to _5 (a
// match each), which the sanitizer run leaves out.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scratch_folder.h"
#include "lobby/driver_process.h"
#include "server/server_process.h"

namespace {

using Json = nlohmann::json;
using lobby_testing::DriverProcess;

// The caster stands clear of the pickup in the middle (x = 0), the victim
// under open sky.
constexpr float kCaster = 1.0f, kVictim = 4.1f;
// Zuzez's blast and orbs reach 3 units.
constexpr float kNearVictim = 3.5f;

// What the other screen shows of a cast.
enum class Seen { Bullet, Companion, Pose };
// What the server does with it.
enum class Does {
  Hit,        // the victim's hit points fall
  Stun,       // ... and it stands stunned
  Bind,       // it is bound (it may still shoot)
  Push,       // it is thrown away from the caster
  Heal,       // the caster, hurt first, gets hit points back
  Guard,      // the victim's shot takes nothing from the caster, until the guard ends
  CloneShot,  // a companion that copies the caster's shots: one shot then takes two hits' worth
  Ram,        // the caster flies into the victim and hurts it
  Hook,       // it is hurt, and its own client drags it to the caster and locks its controls
};

struct CastRow {
  const char* cast;  // "shot", "a" or "b"
  Seen seen;
  const char* pose;  // the replica's animation for Seen::Pose, the companion's kind for Seen::Companion
  Does does;
  // The stick: (1, 0) aims at the victim; a lob is pulled so that it ends
  // over the victim's feet (from the gun tip), a sky drop so that it falls
  // just past them (from the caster's feet), `reach` being the skill's range
  // (a blast's reach; for a guard, how many seconds it holds).
  enum class Aim { Straight, Lob, Drop } aim = Aim::Straight;
  float reach = 0;
  // Places for a caster on the left.
  float caster_x = kCaster, victim_x = kVictim;
};
using Aim = CastRow::Aim;

struct HeroRow {
  int hero;
  const char* name;
  std::array<CastRow, 3> casts;
};

// clang-format off
const std::array<HeroRow, 12> kHeroes{{
  {0, "Zido", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hit},
    {"b", Seen::Bullet, "", Does::Stun}}}},
  {1, "Ezreal", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hit},
    {"b", Seen::Bullet, "", Does::Hit}}}},
  {2, "Graves", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Bind},
    {"b", Seen::Bullet, "", Does::Hit}}}},
  {3, "Jinx", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hit, Aim::Lob, 7},
    {"b", Seen::Bullet, "", Does::Hit, Aim::Lob, 12}}}},
  {4, "Dva", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Pose, "fly_02", Does::Ram},
    {"b", Seen::Bullet, "", Does::Hit, Aim::Drop, 10}}}},
  {5, "Caitlyn", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hit},
    {"b", Seen::Bullet, "", Does::Heal}}}},
  {6, "Genji", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Pose, "t2_hit_ulti", Does::Guard, Aim::Straight, 2},
    {"b", Seen::Companion, "shadow", Does::CloneShot}}}},
  {7, "Zuzez", {{
    {"shot", Seen::Bullet, "", Does::Hit, Aim::Straight, 0, kCaster, kNearVictim},
    {"a", Seen::Pose, "t2_hit_ulti", Does::Push, Aim::Straight, 3, kCaster, kNearVictim},
    {"b", Seen::Bullet, "", Does::Hit, Aim::Straight, 0, kCaster, kNearVictim}}}},
  {8, "Junkrat", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hit},
    {"b", Seen::Companion, "turret", Does::Hit}}}},
  {9, "Lucian", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Pose, "skill02", Does::Guard, Aim::Straight, 4},
    {"b", Seen::Bullet, "", Does::Hit}}}},
  {10, "Mei", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Pose, "t2_dongbang", Does::Guard, Aim::Straight, 4},
    {"b", Seen::Bullet, "", Does::Hit, Aim::Drop, 10}}}},
  {11, "Panda", {{
    {"shot", Seen::Bullet, "", Does::Hit},
    {"a", Seen::Bullet, "", Does::Hook},
    {"b", Seen::Bullet, "", Does::Hit}}}},
}};
// clang-format on

// Each match: the first player's hero and the second's.
struct Pairing {
  int first, second;
};
constexpr std::array<Pairing, 6> kPairings{{{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}}};

// A sky drop lands this far past the victim's feet, toward the open sky.
constexpr float kDropPastFeet = 0.3f;
// A shot across the gap reaches the caster this long after it leaves (its
// flight and a few frames).
constexpr double kShotLands = 0.6;
// The longest a cast holds the caster's controls, and then some.
constexpr double kControlBack = 8;
// How far a blast throws a hero standing within its reach at least (and it
// throws it no farther than it reaches), and how far a hook drags one.
constexpr float kThrownAtLeast = 0.2f, kDraggedAtLeast = 0.5f;

std::string Tail(const std::filesystem::path& file) {
  std::string text = testing_support::ScratchFolder::Read(file);
  return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

class EveryHero : public ::testing::TestWithParam<Pairing> {
 protected:
  struct Player {
    std::string id;
    std::unique_ptr<DriverProcess> driver;
  };

  void SetUp() override {
    if (!std::getenv("QC_EVERY_HERO")) GTEST_SKIP() << "whole matches: played by journey_every_hero";
    // A driver that dies mid-match is a failure to report, not the end of this process.
    std::signal(SIGPIPE, SIG_IGN);
    server_log_ = folder_ / "server.log";
    for (int attempt = 0; attempt < 3 && !(server_ && server_->Listening()); ++attempt) {
      server_.reset();
      port_ = server_testing::FreeLoopbackPort();
      server_ = std::make_unique<server_testing::SpawnedServer>(
          port_, folder_ / "data", server_log_,
          // Every pickup lifts jumps, which no cast here needs: one that
          // wards off pushes, taken on the way to a place, would keep a
          // blast from throwing its taker, and one that heals would undo a
          // hurt that a heal is to mend.
          std::vector<std::string>{"--fill-seconds", "60", "--prepare-seconds", "20", "--match-seconds",
                                   "600", "--pickups", "12"});
    }
    ASSERT_TRUE(server_->Listening()) << Tail(server_log_);
  }

  Player Start(const std::string& id, const std::string& nickname, const std::string& size) {
    const auto shots = std::filesystem::path(QC_SHOTS) / "every_hero" /
                       fmt::format("{}_{}", GetParam().first, GetParam().second) / id;
    std::vector<std::string> options{"--scene",
                                     "Lobby",
                                     "--size",
                                     size,
                                     "--new-account",
                                     "--nickname",
                                     nickname,
                                     "--server",
                                     fmt::format("127.0.0.1:{}", port_),
                                     "--profile",
                                     (folder_ / "profiles" / id).string()};
    Player player{id, std::make_unique<DriverProcess>(options, shots)};
    EXPECT_TRUE(player.driver->Running());
    return player;
  }

  // One command; a failed one fails the test with both logs.
  Json Run(Player& player, const std::string& command) {
    const std::string answer = player.driver->Run(command);
    Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.value("ok", false)) {
      ADD_FAILURE() << player.id << ": " << command << "\n  answered " << answer << "\n  log:\n"
                    << Tail(player.driver->Log()) << "\n  server:\n"
                    << Tail(server_log_);
      throw std::runtime_error("command failed");
    }
    return parsed;
  }
  // The answer to a command sent ahead with Send, checked as Run checks it.
  Json Answer(Player& player, const std::string& command) {
    const std::string answer = player.driver->Receive();
    Json parsed = Json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.value("ok", false)) {
      ADD_FAILURE() << player.id << ": " << command << "\n  answered " << answer << "\n  log:\n"
                    << Tail(player.driver->Log());
      throw std::runtime_error("command failed");
    }
    return parsed;
  }
  // A command that may fail; whether it did.
  bool Try(Player& player, const std::string& command) {
    const std::string answer = player.driver->Run(command);
    return answer.find("\"ok\":true") != std::string::npos;
  }

  static Json Hero(const Json& world, bool local) {
    for (const Json& hero : world["heroes"])
      if (hero.value("local", !local) == local) return hero;
    return nullptr;
  }
  int Hp(Player& viewer, bool local) { return Hero(Run(viewer, "world"), local)["hp"].get<int>(); }
  float X(Player& player) { return Run(player, "world")["local"]["x"].get<float>(); }

  // The lobby, the one-against-one queue, the hero in the pre-match room, ready.
  void Queue(Player& player) {
    Run(player, "until \"PLAY\" 30");
    Run(player, "wait 1");
    Run(player, "tap-if-shown #ButtonOkFull");
    Run(player, "tap #_btnNormalMode");
    Run(player, "until \"CHOOSE A MODE\" 10");
  }
  void Pick(Player& player, int hero) {
    Run(player, "until #btnReady 30");
    Run(player, "until #hero_11 10");
    const std::string row = fmt::format("tap #hero_{}/btn", hero);
    // The list scrolls: rows further down come into view after a drag.
    bool picked = Try(player, row);
    for (int drag = 0; drag < 3 && !picked; ++drag) {
      Run(player, "drag #scrHeroes 0 -300");
      Run(player, "wait 0.5");
      picked = Try(player, row);
    }
    if (!picked) {
      ADD_FAILURE() << player.id << " cannot pick hero " << hero;
      throw std::runtime_error("no hero");
    }
    Run(player, "wait 0.3");
    Run(player, "tap #btnReady");
  }
  void EnterMatch(Player& player) {
    Run(player, "until-server game 40");
    Run(player, "until-scene GamePlay 20");
    Run(player, "until-loaded Map1v1 10");
    Run(player, "world heroes 2 30");
    Run(player, "world standing 10");
  }

  // Whether the explosive box still stands between the halves.
  bool BoxStands(Player& player) {
    for (const Json& item : Run(player, "world")["items"])
      if (item["type"].get<int>() == kExplosiveBox) return true;
    return false;
  }

  // Under the right-hand hard board the box leaves no room to jump over
  // it: a hero whose way leads past it breaks it first, from outside its
  // blast, and it stays away for a while.
  void ClearWay(Player& player, float to_x) {
    const float from_x = X(player);
    const bool crosses =
        (from_x > kBoxRight) != (to_x > kBoxRight) || (from_x < kBoxLeft) != (to_x < kBoxLeft);
    if (!crosses || !BoxStands(player)) return;
    const float stand = from_x > kBoxRight ? kBoxRight + kOutsideBlast : kBoxLeft - kOutsideBlast;
    Walk(player, stand);
    const float toward = from_x > kBoxRight ? -1.0f : 1.0f;
    for (int shot = 0; shot < 20 && BoxStands(player); ++shot) {
      Try(player, fmt::format("world cast shot {} 0", toward));
      Run(player, "wait 0.7");
    }
    if (BoxStands(player)) {
      ADD_FAILURE() << player.id << " cannot break the box";
      throw std::runtime_error("box");
    }
  }

  // A box between the two stops level shots: the caster breaks it, from
  // where it stands (outside the explosive one's blast).
  void BreakBoxBetween(Player& caster, Player& victim) {
    const float from = X(caster), to = X(victim);
    auto standing = [&] {
      for (const Json& item : Run(caster, "world")["items"]) {
        const int type = item["type"].get<int>();
        const float x = item["x"].get<float>();
        if ((type == kExplosiveBox || type == kBarrel) && x > std::min(from, to) && x < std::max(from, to))
          return true;
      }
      return false;
    };
    for (int shot = 0; shot < 20 && standing(); ++shot) {
      Try(caster, fmt::format("world cast shot {} 0", to > from ? 1 : -1));
      Run(caster, "wait 0.7");
    }
    if (standing()) {
      ADD_FAILURE() << caster.id << " cannot break the box between";
      throw std::runtime_error("box");
    }
    Run(caster, "wait 0.5");
  }

  // Walks there: down through a board it may have landed on, or off a
  // corner it caught on.
  void Walk(Player& player, float x) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      const bool walked = Try(player, fmt::format("world walk-to {} 20", x));
      const Json local = Run(player, "world")["local"];
      const float y = local["y"].get<float>();
      if (walked && y < kGroundY + 0.5f && std::abs(local["x"].get<float>() - x) < 0.6f) return;
      if (y >= kGroundY + 0.5f) {
        Run(player, "key Down down");
        Run(player, "wait 0.1");
        Run(player, "key Down up");
        Run(player, "wait 0.6");
      }
      // Still high: on a hard board (down does not take it through) or a
      // box. Off its end, past the middle board's edge, down, and back.
      if (Run(player, "world")["local"]["y"].get<float>() >= kGroundY + 0.5f) {
        Try(player, fmt::format("world walk-to {} 5", x >= 0 ? kOffTheMiddle : -kOffTheMiddle));
        Run(player, "key Down down");
        Run(player, "wait 0.1");
        Run(player, "key Down up");
        Run(player, "wait 0.6");
      }
    }
    ADD_FAILURE() << player.id << " did not get to x = " << x << ": " << Run(player, "world")["local"].dump();
    throw std::runtime_error("not in place");
  }
  void Place(Player& player, float x) {
    Run(player, "world hp-above local 0 15");  // back from a death first
    ClearWay(player, x);
    Walk(player, x);
  }

  // `caster` casts each of its hero's casts at `victim`; `side` is +1 when
  // the caster stands on the left, -1 when mirrored on the right.
  void CastAll(Player& caster, Player& victim, const HeroRow& row, float side) {
    SCOPED_TRACE(fmt::format("{} ({}) casts at {}", row.name, caster.id, victim.id));
    for (const CastRow& cast : row.casts) {
      SCOPED_TRACE(fmt::format("cast {}", cast.cast));
      std::cout << fmt::format("[ every hero ] {} ({}) casts {}", row.name, caster.id, cast.cast)
                << std::endl;
      const float caster_x = cast.caster_x * side, victim_x = cast.victim_x * side;
      Place(victim, victim_x);
      Place(caster, caster_x);
      BreakBoxBetween(caster, victim);
      // Both at rest, the last effects over.
      Run(caster, "wait 0.5");
      // Where both stand on the victim's screen.
      const Json before = Run(victim, "world");
      const int victim_hp = Hp(victim, true);
      const Json seen = Run(caster, "world");
      const float victim_feet = Hero(seen, false)["x"].get<float>();
      const Json self = Hero(seen, true);
      float dx = side, dy = 0;
      if (cast.aim == Aim::Lob)
        dx = std::clamp((victim_feet - self["gun"][0].get<float>()) / cast.reach, -1.0f, 1.0f);
      if (cast.aim == Aim::Drop)
        dx = std::clamp((victim_feet + side * kDropPastFeet - self["x"].get<float>()) / cast.reach, -1.0f,
                        1.0f);

      if (cast.does == Does::Heal) {
        // Hurt first: the victim's shots until one takes hit points.
        Run(victim, "world fire-until-hit 20");
        Run(caster, "wait 1");
      }
      const int hurt_hp = Hp(victim, false);
      // The other screen watches while the caster casts: it shows the cast.
      std::string watch;
      switch (cast.seen) {
        case Seen::Bullet: watch = "world bullets 1 4"; break;
        case Seen::Companion: watch = fmt::format("world companion {} remote 4", cast.pose); break;
        case Seen::Pose: watch = fmt::format("world pose remote {} 4", cast.pose); break;
      }
      // The caster's control may still be held by its last cast, on a clock
      // that a busy machine slows: it is waited for.
      const std::string command = fmt::format("world cast {} {} {} {}", cast.cast, dx, dy, kControlBack);
      victim.driver->Send(watch);
      Run(caster, command);
      if (cast.does == Does::Ram) Run(caster, fmt::format("key {} down", side > 0 ? "Right" : "Left"));
      const Json shown = Answer(victim, watch);
      if (cast.seen == Seen::Companion) {
        CompanionStands(shown, cast.pose, side);
        // A turret fires as its snapshots come: its shells fly here too,
        // at the latest by its last tick.
        if (std::string_view(cast.pose) == "turret") Run(victim, "world bullets 1 10");
      }

      // The server's judgement, as the victim's screen shows it.
      switch (cast.does) {
        case Does::Hit:
          Run(victim, fmt::format("world hp-below local {} 12", victim_hp));
          if (std::string_view(cast.cast) == "shot") {
            // What one shot takes, for the clone's copy below.
            Run(victim, "wait 0.5");
            shot_damage_ = victim_hp - Hp(victim, true);
          }
          break;
        case Does::Ram:
          // The key goes up as she flies over the victim's feet (or has
          // pressed against it a while), so that she comes down there and
          // not past the box beyond, which cannot be jumped back over.
          Try(caster, fmt::format("world local-past {} 5", victim_feet));
          Run(caster, fmt::format("key {} up", side > 0 ? "Right" : "Left"));
          Run(victim, fmt::format("world hp-below local {} 5", victim_hp));
          // The flight over, however long a busy machine made it: every
          // control back, its cooldown run out.
          Run(caster, "world pad-ready 15");
          break;
        case Does::Stun:
          Run(victim, "world state local 5 3");
          Run(victim, fmt::format("world hp-below local {} 3", victim_hp));
          break;
        case Does::Bind: Run(victim, "world state local 6 3"); break;
        case Does::Push: {
          // Within the blast's reach, thrown outward: first off its place
          // away from her, then as far as the throw carries it.
          const float stood = Hero(before, true)["x"].get<float>();
          ASSERT_LT(std::abs(stood - Hero(before, false)["x"].get<float>()), cast.reach);
          Run(victim, fmt::format("world local-within {} {} 3", stood + side * kThrownAtLeast,
                                  stood + side * cast.reach));
          Run(victim, "world standing 5");
          const float thrown = (X(victim) - stood) * side;
          std::cout << fmt::format("[ every hero ] the blast threw {} {:.2f} units", victim.id, thrown)
                    << std::endl;
          EXPECT_GE(thrown, kThrownAtLeast) << "the blast did not throw " << victim.id << " away from her";
          EXPECT_LE(thrown, cast.reach) << "the blast threw " << victim.id << " beyond its reach";
          break;
        }
        case Does::Hook: {
          // Its own client drags it toward the caster and locks every control.
          const float stood = Hero(before, true)["x"].get<float>();
          Run(victim, "world pad-off 3");
          Run(victim, fmt::format("world hp-below local {} 12", victim_hp));
          Run(victim, fmt::format("world local-within {} {} 3", stood - side * kDraggedAtLeast,
                                  Hero(before, false)["x"].get<float>()));
          break;
        }
        case Does::Heal: Run(victim, fmt::format("world hp-above remote {} 8", hurt_hp)); break;
        case Does::Guard: {
          // A shot of the victim's within the guard takes nothing. The
          // victim saw the guard begin (the replica's pose) a link's delay
          // after the server did, and its shot reaches the server a link's
          // delay after it leaves: a shot that left early enough in the
          // guard, as the victim's clock tells, is judged. One that left
          // later (a busy machine held a driver back) says nothing, and the
          // guard is cast again once it is ready.
          double seen_at = shown["at"].get<double>();
          bool judged = false;
          for (int attempt = 0; attempt < 3 && !judged; ++attempt) {
            if (attempt > 0) {
              Run(caster, "world pad-ready 15");
              victim.driver->Send(watch);
              Run(caster, command);
              seen_at = Answer(victim, watch)["at"].get<double>();
            }
            const int guarded_hp = Hp(victim, false);
            const Json fired = Run(victim, fmt::format("world cast shot {} 0", -side));
            const double into_guard = fired["pressed_at"].get<double>() - seen_at;
            std::cout << fmt::format("[ every hero ] {}'s shot left {:.2f} s into the guard", victim.id,
                                     into_guard)
                      << std::endl;
            if (into_guard > cast.reach - kShotLands) continue;
            judged = true;
            Run(victim, "wait 0.8");
            EXPECT_EQ(Hp(victim, false), guarded_hp) << "a shot passed the guard of " << caster.id;
          }
          EXPECT_TRUE(judged) << "no shot of " << victim.id << " left early in the guard of " << caster.id;
          // ... and once it is over, one hits.
          Run(victim, "world fire-until-hit 12");
          break;
        }
        case Does::CloneShot: {
          // With the clone beside, one shot of the caster's takes two.
          Run(caster, "wait 0.6");
          const int before = Hp(victim, true);
          Run(caster, fmt::format("world cast shot {} 0", side));
          Run(victim, fmt::format("world hp-below local {} 3", before));
          Run(victim, "wait 1.5");
          EXPECT_GE(before - Hp(victim, true), 2 * shot_damage_) << "the clone's copy did not count";
          break;
        }
      }
    }
  }

  // The companion the victim's screen shows is the caster's own (the
  // replica's), of that kind, beside him: a turret one unit ahead, a
  // shadow one unit behind.
  void CompanionStands(const Json& seen, std::string_view kind, float side) {
    const Json owner = Hero(seen, false);
    const float ahead = kind == "turret" ? 1.0f : -1.0f;
    bool found = false;
    for (const Json& companion : seen["companions"]) {
      if (companion["kind"] != kind || companion["owner"] != owner["actor"]) continue;
      found = true;
      EXPECT_NEAR(companion["x"].get<float>(), owner["x"].get<float>() + side * ahead, kBeside)
          << "the " << kind << " stands away from its hero: " << seen.dump();
      EXPECT_NEAR(companion["y"].get<float>(), owner["y"].get<float>(), kBeside) << seen.dump();
    }
    EXPECT_TRUE(found) << "no " << kind << " of the caster's: " << seen.dump();
  }

  // The arrow keys still move the hero; the world is back to what it held.
  void Settles(Player& player, int entities) {
    Run(player, "world hp-above local 0 15");
    const float before = X(player);
    Run(player, fmt::format("world walk-to {} 5", before > 0 ? before - 1 : before + 1));
    EXPECT_GT(std::abs(X(player) - before), 0.5f) << player.id << " did not move";
    Run(player, fmt::format("world entities {} 15", entities));
  }

  int shot_damage_ = 0;
  static constexpr float kGroundY = -5;
  static constexpr int kExplosiveBox = 95, kBarrel = 98;
  static constexpr float kOffTheMiddle = 3.5f;  // past the hard board over the middle, on the soft one
  static constexpr float kBeside = 0.6f;        // a companion's place, give or take
  static constexpr float kBoxLeft = 4.55f, kBoxRight = 5.45f, kOutsideBlast = 3.2f;
  testing_support::ScratchFolder folder_;
  std::filesystem::path server_log_;
  std::uint16_t port_ = 0;
  std::unique_ptr<server_testing::SpawnedServer> server_;
};

TEST_P(EveryHero, CastsShowAndCount) {
  const HeroRow& first = kHeroes[static_cast<std::size_t>(GetParam().first)];
  const HeroRow& second = kHeroes[static_cast<std::size_t>(GetParam().second)];
  const auto began = std::chrono::steady_clock::now();
  // A fresh pair of driver processes a match.
  Player a = Start("A", fmt::format("Alder{}", first.hero), "1280x720");
  Player b = Start("B", fmt::format("Bramble{}", second.hero), "1024x768");
  try {
    Queue(a);
    Queue(b);
    Run(a, "tap #slot_0");
    Run(b, "tap #slot_0");
    Pick(a, first.hero);
    Pick(b, second.hero);
    EnterMatch(a);
    EnterMatch(b);
    EXPECT_EQ(Hero(Run(a, "world"), true)["hero"].get<int>(), first.hero);
    EXPECT_EQ(Hero(Run(b, "world"), true)["hero"].get<int>(), second.hero);
    const int entities_a = Run(a, "world")["entities"].get<int>();
    const int entities_b = Run(b, "world")["entities"].get<int>();
    CastAll(a, b, first, 1);
    CastAll(b, a, second, -1);
    Settles(a, entities_a);
    Settles(b, entities_b);
    Run(a, "shot settled.png");
    Run(b, "shot settled.png");
  } catch (const std::runtime_error&) {
    // Reported where it failed.
  }
  for (Player* player : {&a, &b})
    EXPECT_EQ(player->driver->Finish(), 0) << player->id << " logged errors:\n"
                                           << Tail(player->driver->Log());
  std::cout << fmt::format("[ every hero ] {} and {}: {:.0f} s\n", first.name, second.name,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  const std::string server_text = testing_support::ScratchFolder::Read(server_log_);
  for (const char* fault : {"[error]", "[exception]"})
    EXPECT_EQ(server_text.find(fault), std::string::npos) << Tail(server_log_);
}

INSTANTIATE_TEST_SUITE_P(Pairs, EveryHero, ::testing::ValuesIn(kPairings), [](const auto& info) {
  return fmt::format("{}_and_{}", kHeroes[static_cast<std::size_t>(info.param.first)].name,
                     kHeroes[static_cast<std::size_t>(info.param.second)].name);
});

}  // namespace
