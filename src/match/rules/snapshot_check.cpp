/*
 * Tests a snapshot's five vectors in turn, then its two codes, and returns at the first fault, so
 * a later one goes unmentioned until the earlier is gone.
 */
#include "match/rules/snapshot_check.h"

#include <cmath>

#include <fmt/format.h>

namespace match {
namespace {

bool IsFinite(const TarvicHive::Model::Vector& vector) {
  return std::isfinite(vector.X) && std::isfinite(vector.Y) && std::isfinite(vector.Z);
}

}  // namespace

std::string SnapshotFault(const Ravok::Controller::CharactersRequest& snapshot) {
  // Holds a reference, not a copy; the snapshot outlives the loop that reads it.
  struct Named {
    const char* name;
    const TarvicHive::Model::Vector& vector;
  };
  for (const Named& field : {Named{"Position", snapshot.Position}, Named{"Velocity", snapshot.Velocity},
                             Named{"Direction", snapshot.Direction}, Named{"FirePoint", snapshot.FirePoint},
                             Named{"DirectSkill", snapshot.DirectSkill}})
    if (!IsFinite(field.vector))
      return fmt::format("{} {} is not a finite vector", field.name, field.vector.ToString());
  // The last code itself passes: with a limit of 10, 10 is accepted and 11 is reported.
  if (snapshot.State > kLastStateCode) return fmt::format("unknown state {}", snapshot.State);
  if (snapshot.Action > kLastActionCode) return fmt::format("unknown action {}", snapshot.Action);
  return {};
}

}  // namespace match
