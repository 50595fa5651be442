/*
 * Tries leaps out on a simulated BotBody and searches those that work for the quickest route. The
 * constructor cuts the platforms' tops into surfaces, then runs a fixed set of leaps from points
 * along them and keeps the quickest as passages. Plan searches with passages as nodes and seconds
 * as costs. Surfaces and passages refer to each other and to platforms by index, so the vectors
 * must stay unchanged after construction; that also lets For share one graph among callers.
 */
#include "server/bots/platform_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <queue>
#include <tuple>
#include <utility>

namespace server::bots {
namespace {

constexpr float kLedge = 0.3f;           // feet stay this far inside a ledge
constexpr float kTakeOffSpacing = 0.6f;  // between tried take-off points
constexpr float kLongestLeap = 3.5f;     // seconds; a leap still in the air then is no way
constexpr float kLandingSlack = 0.15f;   // a landing this far past the kept-back edge still counts
constexpr float kLeapPenalty = 0.25f;    // seconds added to a leap, so that walking is preferred
// Slack for boxes that just meet: one whose top is level with this top, or whose underside is at
// head height, does not block.
constexpr float kTouch = 1e-3f;
constexpr float kForever = std::numeric_limits<float>::infinity();

float Top(const engine::Rect& box) { return box.y + box.height; }

// Order counts, because surfaces name their platform by index.
bool SamePlatforms(const std::vector<match::Platform>& a, const std::vector<match::Platform>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.box == y.box && x.soft == y.soft; });
}

// The leaps tried from every take-off point. Jumps run at once or after a
// rise (to clear a ledge overhead), for all or part of the flight, with or
// without the air jump; drops and walks off a ledge likewise.
std::vector<Leap> JumpLeaps() {
  // Two directions, three air-jump choices and six runs give 36 leaps; the two straight up make
  // 38.
  std::vector<Leap> leaps;
  const std::pair<float, float> runs[] = {{0, kForever},    {0, 0.2f},         {0, 0.45f},
                                          {0.3f, kForever}, {0.45f, kForever}, {0.6f, kForever}};
  for (std::int8_t direction : {-1, 1})
    for (float second : {-1.0f, 0.25f, 0.45f})
      for (auto [from, length] : runs) leaps.push_back({Leap::Kind::Jump, direction, from, length, second});
  for (float second : {-1.0f, 0.3f}) leaps.push_back({Leap::Kind::Jump, 0, 0, 0, second});
  return leaps;
}

std::vector<Leap> DropLeaps() {
  std::vector<Leap> leaps;
  leaps.push_back({Leap::Kind::Drop, 0, 0, 0, -1});
  for (std::int8_t direction : {-1, 1})
    for (float length : {kForever, 0.3f}) leaps.push_back({Leap::Kind::Drop, direction, 0, length, -1});
  return leaps;
}

std::vector<Leap> WalkOffLeaps(std::int8_t direction) {
  std::vector<Leap> leaps;
  for (float second : {-1.0f, 0.3f})
    for (float length : {kForever, 0.25f, 0.5f})
      leaps.push_back({Leap::Kind::WalkOff, direction, 0, length, second});
  return leaps;
}

}  // namespace

std::shared_ptr<const PlatformGraph> PlatformGraph::For(const std::vector<match::Platform>& platforms,
                                                        float fall_y, const Motion& motion) {
  static std::mutex guard;
  static std::vector<std::shared_ptr<const PlatformGraph>> built;  // newest last
  constexpr std::size_t kKept = 16;
  // Held while building too, so callers wanting the same graph at once wait for one build rather
  // than each making their own.
  std::lock_guard lock(guard);
  for (const auto& graph : built)
    if (graph->fall_y_ == fall_y && graph->motion_ == motion && SamePlatforms(graph->platforms_, platforms))
      return graph;
  auto graph = std::make_shared<const PlatformGraph>(platforms, fall_y, motion);
  // The oldest built goes, however recently it was asked for; holders keep theirs alive through
  // the shared pointer.
  if (built.size() >= kKept) built.erase(built.begin());
  built.push_back(graph);
  return graph;
}

PlatformGraph::PlatformGraph(std::vector<match::Platform> platforms, float fall_y, const Motion& motion)
    : platforms_(std::move(platforms)), fall_y_(fall_y), motion_(motion) {
  FindSurfaces();
  if (motion_.move_speed > 0 || motion_.jump_force > 0) FindPassages();
}

void PlatformGraph::FindSurfaces() {
  for (std::size_t i = 0; i < platforms_.size(); ++i) {
    const engine::Rect& box = platforms_[i].box;
    float top = Top(box);
    if (top <= fall_y_) continue;
    // Stretches of the top where the body fits under whatever hangs over it.
    std::vector<std::pair<float, float>> free{{box.x + kLedge, box.x + box.width - kLedge}};
    // A platform narrower than 0.6 has no room between its kept-back edges: at x 2 with width 0.4
    // they are 2.3 and 2.1, so the single point 2.2 remains.
    if (free.front().first > free.front().second) {
      float middle = box.x + box.width / 2;
      free.front() = {middle, middle};
    }
    for (std::size_t j = 0; j < platforms_.size(); ++j) {
      const auto& other = platforms_[j];
      if (j == i || other.soft) continue;
      bool in_the_way = other.box.y < top + BotBody::kHeight - kTouch && Top(other.box) > top + kTouch;
      if (!in_the_way) continue;
      float from = other.box.x - BotBody::kHalfWidth,
            to = other.box.x + other.box.width + BotBody::kHalfWidth;
      // Cuts the blocked span, widened by half a body, out of each stretch: 0.3 to 9.7 with 4 to 6
      // blocked leaves 0.3 to 4 and 6 to 9.7. A stretch wholly inside the span vanishes.
      std::vector<std::pair<float, float>> rest;
      for (auto [left, right] : free) {
        if (to <= left || from >= right) {
          rest.emplace_back(left, right);
          continue;
        }
        if (from > left) rest.emplace_back(left, from);
        if (to < right) rest.emplace_back(to, right);
      }
      free = std::move(rest);
    }
    for (auto [left, right] : free)
      surfaces_.push_back({left, right, top, static_cast<int>(i), platforms_[i].soft});
  }
}

std::optional<Passage> PlatformGraph::Try(int from, float take_off, const Leap& leap) const {
  const Surface& start = surfaces_[from];
  BotBody body(&platforms_);
  body.SetJump(motion_.jump_force, motion_.jump_count);
  body.Place({take_off, start.top});
  LeapControl control(leap);
  if (!control.Start(body)) return std::nullopt;
  // The body may still report ground under it at first; until it has been airborne, standing on
  // the start is no landing.
  bool left_ground = false;
  for (float t = 0; t < kLongestLeap; t += BotBody::kStep) {
    body.Step(control.Walk(body, t, motion_.move_speed));
    if (!body.OnGround()) left_ground = true;
    if (body.Feet().y < fall_y_) return std::nullopt;
    if (!body.OnGround()) continue;
    std::optional<int> on = SurfaceOn(body.Support(), body.Feet().x);
    bool moved_on = on && *on != from;
    // A walk off may step straight onto an adjoining surface without being airborne, and that
    // counts as arriving.
    if (!left_ground && !(moved_on && leap.kind == Leap::Kind::WalkOff)) continue;
    if (!moved_on) return std::nullopt;
    const Surface& end = surfaces_[*on];
    float x = body.Feet().x;
    // SurfaceOn gives the nearest surface even when x lies outside it. With a right end of 9.7, a
    // landing at 9.8 is accepted and recorded as 9.7, while 9.9 is refused.
    if (x < end.left - kLandingSlack || x > end.right + kLandingSlack) return std::nullopt;
    return Passage{from, *on, take_off, std::clamp(x, end.left, end.right), t + BotBody::kStep, leap};
  }
  return std::nullopt;
}

void PlatformGraph::FindPassages() {
  const std::vector<Leap> jumps = JumpLeaps(), drops = DropLeaps();
  const std::vector<Leap> off_left = WalkOffLeaps(-1), off_right = WalkOffLeaps(1);
  // The quickest passage of each kind and direction to each surface, per metre of take-off.
  std::map<std::tuple<int, int, int, int, int>, Passage> quickest;
  auto keep = [&](const Passage& passage) {
    // Take-offs at 4.2 and 4.8 share the metre 4, so the slower is dropped; on a tie the first
    // tried stays. This keeps down the number of nodes Plan searches.
    auto key = std::make_tuple(passage.from, passage.to, static_cast<int>(passage.leap.kind),
                               static_cast<int>(passage.leap.direction),
                               static_cast<int>(std::floor(passage.take_off)));
    auto [it, fresh] = quickest.try_emplace(key, passage);
    if (!fresh && passage.seconds < it->second.seconds) it->second = passage;
  };
  for (int s = 0; s < static_cast<int>(surfaces_.size()); ++s) {
    const Surface& surface = surfaces_[s];
    std::vector<float> take_offs;
    for (float x = surface.left; x < surface.right; x += kTakeOffSpacing) take_offs.push_back(x);
    // The loop stops short of the right end, and gives nothing for a surface that is a single
    // point.
    take_offs.push_back(surface.right);
    for (float x : take_offs) {
      if (motion_.jump_force > 0 && motion_.jump_count > 0)
        for (const Leap& leap : jumps)
          if (auto passage = Try(s, x, leap)) keep(*passage);
      if (surface.soft)
        for (const Leap& leap : drops)
          if (auto passage = Try(s, x, leap)) keep(*passage);
    }
    if (motion_.move_speed > 0) {
      for (const Leap& leap : off_left)
        if (auto passage = Try(s, surface.left, leap)) keep(*passage);
      for (const Leap& leap : off_right)
        if (auto passage = Try(s, surface.right, leap)) keep(*passage);
    }
  }
  leaving_.assign(surfaces_.size(), {});
  // The map's key order fixes the passage indices, so they do not depend on the order of the
  // trials.
  for (auto& [key, passage] : quickest) {
    leaving_[passage.from].push_back(static_cast<int>(passages_.size()));
    passages_.push_back(passage);
  }
}

std::optional<int> PlatformGraph::SurfaceOn(int platform, float x) const {
  std::optional<int> best;
  float best_distance = kForever;
  for (int s = 0; s < static_cast<int>(surfaces_.size()); ++s) {
    const Surface& surface = surfaces_[s];
    if (surface.platform != platform) continue;
    float distance = x < surface.left ? surface.left - x : x > surface.right ? x - surface.right : 0;
    if (distance < best_distance) {
      best_distance = distance;
      best = s;
    }
  }
  return best;
}

std::optional<int> PlatformGraph::SurfaceUnder(engine::Vec2 point, float reach) const {
  std::optional<int> best;
  for (int s = 0; s < static_cast<int>(surfaces_.size()); ++s) {
    const Surface& surface = surfaces_[s];
    if (surface.top > point.y + reach) continue;
    // Reaches 0.6 past each end, so a point over the kept-back ledge still finds its surface: a
    // right end of 9.7 accepts x up to 10.3.
    if (point.x < surface.left - 2 * kLedge || point.x > surface.right + 2 * kLedge) continue;
    if (!best || surface.top > surfaces_[*best].top) best = s;
  }
  return best;
}

std::optional<PlatformGraph::Route> PlatformGraph::Plan(int surface, float x, int goal, float goal_x) const {
  float speed = motion_.move_speed;
  // A speed above 0 also means that FindPassages ran, so leaving_ has an entry for each surface,
  // and that walk does not divide by 0.
  if (speed <= 0 || surface < 0 || goal < 0 || surface >= static_cast<int>(surfaces_.size()) ||
      goal >= static_cast<int>(surfaces_.size()))
    return std::nullopt;
  goal_x = std::clamp(goal_x, surfaces_[goal].left, surfaces_[goal].right);
  auto walk = [speed](float a, float b) { return std::abs(a - b) / speed; };
  Route best{kForever, std::nullopt};
  if (surface == goal) best.seconds = walk(x, goal_x);
  // cost[p] is the time until passage p has landed; first[p] is the passage that opened the chain
  // to p, the one the caller must take next.
  std::vector<float> cost(passages_.size(), kForever);
  std::vector<int> first(passages_.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (int p : leaving_[surface]) {
    // At speed 6 from x 2, a take-off at 5 and 0.8 seconds in the air cost 0.5 + 0.8 + 0.25 =
    // 1.55.
    cost[p] = walk(x, passages_[p].take_off) + passages_[p].seconds + kLeapPenalty;
    first[p] = p;
    open.emplace(cost[p], p);
  }
  while (!open.empty()) {
    auto [seconds, p] = open.top();
    open.pop();
    // Entries come out cheapest first and the last walk can only add time, so nothing left can
    // beat best.
    if (seconds >= best.seconds) break;
    // A cheaper way to p was queued after this entry and has been handled already; a drop in cost
    // leaves the old entry in the queue.
    if (seconds > cost[p]) continue;
    const Passage& passage = passages_[p];
    if (passage.to == goal) {
      float total = seconds + walk(passage.landing, goal_x);
      if (total < best.seconds) best = {total, first[p]};
    }
    for (int next : leaving_[passage.to]) {
      float through =
          seconds + walk(passage.landing, passages_[next].take_off) + passages_[next].seconds + kLeapPenalty;
      if (through < cost[next]) {
        cost[next] = through;
        first[next] = first[p];
        open.emplace(through, next);
      }
    }
  }
  if (best.seconds == kForever) return std::nullopt;
  return best;
}

}  // namespace server::bots
