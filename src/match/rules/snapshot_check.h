#pragma once
// Whether a peer's snapshot may reach its replica. A snapshot arrives from
// another client through the server untouched, so its numbers and codes are
// outside input: a NaN or an infinity would poison the replica's position
// (and the camera or physics that read it), and a code the match does not
// know would select no state or action. Both are dropped with a reason for
// the log; the match goes on.
#include <string>

#include "protocol/match/match_records.h"

namespace match {

// The highest state code (STUN_DVA) and action code (PET_SKILL) a hero has.
inline constexpr int kLastStateCode = 10;
inline constexpr int kLastActionCode = 10;

// Empty when the snapshot is usable, else what is wrong with it.
std::string SnapshotFault(const Ravok::Controller::CharactersRequest& snapshot);

}  // namespace match
