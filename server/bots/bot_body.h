#pragma once
// A computer player's hero body: the same box, gravity and jump figures as
// the client's hero, stepped at the client's physics step over the map's
// platforms, so that what a bot does could have been done with the pad.
// The node position is the feet, the bottom middle of a 0.8 x 1.5 box.
//
// Walking sets the position, not the velocity, as the client's controller
// does; the velocity carries gravity, jumps and knock-backs. Hard platforms
// stop the box on every side; soft ones only carry what falls onto their
// top, and a drop lets the body fall through the one it stands on.
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"
#include "server/match/map_geometry.h"

namespace server::bots {

class BotBody {
 public:
  static constexpr float kStep = 0.02f;             // seconds
  static constexpr float kGravity = -9.81f * 3.0f;  // units per second squared, with the hero's scale
  static constexpr float kHalfWidth = 0.4f;
  static constexpr float kHeight = 1.5f;
  static constexpr float kJumpWindUp = 0.1f;   // seconds from a press on the ground to leaving it
  static constexpr float kPressGap = 0.2f;     // presses closer than this are dropped
  static constexpr float kKnockBack = 0.1f;    // seconds a push carries the body sideways
  static constexpr float kFloorOfWorld = -50;  // the fall stops here so that numbers stay small

  // What a step did that a snapshot must carry (the client's action codes).
  enum class Deed : std::uint8_t { None = 0, Jump = 2, Drop = 5, WindUp = 8 };

  // `platforms` must outlive the body.
  explicit BotBody(const std::vector<match::Platform>* platforms);

  void Place(engine::Vec2 feet);  // at rest, on no jump yet
  void Push(engine::Vec2 impulse);
  void SetJump(float force, int count);
  // A jump lock (the pickup's): every press is dropped while it holds.
  void SetJumpLocked(bool locked) { jump_locked_ = locked; }

  // A jump press: a wind-up on the ground, a jump in the air. False when it
  // is dropped (too soon after the last one, no jump is left, or the jump
  // is locked).
  bool PressJump();
  // Falls through the soft platform underfoot; false when there is none.
  bool PressDrop();

  // One physics step with this walking speed (signed, units per second),
  // which a running knock-back overrides.
  Deed Step(float walk);

  engine::Vec2 Feet() const { return feet_; }
  engine::Vec2 Velocity() const { return velocity_; }
  bool OnGround() const { return on_ground_; }
  bool Knocked() const { return knock_left_ > 0; }
  bool WindingUp() const { return wind_up_pending_ || wind_up_left_ >= 0; }
  int JumpsLeft() const { return jump_count_ - jumps_made_; }
  // The platform under the feet while standing, else -1.
  int Support() const { return support_; }

 private:
  bool Overlaps(const engine::Rect& box, engine::Vec2 feet) const;
  int FindSupport() const;
  void MoveAcross(float dx);
  void MoveUpOrDown(float dy, float previous_y);

  const std::vector<match::Platform>* platforms_;
  engine::Vec2 feet_;
  engine::Vec2 velocity_;
  float jump_force_ = 0;
  int jump_count_ = 0;
  int jumps_made_ = 0;
  bool on_ground_ = false;
  int support_ = -1;
  int dropping_through_ = -1;  // the soft platform the body falls through
  float wind_up_left_ = -1;    // below 0 when no jump is winding up
  bool jump_now_ = false;      // an air press, carried out in the next step
  bool jump_locked_ = false;
  bool wind_up_pending_ = false;
  float since_press_ = 1e9f;
  float knock_left_ = 0;
  bool drop_now_ = false;
};

}  // namespace server::bots
