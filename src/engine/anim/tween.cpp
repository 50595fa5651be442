/*
 * Turns a requested movement into a running tween: a starter puts a getter and a setter, or a
 * counting callback, in a track, and Start wraps that track in a state tied to its target and
 * hands it to the runner. The runner later calls Begin to read the start value and Apply to write
 * new ones, so nothing moves inside the starter itself. The returned handle shares the state with
 * the runner, which is how options and control calls reach a tween that is already registered.
 * Once the state is marked done, those calls have no effect.
 */
#include "engine/anim/tween.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/tweens.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Unclamped: an overshooting ease carries the value past its ends.
float Mix(float from, float to, float t) { return LerpUnclamped(from, to, t); }
Vec2 Mix(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, t); }
Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snapped(float value) { return std::round(value); }
Vec2 Snapped(Vec2 value) { return {std::round(value.x), std::round(value.y)}; }
Color Snapped(Color value) {
  return {std::round(value.r), std::round(value.g), std::round(value.b), std::round(value.a)};
}

// A value read and written through callbacks; the end points are exact.
// A yielding track gives way to a value set directly while it runs.
template <typename T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T to, bool yields)
      : get_(std::move(get)), set_(std::move(set)), to_(to), yields_(yields) {}
  // Read here and not in the constructor, so a delayed tween starts from the value its target has
  // when the delay ends.
  void Begin() override { from_ = get_(); }
  void Apply(float progress, bool snap) override {
    // Mixing in floats can miss `to_` by a rounding error, so progress 0 and 1 bypass it.
    T value = progress == 1 ? to_ : progress == 0 ? from_ : Mix(from_, to_, progress);
    set_(snap ? Snapped(value) : value);
    // Reads the value back instead of keeping `value`: with a setter that clamps or rounds, the
    // next check would otherwise take the difference for a direct set.
    if (yields_) written_ = get_();
  }
  // False until the first write, and for a track that does not yield, since `written_` is then
  // empty. The comparison is exact, so setting the same value again goes unnoticed.
  bool SetElsewhere() const override { return written_ && !(get_() == *written_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{}, to_;
  bool yields_;
  std::optional<T> written_;
};

class NumberTrack final : public TweenTrack {
 public:
  NumberTrack(int64_t from, int64_t to, std::function<void(int64_t)> on_step)
      : from_(from), to_(to), on_step_(std::move(on_step)) {}
  void Begin() override {}
  void Apply(float progress, bool) override {
    int64_t value = progress == 1 ? to_ : progress == 0 ? from_ : Between(progress);
    // Small steps often round to the number already reported: 0 to 3 at progress 0.1 is 0.3, still
    // 0. `reported_` lets the first call through even when the value equals the initial `last_` of
    // 0.
    if (reported_ && value == last_) return;
    reported_ = true;
    last_ = value;
    on_step_(value);
  }

 private:
  // Long double holds every 64-bit whole number exactly; an overshooting
  // ease is kept inside the range.
  int64_t Between(float progress) const {
    long double from = static_cast<long double>(from_), to = static_cast<long double>(to_);
    // 10 to 20 at progress 0.25 is 12.5, reported as 13; at an overshooting 1.1 it is 21, past
    // `to_`.
    long double value = std::round(from + (to - from) * progress);
    constexpr auto kLow = static_cast<long double>(std::numeric_limits<int64_t>::min());
    constexpr auto kHigh = static_cast<long double>(std::numeric_limits<int64_t>::max());
    // Tested before the cast, as converting a value outside the range of int64_t is undefined
    // behaviour.
    if (value <= kLow) return std::numeric_limits<int64_t>::min();
    if (value >= kHigh) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
  }
  int64_t from_, to_;
  std::function<void(int64_t)> on_step_;
  int64_t last_ = 0;
  bool reported_ = false;
};

template <typename T>
std::unique_ptr<TweenTrack> Track(std::function<T()> get, std::function<void(T)> set, T to,
                                  bool yields = false) {
  return std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to, yields);
}

// A pair of a node, read and written whole. The callbacks hold a raw pointer:
// the runner calls them only while the node lives.
struct Pair {
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
  bool yields = false;  // a direct set ends the tween
};
// A scale set directly (a hide by scale 0) wins over a running scale tween.
Pair ScaleOf(Node* n) {
  return {[n] { return n->Scale(); }, [n](Vec2 v) { n->SetScale(v); }, true};
}
Pair LocalOf(Node* n) {
  // Does not yield: a position set directly while the tween runs is overwritten at its next step.
  return {[n] { return n->LocalPosition(); }, [n](Vec2 v) { n->SetLocalPosition(v); }};
}
Pair WorldOf(Node* n) {
  return {[n] { return n->WorldPosition(); }, [n](Vec2 v) { n->SetWorldPosition(v); }};
}
Pair AnchoredOf(Node* n) {
  return {[n] { return n->AnchoredPosition(); }, [n](Vec2 v) { n->SetAnchoredPosition(v); }};
}
std::unique_ptr<TweenTrack> WholeOf(Pair pair, Vec2 to) {
  return Track<Vec2>(std::move(pair.get), std::move(pair.set), to, pair.yields);
}
// One axis of a pair (0: x, 1: y); the other keeps what it has at each step.
std::unique_ptr<TweenTrack> AxisOf(Pair pair, int axis, float to) {
  // Taken before `pair` is moved into the setter; `get` copies its callback ahead of that move for
  // the same reason.
  bool yields = pair.yields;
  auto get = [get = pair.get, axis] { return axis == 0 ? get().x : get().y; };
  auto set = [pair = std::move(pair), axis](float value) {
    // Reading the pair afresh lets MoveX and MoveY run side by side on one node without undoing
    // each other.
    Vec2 v = pair.get();
    (axis == 0 ? v.x : v.y) = value;
    pair.set(v);
  };
  // A yielding track compares its own axis alone: ScaleX goes on when just the y scale is set
  // directly.
  return Track<float>(get, set, to, yields);
}

}  // namespace

Tween Tween::Start(const Object& target, std::unique_ptr<TweenTrack> track, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->target = target.SharedAnchor();
  state->track = std::move(track);
  // A negative length counts as 0. Such a tween still waits for the runner: with one pass and no
  // delay it jumps to its end at the next step.
  state->duration = seconds < 0 ? 0 : seconds;
  Tweens::Add(state);
  return Tween(std::move(state));
}

Tween Tween::Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Start(node, WholeOf(ScaleOf(&node), to), seconds);
}
Tween Tween::ScaleX(Node& node, float to, float seconds) {
  return Start(node, AxisOf(ScaleOf(&node), 0, to), seconds);
}
Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Start(node, WholeOf(LocalOf(&node), to), seconds);
}
Tween Tween::MoveX(Node& node, float to, float seconds) {
  return Start(node, AxisOf(LocalOf(&node), 0, to), seconds);
}
Tween Tween::MoveY(Node& node, float to, float seconds) {
  return Start(node, AxisOf(LocalOf(&node), 1, to), seconds);
}
Tween Tween::WorldMoveX(Node& node, float to, float seconds) {
  return Start(node, AxisOf(WorldOf(&node), 0, to), seconds);
}
Tween Tween::Anchored(Node& node, Vec2 to, float seconds) {
  return Start(node, WholeOf(AnchoredOf(&node), to), seconds);
}
Tween Tween::AnchoredX(Node& node, float to, float seconds) {
  return Start(node, AxisOf(AnchoredOf(&node), 0, to), seconds);
}
Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  Graphic* g = &graphic;
  return Start(graphic, Track<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha),
               seconds);
}
Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  CanvasGroup* g = &group;
  return Start(group, Track<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha),
               seconds);
}
Tween Tween::Colour(Graphic& graphic, Color to, float seconds) {
  Graphic* g = &graphic;
  return Start(graphic, Track<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to),
               seconds);
}
Tween Tween::Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
  return Start(owner, Track<float>(std::move(get), std::move(set), to), seconds);
}
Tween Tween::Number(Object& owner, int64_t from, int64_t to, float seconds,
                    std::function<void(int64_t)> on_step) {
  return Start(owner, std::make_unique<NumberTrack>(from, to, std::move(on_step)), seconds);
}

// A handle keeps the state of a finished tween in memory, so `done` is checked as well as null. A
// target destroyed since the last step is not noticed here.
TweenState* Tween::Live() const { return state_ && !state_->done ? state_.get() : nullptr; }

Tween& Tween::Ease(engine::Ease ease) {
  if (auto* s = Live()) s->ease = ease;
  return *this;
}
Tween& Tween::Delay(float seconds) {
  // The runner waits while the time gone by is less than this, so zero or a negative delay means
  // no wait.
  if (auto* s = Live()) s->delay = seconds;
  return *this;
}
Tween& Tween::Loops(int count, LoopMode mode) {
  if (auto* s = Live()) {
    // -5 becomes -1, forever; 0 becomes a single pass; 3 stays 3.
    s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    s->loop_mode = mode;
  }
  return *this;
}
Tween& Tween::Unscaled(bool unscaled) {
  if (auto* s = Live()) s->unscaled = unscaled;
  return *this;
}
Tween& Tween::Snap(bool snap) {
  if (auto* s = Live()) s->snap = snap;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
  // Holds one callback: a second call replaces the first.
  if (auto* s = Live()) s->on_complete = std::move(call);
  return *this;
}

void Tween::Pause() {
  // Holds the delay as well as the passes; Kill still works on a paused tween.
  if (auto* s = Live()) s->paused = true;
}
void Tween::Resume() {
  if (auto* s = Live()) s->paused = false;
}
void Tween::Kill(bool complete) {
  if (auto* s = Live()) Tweens::Finish(*s, complete);
}
bool Tween::IsActive() const {
  auto* s = Live();
  // The target is checked too, because a tween whose target has gone is not marked done until the
  // runner next steps.
  return s && s->TargetAlive();
}
bool Tween::IsPaused() const { return IsActive() && state_->paused; }

}  // namespace engine
