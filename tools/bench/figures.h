#pragma once
// What one benchmark run measured, in the units its names say. A figure that
// could not be measured is left empty and said so in `notes`.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "fill_profile.h"

namespace bench {

struct Figures {
  std::optional<double> floor_frame_ms, match_frame_ms, match_frame_p99_ms, lobby_frame_ms, match_update_ms,
      floor_start_ms, home_ms, match_rss_mib, installed_mib;
  // The game's own share of a match frame with this many live bullets.
  std::vector<std::pair<int, double>> update_ms_by_bullets;
  // The longest frame while each popup opens, by the popup's name.
  std::vector<std::pair<std::string, double>> popup_open_ms;
  std::optional<double> sent_bytes_per_second;  // one moving player's, message bodies
  // Where the installed bytes go, in MiB, by part.
  std::vector<std::pair<std::string, double>> installed_parts;
  // Resident memory after each phase, and the textures' share of it, in MiB.
  std::vector<std::pair<std::string, double>> rss_mib_by_phase, texture_mib_by_phase;
  // One frame's fill at the end of each phase: where the rasteriser's work goes.
  std::vector<std::pair<std::string, FillProfile>> fill_by_phase;
  std::string renderer;  // the drawing back end that ran
  std::vector<std::string> notes;

  nlohmann::json ToJson() const;
  // A table for a person, with each mark beside its figure.
  std::string ToTable() const;
};

}  // namespace bench
