// Many matches in a row in one game: after each, back in the lobby, what the
// game holds (nodes, components, routines, listeners, match worlds, memory)
// is read with the driver's `counts`, and none of it may grow from one match
// to the next. The server's matches are short (a quick fill, a short
// preparation, a 10 s limit) and the frames small, so a match costs seconds.
// QC_MATCH_SERIES gives the number of matches: the test `match_series` plays
// 5 in the optimised build; QC_MATCH_SERIES=50 plays the long series by hand.
// Without it the test is skipped, so the sharded runs of this binary leave it
// out.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"
#include "lobby/driver_process.h"

namespace {

using lobby_testing::DriverProcess;
using Json = nlohmann::json;

// The books that must come back to the same figure after every match.
constexpr const char* kBooks[] = {"nodes",     "scene_nodes",      "components", "enabled", "routines",
                                  "listeners", "network_handlers", "requests",   "worlds"};

// Deep enough for `counts` to name every node by its own path.
constexpr int kEveryLevel = 40;

// What `now` books above `before`, by scene and path.
Json Added(const Json& before, const Json& now) {
  Json added = Json::object();
  for (const auto& [scene, paths] : now.items())
    for (const auto& [path, nodes] : paths.items()) {
      const long was = before.contains(scene) ? before[scene].value(path, 0L) : 0L;
      if (nodes.get<long>() > was) added[scene + ":" + path] = nodes.get<long>() - was;
    }
  return added;
}

int Matches() {
  const char* wanted = std::getenv("QC_MATCH_SERIES");
  return wanted ? std::max(2, std::atoi(wanted)) : 0;
}

TEST(MatchSeries, NothingGrowsFromMatchToMatch) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "whole matches in a row run in the optimised build";
#endif
  if (Matches() == 0) GTEST_SKIP() << "QC_MATCH_SERIES=N plays N matches in a row";
  testing_support::ScratchFolder folder;
  DriverProcess game({"--local-server", "--server-match-seconds", "10", "--server-fill-seconds", "1",
                      "--server-prepare-seconds", "3", "--size", "640x360", "--scene", "Lobby",
                      "--new-account", "--nickname", "Alder", "--profile", (folder / "profile").string()},
                     std::filesystem::path(QC_SHOTS) / "match_series");
  ASSERT_TRUE(game.Running());
  auto run = [&](const std::string& command) {
    const std::string answer = game.Run(command);
    EXPECT_NE(answer.find("\"ok\":true"), std::string::npos)
        << command << "\n  answered " << answer << "\n  log:\n"
        << testing_support::ScratchFolder::Read(game.Log());
    return answer.find("\"ok\":true") != std::string::npos;
  };
  ASSERT_TRUE(run("until \"PLAY\" 30"));
  run("wait 1");
  run("tap-if-shown #ButtonOkFull");

  std::vector<Json> after;  // the counts after each match
  Json first_tops;          // every node by path after the first match
  std::optional<Json> grown_tops;
  for (int match = 1; match <= Matches(); ++match) {
    SCOPED_TRACE(fmt::format("match {}", match));
    for (const char* command :
         {"tap #_btnNormalMode", "until \"CHOOSE A MODE\" 10", "tap #slot_0",
          "until-gone #PopupMatchingPlayer 10", "until-server game 30", "until-scene GamePlay 20",
          "until \"Next\" 80", "wait 2", "tap \"Lobby\"", "until-scene Lobby 20", "until \"PLAY\" 20",
          "wait 3", "tap-if-shown #ButtonOkFull"})
      ASSERT_TRUE(run(command));
    const Json counts = Json::parse(game.Run("counts"));
    ASSERT_TRUE(counts.value("ok", false)) << counts.dump();
    after.push_back(counts);
    if (match == 1 || (!grown_tops && counts["nodes"].get<long>() > after.front()["nodes"].get<long>())) {
      const Json deep = Json::parse(game.Run(fmt::format("counts {}", kEveryLevel)));
      if (match == 1)
        first_tops = deep["tops"];
      else
        grown_tops = Added(first_tops, deep["tops"]);
    }
    after.back().erase("tops");
    std::printf("after match %d: %s\n", match, after.back().dump().c_str());
  }
  EXPECT_EQ(game.Finish(), 0) << testing_support::ScratchFolder::Read(game.Log());

  // The first match warms what is made once (the empty canvas that the
  // lobby's own shell leaves in its scene when the first shell serves);
  // from then on every book stands still. The first deep reading that grew
  // names the nodes that were added.
  const Json& settled = after.front();
  for (std::size_t match = 1; match < after.size(); ++match)
    for (const char* book : kBooks)
      EXPECT_LE(after[match][book].get<long>(), settled[book].get<long>())
          << book << " grew after match " << match + 1 << ": " << after[match].dump();
  if (grown_tops) ADD_FAILURE() << "nodes added since the first match, by path: " << grown_tops->dump();
  EXPECT_EQ(after.back()["worlds"].get<long>(), 0) << "a match world outlives its match";
  EXPECT_EQ(after.back()["entities"].get<long>(), 0);
  // Memory: what a match brings in (pictures, its heroes' rigs, templates
  // and sounds) goes with its scene, the sounds with the lobby after it,
  // and the server lets go of a room once its players have left, so nothing
  // piles up with the heroes and skins met. The first two matches warm what
  // is made once (the computer players' paths over the map, glyphs). After
  // that the heap differs from one match to the next, by the sounds of the
  // last match's heroes, which the lobby keeps for the next match, and by a
  // few hundred KiB more with no trend; only what stays behind raises its
  // floor. So, the sounds aside: the lowest figure of the later half of the
  // series keeps to the lowest of the second and third matches, and no
  // figure, the sounds included, strays far above it.
  auto heap = [&](std::size_t match) { return after[match]["heap_kib"].get<long>(); };
  auto rest = [&](std::size_t match) { return heap(match) - after[match]["sounds_kib"].get<long>(); };
  const std::size_t third = std::min<std::size_t>(2, after.size() - 1);
  const long warmed = std::min(rest(1), rest(third));
  long lowest = rest(after.size() - 1);
  for (std::size_t match = after.size() - after.size() / 2; match < after.size(); ++match)
    lowest = std::min(lowest, rest(match));
  EXPECT_LT(lowest - warmed, 256L) << "the heap's floor rose by " << lowest - warmed << " KiB over "
                                   << after.size() << " matches";
  const long warmed_whole = std::min(heap(1), heap(third));
  for (std::size_t match = 1; match < after.size(); ++match)
    EXPECT_LT(heap(match) - warmed_whole, 1024L)
        << "the heap grew by " << heap(match) - warmed_whole << " KiB by match " << match + 1;
  const long rss_grown = after.back()["rss_kib"].get<long>() - settled["rss_kib"].get<long>();
  EXPECT_LT(rss_grown, 4096L) << "resident memory grew by " << rss_grown << " KiB after the first match";
}

}  // namespace
