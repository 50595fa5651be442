#pragma once
// Tweens move one value of a node or widget to a goal over time:
//
//   Tween::Scale(panel, 0.0f, 0.2f).Ease(Ease::InBack).OnComplete([=] { Close(); });
//   Tween::Fade(group, 1, 0.2f).Unscaled();
//   Tween::Number(label, 0, gold, 1.0f, [=](int64_t n) { ShowGold(n); });
//
// A starter registers the tween with the `Tweens` runner at once; its options
// may be set in the same statement, since it takes its first step at the
// runner's next step. The start value is read when the tween begins, after
// its delay. The ease is OutQuad unless set. A tween is held by its target's
// handle: once the target is destroyed the tween ends without calling
// anything; an inactive or collapsed target goes on moving. Several tweens on
// one value all write it, the newest last; to replace a running tween,
// `Tweens::Kill(target)` first.
//
// A `Tween` is a handle to a running tween; it may be dropped, kept to pause or
// kill it, or outlive it (then every call does nothing).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tween_state.h"
#include "engine/scene/math.h"

namespace engine {

class Node;
class Object;
class Graphic;
class CanvasGroup;

class Tween {
 public:
  Tween() = default;

  // Node transforms; the node is the target. Positions are in the parent's
  // units. A uniform scale from -1 to 1 passes through 0 (a card flip).
  static Tween Scale(Node& node, float to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween ScaleX(Node& node, float to, float seconds);
  static Tween Move(Node& node, Vec2 to, float seconds);  // local position
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  static Tween WorldMoveX(Node& node, float to, float seconds);
  static Tween Anchored(Node& node, Vec2 to, float seconds);  // anchored position of a rectangle
  static Tween AnchoredX(Node& node, float to, float seconds);
  // Widgets; the widget is the target.
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Colour(Graphic& graphic, Color to, float seconds);
  // Any float, read and written by the caller; `owner` is the target, whose
  // end ends the tween (the callbacks may only touch what lives as long).
  static Tween Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                     float seconds);
  // A whole number counted from `from` to `to` (a coin display). `on_step`
  // gets each new value, rounded, and is called at least at the start and
  // exactly with `to` at the end.
  static Tween Number(Object& owner, int64_t from, int64_t to, float seconds,
                      std::function<void(int64_t)> on_step);

  // Options.
  Tween& Ease(engine::Ease ease);
  Tween& Delay(float seconds);
  // `count` passes (-1: forever); Yoyo runs every second pass backwards.
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  Tween& Unscaled(bool unscaled = true);
  Tween& Snap(bool snap = true);
  // Called once after the last pass, or by Kill with `complete`; it may start
  // tweens, also on the same target. Not called when the target dies.
  Tween& OnComplete(std::function<void()> call);

  // Control.
  void Pause();
  void Resume();
  // Ends it now; with `complete`, first jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;  // running or paused
  bool IsPaused() const;

 private:
  static Tween Start(const Object& target, std::unique_ptr<TweenTrack> track, float seconds);
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  TweenState* Live() const;
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
