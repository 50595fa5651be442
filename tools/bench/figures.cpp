/*
 * Renders one filled-in set of benchmark figures in two forms: JSON under fixed keys, and a text
 * table that sets the main figures beside the marks they are judged by. Both forms only read the
 * struct, so they can be produced in either order. An empty figure becomes null in the JSON and a
 * dash in the table. The lists become objects in the JSON, present even when empty, while the
 * table leaves out the section of an empty list. The marks and their verdicts exist only in the
 * table.
 */
#include "figures.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>

namespace bench {
namespace {

// Rounds to three decimals, so 16.66666 is written as 16.667. An empty figure gives null, which
// keeps its key in the output. Plain doubles from the lists convert to an optional that is set.
nlohmann::json Value(const std::optional<double>& figure) {
  return figure ? nlohmann::json(std::round(*figure * 1000) / 1000) : nlohmann::json(nullptr);
}

std::string Shown(const std::optional<double>& figure) {
  return figure ? fmt::format("{:.2f}", *figure) : std::string("-");
}

// A mark that is a multiple of the floor: the figure's ratio to it.
std::string Against(const std::optional<double>& figure, const std::optional<double>& floor, double times) {
  // Without a figure, or with a floor that is empty or not above zero, there is no ratio to judge,
  // so the mark stands alone. This also keeps the division below from a zero divisor.
  if (!figure || !floor || *floor <= 0) return fmt::format("{} x floor", times);
  // A figure of 20 over a floor of 8 is 2.5, which misses a mark of 2.2. The verdict uses the
  // unrounded ratio: 2.204 prints as 2.20 and still misses 2.2.
  const double ratio = *figure / *floor;
  return fmt::format("{} x floor: {:.2f} x, {}", times, ratio, ratio <= times ? "met" : "missed");
}

// The mark here is an absolute limit in the figure's own unit, and meeting it exactly counts as
// met: 200 against 200 passes.
std::string Against(const std::optional<double>& figure, double mark) {
  if (!figure) return fmt::format("{}", mark);
  return fmt::format("{}: {}", mark, *figure <= mark ? "met" : "missed");
}

}  // namespace

nlohmann::json Figures::ToJson() const {
  nlohmann::json out = {
      {"floor_frame_ms", Value(floor_frame_ms)},
      {"match_frame_ms", Value(match_frame_ms)},
      {"match_frame_p99_ms", Value(match_frame_p99_ms)},
      {"lobby_frame_ms", Value(lobby_frame_ms)},
      {"match_update_ms", Value(match_update_ms)},
      {"floor_start_ms", Value(floor_start_ms)},
      {"home_ms", Value(home_ms)},
      {"match_rss_mib", Value(match_rss_mib)},
      {"installed_mib", Value(installed_mib)},
  };
  // Made as an object explicitly, since a default json value is null and an empty list would then
  // not come out as {}.
  nlohmann::json bullets = nlohmann::json::object();
  // JSON keys are text, so the count is converted. A count listed twice keeps its last value here,
  // while the table prints both rows.
  for (const auto& [count, ms] : update_ms_by_bullets) bullets[std::to_string(count)] = Value(ms);
  nlohmann::json popups = nlohmann::json::object();
  for (const auto& [name, ms] : popup_open_ms) popups[name] = Value(ms);
  nlohmann::json parts = nlohmann::json::object();
  for (const auto& [name, mib] : installed_parts) parts[name] = Value(mib);
  out["match_update_ms_by_bullets"] = bullets;
  out["popup_open_longest_frame_ms"] = popups;
  out["moving_player_sent_bytes_per_second"] = Value(sent_bytes_per_second);
  out["installed_mib_by_part"] = parts;
  nlohmann::json rss = nlohmann::json::object(), textures = nlohmann::json::object();
  for (const auto& [phase, mib] : rss_mib_by_phase) rss[phase] = Value(mib);
  for (const auto& [phase, mib] : texture_mib_by_phase) textures[phase] = Value(mib);
  out["rss_mib_by_phase"] = rss;
  out["texture_mib_by_phase"] = textures;
  nlohmann::json fill = nlohmann::json::object();
  for (const auto& [phase, profile] : fill_by_phase) fill[phase] = profile.ToJson();
  out["fill_by_phase"] = fill;
  out["renderer"] = renderer;
  out["notes"] = notes;
  return out;
}

std::string Figures::ToTable() const {
  std::string table = fmt::format("{:<22} {:>10}  {}\n", "figure", "measured", "mark");
  // Uses the same column widths as the header line above, so a change to one has to be made in
  // both.
  auto row = [&table](const char* name, const std::optional<double>& figure, const std::string& mark) {
    table += fmt::format("{:<22} {:>10}  {}\n", name, Shown(figure), mark);
  };
  row("floor_frame_ms", floor_frame_ms, "");
  row("match_frame_ms", match_frame_ms, Against(match_frame_ms, floor_frame_ms, 2.2));
  row("match_frame_p99_ms", match_frame_p99_ms, Against(match_frame_p99_ms, floor_frame_ms, 4));
  row("lobby_frame_ms", lobby_frame_ms, Against(lobby_frame_ms, floor_frame_ms, 2.2));
  row("match_update_ms", match_update_ms, Against(match_update_ms, floor_frame_ms, 0.25));
  row("floor_start_ms", floor_start_ms, "");
  // The start-up time is judged against the start of an empty window, not against the floor's
  // frame time.
  row("home_ms", home_ms, Against(home_ms, floor_start_ms, 3));
  row("match_rss_mib", match_rss_mib, Against(match_rss_mib, 200));
  row("installed_mib", installed_mib, Against(installed_mib, 20));
  if (!update_ms_by_bullets.empty()) {
    table += "\nmatch_update_ms with live bullets\n";
    for (const auto& [count, ms] : update_ms_by_bullets)
      table += fmt::format("  {:>6} {:>10.3f}\n", count, ms);
  }
  if (!popup_open_ms.empty()) {
    table += "\nlongest frame while a popup opens (ms)\n";
    for (const auto& [name, ms] : popup_open_ms) table += fmt::format("  {:<18} {:>8.2f}\n", name, ms);
  }
  table +=
      fmt::format("\none moving player sends {} bytes/s (message bodies)\n", Shown(sent_bytes_per_second));
  if (!installed_parts.empty()) {
    table += "\ninstalled MiB by part\n";
    for (const auto& [name, mib] : installed_parts) table += fmt::format("  {:<18} {:>8.2f}\n", name, mib);
  }
  if (!rss_mib_by_phase.empty()) {
    table += "\nresident MiB after each phase (textures)\n";
    // The two lists are paired by position and the phase name comes from the resident list alone,
    // so both must be filled in the same order. A phase without a texture entry shows 0.0.
    for (std::size_t i = 0; i < rss_mib_by_phase.size(); ++i)
      table +=
          fmt::format("  {:<18} {:>8.1f} ({:.1f})\n", rss_mib_by_phase[i].first, rss_mib_by_phase[i].second,
                      i < texture_mib_by_phase.size() ? texture_mib_by_phase[i].second : 0.0);
  }
  if (!fill_by_phase.empty()) {
    table += "\none frame's fill at the end of each phase (kpixels: blended + opaque)\n";
    for (const auto& [phase, profile] : fill_by_phase) {
      // The profile keeps draw calls per texture, so the phase's total is summed here.
      int calls = 0;
      for (const auto& part : profile.parts) calls += part.draw_calls;
      table += fmt::format("  {:<8} {} draw calls, overdraw {:.2f}\n", phase, calls, profile.Overdraw());
      for (const auto& part : profile.parts)
        table +=
            fmt::format("    {:<34} {:>4} calls {:>5} quads {:>7.1f} + {:>7.1f}\n", part.texture,
                        part.draw_calls, part.quads, part.blended_pixels / 1000, part.opaque_pixels / 1000);
    }
  }
  if (!renderer.empty()) table += fmt::format("\ndrawn with: {}\n", renderer);
  for (const std::string& note : notes) table += "note: " + note + "\n";
  return table;
}

}  // namespace bench
