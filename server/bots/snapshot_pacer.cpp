/*
 * Holds one pending snapshot, overwritten by newer ones, until more than kGapMilliseconds have
 * passed since the last; an Action goes out at once.
 */
#include "server/bots/snapshot_pacer.h"

namespace server::bots {

void SnapshotPacer::Reset() {
  pending_.reset();
  last_moved_at_.reset();
  owes_closing_ = false;
  sent_since_reset_ = 0;
}

void SnapshotPacer::Step(std::int64_t now_ms, const Ravok::Controller::CharactersRequest& snapshot,
                         bool aiming, std::vector<Ravok::Controller::CharactersRequest>& sent) {
  engine::Vec2 position{snapshot.Position.X, snapshot.Position.Y};
  bool input = snapshot.Action != 0 || snapshot.State != 0 || aiming;
  // Measured from the last position that counted, so slow drift adds up to a move.
  if (!input && (!last_moved_at_ || (position - *last_moved_at_).Length() > kMoveThreshold)) {
    last_moved_at_ = position;
    input = true;
  }
  if (input) {
    pending_ = snapshot;
    owes_closing_ = true;
  } else if (owes_closing_) {
    // Once input ends, one more snapshot follows, so the resting state is sent too.
    pending_ = snapshot;
    owes_closing_ = false;
  }
  bool due = !last_sent_ms_ || now_ms - *last_sent_ms_ > kGapMilliseconds || snapshot.Action != 0;
  if (due && pending_) {
    sent.push_back(*pending_);
    pending_.reset();
    last_sent_ms_ = now_ms;
    ++sent_since_reset_;
  }
}

}  // namespace server::bots
