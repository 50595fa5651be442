/*
 * Moves a hero's box over the platforms in fixed steps. Presses and pushes act between steps:
 * presses only leave flags, which Step turns into a wind-up, a drop or a jump before it moves the
 * body. It moves sideways first, then vertically, and the vertical move decides anew what the body
 * stands on. That answer then serves the presses before the next step.
 */
#include "server/bots/bot_body.h"

#include <cmath>

namespace server::bots {
namespace {

// Boxes that only touch do not overlap: a body standing on a platform or
// against a wall is not inside it.
constexpr float kTouch = 1e-3f;

float Top(const engine::Rect& box) { return box.y + box.height; }

}  // namespace

BotBody::BotBody(const std::vector<match::Platform>* platforms) : platforms_(platforms) {}

bool BotBody::Overlaps(const engine::Rect& box, engine::Vec2 feet) const {
  return feet.x - kHalfWidth < box.x + box.width - kTouch && feet.x + kHalfWidth > box.x + kTouch &&
         feet.y < Top(box) - kTouch && feet.y + kHeight > box.y + kTouch;
}

int BotBody::FindSupport() const {
  for (std::size_t i = 0; i < platforms_->size(); ++i) {
    const auto& platform = (*platforms_)[i];
    if (static_cast<int>(i) == dropping_through_) continue;
    const engine::Rect& box = platform.box;
    bool across = feet_.x - kHalfWidth < box.x + box.width - kTouch && feet_.x + kHalfWidth > box.x + kTouch;
    // Feet within 0.002 of the top count as standing, above or below it.
    if (across && std::abs(feet_.y - Top(box)) <= 2 * kTouch) return static_cast<int>(i);
  }
  return -1;
}

void BotBody::Place(engine::Vec2 feet) {
  feet_ = feet;
  velocity_ = {};
  jumps_made_ = 0;
  dropping_through_ = -1;
  wind_up_left_ = -1;
  jump_now_ = false;
  wind_up_pending_ = false;
  drop_now_ = false;
  knock_left_ = 0;
  // Long enough ago that kPressGap cannot drop the first press after placing.
  since_press_ = 1e9f;
  support_ = FindSupport();
  on_ground_ = support_ >= 0;
}

void BotBody::Push(engine::Vec2 impulse) {
  velocity_ += impulse;  // mass 1
  knock_left_ = kKnockBack;
}

void BotBody::SetJump(float force, int count) {
  jump_force_ = force;
  jump_count_ = count;
}

bool BotBody::PressJump() {
  if (jump_locked_) return false;
  if (since_press_ < kPressGap || wind_up_pending_ || wind_up_left_ >= 0 || jump_now_) return false;
  if (on_ground_) {
    wind_up_pending_ = true;
  } else {
    if (JumpsLeft() <= 0) return false;
    jump_now_ = true;
  }
  since_press_ = 0;
  return true;
}

bool BotBody::PressDrop() {
  if (support_ < 0 || !(*platforms_)[support_].soft) return false;
  drop_now_ = true;
  return true;
}

BotBody::Deed BotBody::Step(float walk) {
  Deed deed = Deed::None;
  since_press_ += kStep;
  // A running wind-up is counted down before a pending one starts, so a new one keeps its full 0.1
  // seconds: five more steps of 0.02, with the jump in the fifth. The small tolerance keeps a
  // rounding remainder from costing a sixth.
  if (wind_up_left_ >= 0) {
    wind_up_left_ -= kStep;
    if (wind_up_left_ <= 1e-4f) {
      wind_up_left_ = -1;
      jump_now_ = true;
    }
  }
  if (wind_up_pending_) {
    wind_up_pending_ = false;
    wind_up_left_ = kJumpWindUp;
    deed = Deed::WindUp;
  }
  if (drop_now_) {
    drop_now_ = false;
    if (support_ >= 0 && (*platforms_)[support_].soft) {
      dropping_through_ = support_;
      deed = Deed::Drop;
    }
  }
  if (jump_now_) {
    jump_now_ = false;
    // A press on the ground does not look at the count, so a hero with no jumps is held back here.
    if (jumps_made_ < jump_count_) {
      ++jumps_made_;
      velocity_.y = jump_force_;  // the vertical speed is zeroed, then the impulse acts on mass 1
      deed = Deed::Jump;
    }
  }

  if (knock_left_ > 0) walk = 0;  // a push overrides the pad while it carries the body
  // A standing body is pulled down too, by about 0.012 units a step. That sinks it past kTouch, so
  // MoveUpOrDown finds its platform again and keeps on_ground_ set.
  velocity_.y += kGravity * kStep;
  MoveAcross((walk + velocity_.x) * kStep);
  MoveUpOrDown(velocity_.y * kStep, feet_.y);
  if (knock_left_ > 0) {
    knock_left_ -= kStep;
    if (knock_left_ <= 1e-4f) {
      knock_left_ = 0;
      // Nothing else slows the sideways velocity in free air. A push of 10 thus carries the body
      // 10 * 0.02 * 5 steps = 1 unit.
      velocity_.x = 0;
    }
  }

  if (dropping_through_ >= 0) {
    const engine::Rect& box = (*platforms_)[dropping_through_].box;
    // Being clear of the box is not enough, as a body above the top is clear as well; it must have
    // come out below the top.
    if (!Overlaps(box, feet_) && feet_.y < Top(box)) dropping_through_ = -1;
  }
  if (on_ground_) jumps_made_ = 0;
  if (feet_.y < kFloorOfWorld) {
    feet_.y = kFloorOfWorld;
    velocity_ = {};
  }
  return deed;
}

void BotBody::MoveAcross(float dx) {
  if (dx == 0) return;
  feet_.x += dx;
  for (const auto& platform : *platforms_) {
    if (platform.soft || !Overlaps(platform.box, feet_)) continue;
    feet_.x = dx > 0 ? platform.box.x - kHalfWidth : platform.box.x + platform.box.width + kHalfWidth;
    if ((dx > 0) == (velocity_.x > 0)) velocity_.x = 0;
  }
}

void BotBody::MoveUpOrDown(float dy, float previous_y) {
  feet_.y += dy;
  on_ground_ = false;
  support_ = -1;
  for (std::size_t i = 0; i < platforms_->size(); ++i) {
    const auto& platform = (*platforms_)[i];
    const engine::Rect& box = platform.box;
    if (platform.soft) {
      if (static_cast<int>(i) == dropping_through_ || dy >= 0) continue;
      bool across =
          feet_.x - kHalfWidth < box.x + box.width - kTouch && feet_.x + kHalfWidth > box.x + kTouch;
      // Only a fall that crosses the top lands: with the top at 2, feet going from 2.005 to 1.99
      // are caught, while feet that began at 1.9 fall on.
      if (!across || previous_y < Top(box) - kTouch || feet_.y >= Top(box)) continue;
    } else if (!Overlaps(box, feet_)) {
      continue;
    }
    if (dy < 0) {
      feet_.y = Top(box);
      on_ground_ = true;
      support_ = static_cast<int>(i);
    } else {
      feet_.y = box.y - kHeight;
    }
    velocity_.y = 0;
  }
}

}  // namespace server::bots
