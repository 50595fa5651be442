#pragma once
// When a player's snapshots go out, the way the client paces its own: one
// is built every physics step while there is input (a state, an action,
// aiming, or a move of more than 0.05), and one more after input ends; the
// newest waits until 25 ms have passed since the last one sent, unless it
// carries an action, which goes out at once. A resting player sends nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/math.h"
#include "protocol/match/match_records.h"

namespace server::bots {

class SnapshotPacer {
 public:
  static constexpr std::int64_t kGapMilliseconds = 25;
  static constexpr float kMoveThreshold = 0.05f;

  // Starts afresh, as after a set-up: the next step sends.
  void Reset();
  // One physics step at `now_ms` of a steady clock; the snapshot as it
  // would be built now. Appends to `sent` what goes out in this step.
  void Step(std::int64_t now_ms, const Ravok::Controller::CharactersRequest& snapshot, bool aiming,
            std::vector<Ravok::Controller::CharactersRequest>& sent);
  // Snapshots sent since the last Reset.
  int SentSinceReset() const { return sent_since_reset_; }

 private:
  std::optional<Ravok::Controller::CharactersRequest> pending_;
  std::optional<std::int64_t> last_sent_ms_;
  std::optional<engine::Vec2> last_moved_at_;
  bool owes_closing_ = false;
  int sent_since_reset_ = 0;
};

}  // namespace server::bots
