#include "match_world.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/anim/skeleton_view.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "match/character/anim_ctrl.h"
#include "match/character/base_characters.h"
#include "match/flag/flag_ctrl.h"
#include "match/heroes/common/companion.h"
#include "match/heroes/common/hero_controller.h"
#include "match/heroes/common/hero_replayer.h"
#include "match/heroes/zido/zido_controller.h"
#include "match/hud/input_player_ctrl.h"
#include "match/online/main_game_view.h"
#include "match/world/base_bullets.h"
#include "match/world/entities_mgr.h"

namespace drive {
namespace {

using Ravok::Controller::BaseBullets;
using Ravok::Controller::BaseCharacters;
using Ravok::Controller::EntitiesMgr;
using Ravok::Controller::InputPlayerCtrl;
using Ravok::Controller::MainGameView;
using BUTTON = Ravok::Controller::EnumDefine::BUTTON;
using SKILL = Ravok::Controller::EnumDefine::SKILL;

// What the shared pool hangs on a hero: the spawn or pet armour, the
// jump-lock warning and the freeze and bind effects.
constexpr std::array<std::string_view, 4> kHeroEffects{"Armour", "JumpLockWarning", "Freeze", "Bind"};

constexpr std::uint32_t kGroundMask = 8448;  // hard and soft platforms
constexpr float kLevelReach = 2;
// How long a tap's shot may take to show on the other hero's bar, seconds.
constexpr double kHitShowsWithin = 3;

double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

// Ground under every point from 2 units left of the feet to 2 right, and
// none just above them: the hero stands on level ground.
bool LevelGround(engine::Vec2 feet) {
  if (!engine::PhysicsWorld::Exists()) return false;
  auto& physics = engine::PhysicsWorld::Current();
  for (float dx = -kLevelReach; dx <= kLevelReach + 0.01f; dx += 0.5f) {
    if (!physics.OverlapPoint({feet.x + dx, feet.y - 0.05f}, kGroundMask)) return false;
    if (physics.OverlapPoint({feet.x + dx, feet.y + 0.1f}, kGroundMask)) return false;
  }
  return true;
}

// Ground just under these feet and none just above them.
bool OnGround(engine::Vec2 feet) {
  if (!engine::PhysicsWorld::Exists()) return false;
  auto& physics = engine::PhysicsWorld::Current();
  return physics.OverlapPoint({feet.x, feet.y - 0.05f}, kGroundMask) &&
         !physics.OverlapPoint({feet.x, feet.y + 0.1f}, kGroundMask);
}

// The effects of kHeroEffects that show on the hero now.
Json EffectsOn(const BaseCharacters& hero) {
  Json effects = Json::array();
  for (const auto& child : hero.SceneObject().Children())
    if (child->ActiveInHierarchy() && std::ranges::find(kHeroEffects, child->Name()) != kHeroEffects.end())
      effects.push_back(child->Name());
  return effects;
}

// The skill aim mark the local hero shows, or none.
const engine::Node* MarkOf(const BaseCharacters& hero) {
  if (const auto* zido = dynamic_cast<const Ravok::Controller::ZidoController*>(&hero))
    return zido->MarkShown();
  if (const auto* other = dynamic_cast<const Ravok::Controller::HeroController*>(&hero))
    return other->MarkShown();
  return nullptr;
}

// What the hero's skeleton plays: the base track's animation and the
// overlay's ("" for an empty track).
Json PoseOf(const Ravok::Controller::BaseCharacters& hero) {
  Json pose = Json::array();
  const auto* anim = hero.Anim();
  const engine::SkeletonView* view = anim ? anim->Skeletion() : nullptr;
  for (int track = 0; track < 2; ++track)
    pose.push_back(view ? std::string(view->GetSkeleton().CurrentName(track)) : std::string());
  return pose;
}

// The local hero's feet and whether it stands on level ground, its aim
// mark and its pet, or null.
Json LocalHero(const EntitiesMgr& world, const MainGameView* view) {
  if (!view) return nullptr;
  for (const auto& [actor, seen] : view->PlayersSeen()) {
    if (!seen.local) continue;
    const auto* hero = world.FindPlayer(actor);
    if (!hero || !hero->HasSceneObject()) return nullptr;
    const engine::Vec2 feet = hero->Transform().WorldPosition();
    const engine::Node* mark = MarkOf(*hero);
    return {{"actor", actor},
            {"x", Rounded(feet.x)},
            {"y", Rounded(feet.y)},
            {"level", LevelGround(feet)},
            {"mark", mark != nullptr && mark->ActiveInHierarchy()},
            {"pet", hero->Pet() != nullptr}};
  }
  return nullptr;
}

bool Shown(const engine::Node* pad, std::string_view name) {
  const engine::Node* node = pad ? pad->FindDescendant(name) : nullptr;
  return node && node->ActiveInHierarchy();
}

// The pad: which buttons react, whether skills may be used, the jump lock,
// the running cooldowns, and whether the cancel area and the pet button show.
Json Pad() {
  const InputPlayerCtrl* pad = InputPlayerCtrl::Instance();
  if (!pad) return nullptr;
  Json enabled = Json::object();
  const std::array<std::pair<BUTTON, const char*>, 5> buttons{{{BUTTON::MOVE, "move"},
                                                               {BUTTON::ATTACK, "attack"},
                                                               {BUTTON::JUMP, "jump"},
                                                               {BUTTON::SKILL_A, "a"},
                                                               {BUTTON::SKILL_B, "b"}}};
  for (const auto& [button, name] : buttons) enabled[name] = pad->IsEnabled(button);
  const engine::Node* node = pad->HasNode() ? &pad->GetNode() : nullptr;
  return {{"enabled", enabled},
          {"skills", pad->CanUseSkill()},
          {"jump_locked", pad->JumpLocked()},
          {"cooling",
           {{"a", pad->CoolingDown(SKILL::SKILL_A)},
            {"b", pad->CoolingDown(SKILL::SKILL_B)},
            {"pet", pad->PetCoolingDown()}}},
          {"cancel_area", Shown(node, "_objCancle")},
          {"pet_button", Shown(node, "_btnPetSkill")}};
}

// The machine's monotonic clock, which every process reads alike: the
// moments two drivers saw things compare.
double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Json Snapshot() {
  EntitiesMgr* world = EntitiesMgr::Instance();
  if (!world) throw Failure("world: no match is running");
  const MainGameView* view = MainGameView::Instance();
  Json heroes = Json::array();
  Json companions = Json::array();  // shadows and turrets, with the actor of the hero who made them
  for (const auto& [actor, hero] : world->Players()) {
    if (!hero || !hero->HasSceneObject()) continue;
    const engine::Vec2 feet = hero->Transform().WorldPosition();
    Json line = {{"actor", actor},
                 {"x", Rounded(feet.x)},
                 {"y", Rounded(feet.y)},
                 {"ally", hero->Ally()},
                 {"state", static_cast<int>(hero->MyState)},
                 {"effects", EffectsOn(*hero)},
                 {"pose", PoseOf(*hero)}};
    if (const auto* anim = hero->Anim()) {
      const engine::Vec2 gun = anim->GunTipPoint();
      line["gun"] = {Rounded(gun.x), Rounded(gun.y)};
    }
    if (view)
      if (auto seen = view->PlayersSeen().find(actor); seen != view->PlayersSeen().end()) {
        line["hero"] = seen->second.hero;
        line["local"] = seen->second.local;
        line["hp"] = seen->second.hp;
        line["max_hp"] = seen->second.max_hp;
      }
    heroes.push_back(line);
    std::vector<Ravok::Controller::Companion*> standing;
    if (auto* own = dynamic_cast<Ravok::Controller::HeroController*>(hero.get()))
      standing = own->Companions();
    else if (auto* replica = dynamic_cast<Ravok::Controller::HeroReplayer*>(hero.get()))
      standing = replica->Companions();
    for (const auto* companion : standing) {
      if (!companion || !companion->HasSceneObject()) continue;
      const engine::Vec2 at = companion->Transform().WorldPosition();
      companions.push_back(
          {{"kind", companion->Kind()}, {"owner", actor}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)}});
    }
  }
  Json bullets = Json::array();
  for (const auto& entity : world->Entities())
    if (dynamic_cast<const BaseBullets*>(entity.get()) && entity->HasSceneObject()) {
      const engine::Vec2 at = entity->Transform().WorldPosition();
      bullets.push_back({{"x", Rounded(at.x)}, {"y", Rounded(at.y)}});
    }
  Json items = Json::array();
  Json flag = nullptr;
  if (view) {
    for (const auto& [id, item] : view->Items()) {
      if (!item.object) continue;
      const engine::Vec2 at = item.object->WorldPosition();
      items.push_back({{"id", id}, {"type", item.type}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)}});
    }
    if (const auto* shown = view->Flag(); shown && shown->HasSceneObject()) {
      const engine::Vec2 at = shown->Transform().WorldPosition();
      flag = {{"x", Rounded(at.x)},
              {"y", Rounded(at.y)},
              {"locked", shown->Locked()},
              {"capturer", shown->Capturer()},
              {"border", shown->BorderShown()}};
    }
  }
  Json answer = {{"ok", true}, {"local", LocalHero(*world, view)}, {"heroes", heroes}, {"bullets", bullets}};
  answer["companions"] = companions;
  answer["at"] = MonotonicSeconds();
  answer["items"] = items;
  answer["flag"] = flag;
  answer["pad"] = Pad();
  answer["entities"] = world->EntityCount() + world->Players().size();
  if (const engine::Scene* scene = world->GetNode().GetScene()) answer["scene"] = scene->Name();
  return answer;
}

double SecondsAt(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) return 30;
  try {
    return std::stod(words[index]);
  } catch (const std::exception&) {
    throw Failure("world: '" + words[index] + "' is not a number of seconds");
  }
}

double NumberAt(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) throw Failure("world " + words[1] + ": too few numbers");
  try {
    return std::stod(words[index]);
  } catch (const std::exception&) {
    throw Failure("world: '" + words[index] + "' is not a number");
  }
}

int CountAt(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) throw Failure("world " + words[1] + ": how many?");
  try {
    return std::stoi(words[index]);
  } catch (const std::exception&) {
    throw Failure("world: '" + words[index] + "' is not a count");
  }
}

// "local" or "remote" at `index`.
bool Side(const std::vector<std::string>& words, size_t index) {
  if (index < words.size() && words[index] == "local") return true;
  if (index < words.size() && words[index] == "remote") return false;
  throw Failure("world " + words[1] + ": local or remote?");
}

// "on" or "off" at `index`.
bool OnOff(const std::vector<std::string>& words, size_t index) {
  if (index < words.size() && words[index] == "on") return true;
  if (index < words.size() && words[index] == "off") return false;
  throw Failure("world " + words[1] + ": on or off?");
}

// The first hero of the answer that is (or is not) the local one, or null.
Json Hero(const Json& seen, bool local) {
  for (const Json& hero : seen["heroes"])
    if (hero.contains("local") && hero["local"].get<bool>() == local) return hero;
  return nullptr;
}

// Taps the attack stick, then waits for the other hero's hit points to
// drop; a shot that missed (or a press the pad did not take) is followed by
// another tap, until one lands or `seconds` are over.
Json FireUntilHit(double seconds, const std::function<void()>& step) {
  const auto remote_hp = [] {
    const Json hero = EntitiesMgr::Instance() ? Hero(Snapshot(), false) : Json(nullptr);
    return hero.is_object() && hero.contains("hp") ? hero["hp"].get<int>() : -1;
  };
  const int before = remote_hp();
  if (before < 0) throw Failure("world fire-until-hit: no other hero with hit points");
  const int frames = static_cast<int>(seconds / kFrame);
  const int per_shot = static_cast<int>(kHitShowsWithin / kFrame);
  int taps = 0;
  for (int frame = 0; frame < frames;) {
    auto* pad = Ravok::Controller::InputPlayerCtrl::Instance();
    if (!pad) throw Failure("world fire-until-hit: no pad");
    pad->OnStartPressAttack();
    step();
    pad->OnEndPressAttack();
    ++taps;
    for (int waited = 0; waited < per_shot && frame < frames; ++waited, ++frame) {
      step();
      if (const int now = remote_hp(); now >= 0 && now < before) {
        Json seen = Snapshot();
        seen["taps"] = taps;
        return seen;
      }
    }
  }
  throw Failure(fmt::format("world fire-until-hit: {} tap(s) in {} s and the other hero still has {}", taps,
                            seconds, before));
}

// Lets the match run for `seconds`, failing at the first frame with a bullet.
Json Calm(double seconds, const std::function<void()>& step) {
  const int frames = static_cast<int>(seconds / kFrame);
  for (int frame = 0;; ++frame) {
    Json seen = Snapshot();
    if (!seen["bullets"].empty())
      throw Failure(
          fmt::format("world calm: a bullet flies after {:.2f} s; saw {}", frame * kFrame, seen.dump()));
    if (frame >= frames) return seen;
    step();
  }
}

// The pad's control of a cast, or a failure when it would not react now
// (disabled, before the first landing, cooling down).
Ravok::Controller::InputPlayerCtrl& PadFor(const std::string& what) {
  using Ravok::Controller::InputPlayerCtrl;
  auto* pad = InputPlayerCtrl::Instance();
  if (!pad) throw Failure("world cast: no pad");
  using BUTTON = InputPlayerCtrl::BUTTON;
  using SKILL = InputPlayerCtrl::SKILL;
  if (what == "shot") {
    if (!pad->IsEnabled(BUTTON::ATTACK)) throw Failure("world cast shot: the attack stick is off");
    return *pad;
  }
  const bool a = what == "a";
  if (!a && what != "b") throw Failure("world cast: shot, a or b, not '" + what + "'");
  if (!pad->IsEnabled(a ? BUTTON::SKILL_A : BUTTON::SKILL_B) || !pad->CanUseSkill())
    throw Failure("world cast " + what + ": the skill stick is off");
  if (pad->CoolingDown(a ? SKILL::SKILL_A : SKILL::SKILL_B))
    throw Failure("world cast " + what + ": the skill is cooling down");
  return *pad;
}

// A stick pushed along (DX, DY) for a moment and let go, as a thumb casts:
// the attack stick fires, a skill stick aims (its mark shows) and casts.
Json Cast(const std::vector<std::string>& words, const std::function<void()>& step) {
  if (words.size() < 5) throw Failure("world cast shot|a|b DX DY [SECONDS]");
  const std::string& what = words[2];
  const engine::Vec2 aim{static_cast<float>(NumberAt(words, 3)), static_cast<float>(NumberAt(words, 4))};
  // A control that is off for a moment (a landing, a cast handing the
  // controls back, a cooldown running out) is waited for, a second unless
  // the command says how long.
  const int wait_frames = static_cast<int>((words.size() > 5 ? SecondsAt(words, 5) : 1.0) / kFrame);
  for (int frame = 0;; ++frame) {
    try {
      PadFor(what);
      break;
    } catch (const Failure&) {
      if (frame >= wait_frames) throw;
    }
    step();
  }
  auto& pad = PadFor(what);
  const double pressed_at = MonotonicSeconds();
  constexpr int kHeldFrames = 12;
  if (what == "shot") {
    pad.OnStartPressAttack();
    for (int frame = 0; frame < kHeldFrames; ++frame) {
      pad.OnRotateGun(aim);
      step();
    }
    pad.OnEndPressAttack();
  } else {
    const bool a = what == "a";
    a ? pad.OnStartSkillA() : pad.OnStartSkillB();
    for (int frame = 0; frame < kHeldFrames; ++frame) {
      a ? pad.OnDragSkillA(aim) : pad.OnDragSkillB(aim);
      step();
    }
    a ? pad.OnEndSkillA() : pad.OnEndSkillB();
  }
  step();
  Json seen = Snapshot();
  seen["pressed_at"] = pressed_at;
  return seen;
}

// Ground anywhere under this point down to `depth` units: a pit has none,
// the edge of a board has the floor below it.
bool GroundBelow(engine::Vec2 at, float depth) {
  for (float down = 0.05f; down <= depth; down += 0.25f)
    if (OnGround({at.x, at.y - down + 0.05f})) return true;
  return false;
}

// Holds the arrow key toward x = X until the local hero's feet are within
// a quarter unit of it, or it stands pressed against something there, and
// then lets it land. On the way it jumps where a pit opens ahead or a wall
// holds it back, and jumps again in the air while no ground is under it.
Json WalkTo(double target, double seconds, const std::function<void()>& step) {
  constexpr double kNear = 0.25;
  constexpr float kLookAhead = 1.2f, kPitDepth = 4;
  constexpr int kStalledFrames = 10;
  constexpr float kHalfFeet = 0.35f;
  const int frames = static_cast<int>(seconds / kFrame);
  const char* key = nullptr;
  auto release = [&key] {
    if (key) engine::Input::ReleaseKey(key);
    key = nullptr;
  };
  auto jump = [&step] {
    engine::Input::PressKey("Up");
    step();
    engine::Input::ReleaseKey("Up");
  };
  double last_x = 0, last_y = 0, top = 0;
  int stalled = 0;
  bool double_jumped = false, airborne = false, arrived = false;
  for (int frame = 0; frame < frames; ++frame) {
    const Json local = EntitiesMgr::Instance() ? Snapshot()["local"] : Json(nullptr);
    if (!local.is_object()) {
      release();
      throw Failure("world walk-to: no local hero");
    }
    const double x = local["x"].get<double>(), y = local["y"].get<double>();
    const engine::Vec2 feet{static_cast<float>(x), static_cast<float>(y)};
    const double left = target - x;
    // The body rests on ground under any part of its feet (a board's end).
    const bool grounded =
        OnGround(feet) || OnGround({feet.x - kHalfFeet, feet.y}) || OnGround({feet.x + kHalfFeet, feet.y});
    stalled = std::abs(x - last_x) < 0.01 && std::abs(y - last_y) < 0.01 ? stalled + 1 : 0;
    last_x = x;
    last_y = y;
    if (!arrived &&
        (std::abs(left) <= kNear || (grounded && stalled > kStalledFrames && std::abs(left) < 0.6))) {
      arrived = true;
      release();
    }
    if (arrived) {
      // At rest: landed, or caught on a corner.
      if ((grounded && stalled > 1) || stalled > kStalledFrames) {
        Json seen = Snapshot();
        seen["ok"] = true;
        return seen;
      }
      step();
      continue;
    }
    const engine::Vec2 ahead{feet.x + (left > 0 ? kLookAhead : -kLookAhead), feet.y};
    const char* wanted = left > 0 ? "Right" : "Left";
    if (key != wanted) {
      release();
      engine::Input::PressKey(wanted);
      key = wanted;
    }
    if (grounded) {
      airborne = false;
      double_jumped = false;
      const bool pit_ahead = std::abs(left) > kLookAhead && !GroundBelow(ahead, kPitDepth);
      if (pit_ahead || stalled > kStalledFrames) {
        top = y;
        airborne = true;
        jump();
        stalled = 0;
        continue;
      }
    } else if (airborne) {
      top = std::max(top, y);
      // Past the top of the first jump with no ground coming, or held back
      // by a wall: the second.
      const bool falling = y < top - 0.05;
      if (!double_jumped &&
          ((falling && !GroundBelow(feet, kPitDepth) && !GroundBelow(ahead, kPitDepth)) ||
           (falling && stalled > 2) ||
           (std::abs(x - last_x) < 0.005 && y > top - 0.05 && y - top > -0.05 && stalled > 3))) {
        double_jumped = true;
        jump();
        continue;
      }
    }
    step();
  }
  release();
  throw Failure(fmt::format("world walk-to {}: not there after {} s; saw {}", target, seconds,
                            Snapshot()["local"].dump()));
}

}  // namespace

Json MatchWorld(const std::vector<std::string>& words, const std::function<void()>& step) {
  if (words.size() < 2) return Snapshot();
  const std::string& what = words[1];
  if (what == "fire-until-hit") return FireUntilHit(SecondsAt(words, 2), step);
  if (what == "cast") return Cast(words, step);
  if (what == "walk-to") return WalkTo(NumberAt(words, 2), SecondsAt(words, 3), step);
  std::function<bool(const Json&)> holds;
  double seconds = 30;
  if (what == "heroes" || what == "items" || what == "bullets") {
    const int wanted = CountAt(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [what, wanted](const Json& seen) { return static_cast<int>(seen[what].size()) >= wanted; };
  } else if (what == "flag") {
    seconds = SecondsAt(words, 2);
    holds = [](const Json& seen) { return !seen["flag"].is_null(); };
  } else if (what == "unlocked") {
    seconds = SecondsAt(words, 2);
    holds = [](const Json& seen) { return !seen["flag"].is_null() && !seen["flag"]["locked"].get<bool>(); };
  } else if (what == "standing") {
    seconds = SecondsAt(words, 2);
    auto last = std::make_shared<Json>();
    holds = [last](const Json& seen) {
      const bool still = last->is_object() &&
                         std::abs((*last)["x"].get<double>() - seen["local"]["x"].get<double>()) < 0.01 &&
                         std::abs((*last)["y"].get<double>() - seen["local"]["y"].get<double>()) < 0.01;
      *last = seen["local"];
      return seen["local"].is_object() && still && seen["local"]["level"].get<bool>();
    };
  } else if (what == "item-gone") {
    // The map item of that id is gone: picked up, or a box burst.
    const int id = CountAt(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [id](const Json& seen) {
      return std::ranges::none_of(seen["items"],
                                  [id](const Json& item) { return item["id"].get<int>() == id; });
    };
  } else if (what == "item") {
    // The map item of that id lies on the map: placed, or back again.
    const int id = CountAt(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [id](const Json& seen) {
      return std::ranges::any_of(seen["items"],
                                 [id](const Json& item) { return item["id"].get<int>() == id; });
    };
  } else if (what == "local-height") {
    // The local hero's feet are between y = FROM and y = TO: on a board,
    // under it, or back on the ground.
    const double from = NumberAt(words, 2), to = NumberAt(words, 3);
    seconds = SecondsAt(words, 4);
    holds = [from, to](const Json& seen) {
      if (!seen["local"].is_object()) return false;
      const double y = seen["local"]["y"].get<double>();
      return y >= std::min(from, to) && y <= std::max(from, to);
    };
  } else if (what == "remote-standing") {
    // Another player's replica rests with ground right under its feet, as
    // its player's hero does on that player's screen.
    seconds = SecondsAt(words, 2);
    auto last = std::make_shared<Json>();
    holds = [last](const Json& seen) {
      const Json remote = Hero(seen, false);
      if (remote.is_null()) return false;
      const bool still = last->is_object() &&
                         std::abs((*last)["x"].get<double>() - remote["x"].get<double>()) < 0.01 &&
                         std::abs((*last)["y"].get<double>() - remote["y"].get<double>()) < 0.01;
      *last = remote;
      const engine::Vec2 feet{remote["x"].get<float>(), remote["y"].get<float>()};
      return still && OnGround(feet);
    };
  } else if (what == "remote-within") {
    // Another player's replica stands between x = FROM and x = TO: where
    // that player went, as this screen shows it.
    const double from = NumberAt(words, 2), to = NumberAt(words, 3);
    seconds = SecondsAt(words, 4);
    holds = [from, to](const Json& seen) {
      const Json remote = Hero(seen, false);
      if (remote.is_null()) return false;
      const double x = remote["x"].get<double>();
      return x >= std::min(from, to) && x <= std::max(from, to);
    };
  } else if (what == "local-past") {
    // The local hero has crossed x = X from the side it stood on when the
    // wait began: a script holds a key and waits for the hero to get there.
    const double line = NumberAt(words, 2);
    seconds = SecondsAt(words, 3);
    auto side = std::make_shared<double>(0);
    holds = [side, line](const Json& seen) {
      if (!seen["local"].is_object()) return false;
      const double offset = seen["local"]["x"].get<double>() - line;
      if (*side == 0) *side = offset < 0 ? -1 : 1;
      return offset * *side <= 0;
    };
  } else if (what == "hp") {
    // The local or the other hero's hit points, as this screen shows them:
    // N exactly, below N (<N) or above it (>N).
    const bool local = Side(words, 2);
    if (words.size() < 4) throw Failure("world hp: how many?");
    const char compare = words[3][0] == '<' || words[3][0] == '>' ? words[3][0] : '=';
    int wanted = 0;
    try {
      wanted = std::stoi(compare == '=' ? words[3] : words[3].substr(1));
    } catch (const std::exception&) {
      throw Failure("world hp: '" + words[3] + "' is not N, <N or >N");
    }
    seconds = SecondsAt(words, 4);
    holds = [local, wanted, compare](const Json& seen) {
      const Json hero = Hero(seen, local);
      if (hero.is_null() || !hero.contains("hp")) return false;
      const int hp = hero["hp"].get<int>();
      return compare == '<' ? hp < wanted : compare == '>' ? hp > wanted : hp == wanted;
    };
  } else if (what == "local-within") {
    // The local hero stands between x = FROM and x = TO.
    const double from = NumberAt(words, 2), to = NumberAt(words, 3);
    seconds = SecondsAt(words, 4);
    holds = [from, to](const Json& seen) {
      if (!seen["local"].is_object()) return false;
      const double x = seen["local"]["x"].get<double>();
      return x >= std::min(from, to) && x <= std::max(from, to);
    };
  } else if (what == "beside" || what == "apart") {
    // The nearest other hero's feet lie within D units of the local
    // hero's (beside), or every other hero's lie farther (apart).
    const bool beside = what == "beside";
    const double reach = NumberAt(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [beside, reach](const Json& seen) {
      const Json local = Hero(seen, true);
      if (local.is_null()) return false;
      double nearest = -1;
      for (const Json& hero : seen["heroes"]) {
        if (hero.value("local", false)) continue;
        const double distance = std::hypot(local["x"].get<double>() - hero["x"].get<double>(),
                                           local["y"].get<double>() - hero["y"].get<double>());
        if (nearest < 0 || distance < nearest) nearest = distance;
      }
      return nearest >= 0 && (beside ? nearest <= reach : nearest > reach);
    };
  } else if (what == "mark") {
    // The local hero's skill aim mark shows (on) or is gone (off).
    const bool on = OnOff(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [on](const Json& seen) {
      return seen["local"].is_object() && seen["local"]["mark"].get<bool>() == on;
    };
  } else if (what == "pad-ready") {
    // Every button of the pad reacts, skills may be used and none cools down.
    seconds = SecondsAt(words, 2);
    holds = [](const Json& seen) {
      const Json& pad = seen["pad"];
      if (!pad.is_object() || !pad["skills"].get<bool>()) return false;
      for (const auto& [button, on] : pad["enabled"].items())
        if (!on.get<bool>()) return false;
      return !pad["cooling"]["a"].get<bool>() && !pad["cooling"]["b"].get<bool>();
    };
  } else if (what == "cooling") {
    // The cooldown of skill a, skill b or the pet runs.
    if (words.size() < 3 || (words[2] != "a" && words[2] != "b" && words[2] != "pet"))
      throw Failure("world cooling: a, b or pet?");
    seconds = SecondsAt(words, 3);
    holds = [which = words[2]](const Json& seen) {
      return seen["pad"].is_object() && seen["pad"]["cooling"][which].get<bool>();
    };
  } else if (what == "jump-locked") {
    // The pad's jump is locked (on) or free (off).
    const bool on = OnOff(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [on](const Json& seen) {
      return seen["pad"].is_object() && seen["pad"]["jump_locked"].get<bool>() == on;
    };
  } else if (what == "pet-button") {
    // The pad's pet button shows (on) or is hidden (off).
    const bool on = OnOff(words, 2);
    seconds = SecondsAt(words, 3);
    holds = [on](const Json& seen) {
      return seen["pad"].is_object() && seen["pad"]["pet_button"].get<bool>() == on;
    };
  } else if (what == "effect" || what == "effect-gone") {
    // The local or the other hero shows an effect of the shared pool
    // (Armour, JumpLockWarning, Freeze or Bind), or no longer shows it.
    const bool local = Side(words, 2);
    if (words.size() < 4 || std::ranges::find(kHeroEffects, words[3]) == kHeroEffects.end())
      throw Failure("world " + what + ": Armour, JumpLockWarning, Freeze or Bind?");
    const bool shown = what == "effect";
    seconds = SecondsAt(words, 4);
    holds = [local, name = words[3], shown](const Json& seen) {
      const Json hero = Hero(seen, local);
      return !hero.is_null() &&
             (std::ranges::find(hero["effects"], Json(name)) != hero["effects"].end()) == shown;
    };
  } else if (what == "calm") {
    // For SECONDS no bullet flies: it fails at the first one.
    return Calm(SecondsAt(words, 2), step);
  } else if (what == "hp-below" || what == "hp-above") {
    // The hit points fall under N (a hit) or rise over N (a heal).
    const bool local = Side(words, 2);
    const int bound = CountAt(words, 3);
    const bool below = what == "hp-below";
    seconds = SecondsAt(words, 4);
    holds = [local, bound, below](const Json& seen) {
      const Json hero = Hero(seen, local);
      if (hero.is_null() || !hero.contains("hp")) return false;
      const int hp = hero["hp"].get<int>();
      return below ? hp < bound : hp > bound;
    };
  } else if (what == "state") {
    // The hero's state code: 5 stunned, 6 bound, as its screen holds it.
    const bool local = Side(words, 2);
    const int wanted = CountAt(words, 3);
    seconds = SecondsAt(words, 4);
    holds = [local, wanted](const Json& seen) {
      const Json hero = Hero(seen, local);
      return !hero.is_null() && hero["state"].get<int>() == wanted;
    };
  } else if (what == "pose") {
    // The hero's skeleton plays NAME on its base or its overlay track.
    const bool local = Side(words, 2);
    if (words.size() < 4) throw Failure("world pose: which animation?");
    seconds = SecondsAt(words, 4);
    holds = [local, name = words[3]](const Json& seen) {
      const Json hero = Hero(seen, local);
      return !hero.is_null() && std::ranges::any_of(hero["pose"], [&](const Json& on) { return on == name; });
    };
  } else if (what == "companion") {
    // A companion of KIND (shadow, turret) made by the local or the other
    // hero stands in the match.
    if (words.size() < 4) throw Failure("world companion KIND local|remote [SECONDS]");
    const bool local = Side(words, 3);
    seconds = SecondsAt(words, 4);
    holds = [kind = words[2], local](const Json& seen) {
      const Json owner = Hero(seen, local);
      if (owner.is_null()) return false;
      return std::ranges::any_of(seen["companions"], [&](const Json& companion) {
        return companion["kind"] == kind && companion["owner"] == owner["actor"];
      });
    };
  } else if (what == "pad-off") {
    // Every button of the pad is off: a lock holds the local hero.
    seconds = SecondsAt(words, 2);
    holds = [](const Json& seen) {
      const Json& pad = seen["pad"];
      if (!pad.is_object()) return false;
      return std::ranges::none_of(pad["enabled"].items(),
                                  [](const auto& on) { return on.value().template get<bool>(); });
    };
  } else if (what == "entities" || what == "entities-above") {
    // The world holds exactly N entities (heroes included), or more than N.
    const int wanted = CountAt(words, 2);
    const bool above = what == "entities-above";
    seconds = SecondsAt(words, 3);
    holds = [wanted, above](const Json& seen) {
      if (!seen.contains("entities")) return false;
      const int count = seen["entities"].get<int>();
      return above ? count > wanted : count == wanted;
    };
  } else {
    throw Failure(
        "world: unknown condition '" + what +
        "' (heroes, items, flag, unlocked, standing, remote-within, local-past, hp, "
        "fire-until-hit, remote-standing, local-height, local-within, beside, apart, bullets, item, "
        "item-gone, mark, "
        "pad-ready, cooling, jump-locked, pet-button, effect, effect-gone, calm, hp-below, hp-above, state, "
        "pose, companion, pad-off, entities, entities-above, cast, walk-to)");
  }
  const int frames = static_cast<int>(seconds / kFrame);
  Json seen;
  for (int frame = 0;; ++frame) {
    seen = EntitiesMgr::Instance()
               ? Snapshot()
               : Json{{"heroes", Json::array()}, {"items", Json::array()}, {"flag", nullptr}};
    if (holds(seen)) {
      seen["ok"] = true;
      return seen;
    }
    if (frame >= frames) break;
    step();
  }
  throw Failure(fmt::format("world {}: not so after {} s; saw {}", what, seconds, seen.dump()));
}

}  // namespace drive
