// Many matches in a row in one game: after each, back in the lobby, what the
// game holds (nodes, components, routines, listeners, match worlds, memory)
// is read with the driver's `counts`, and none of it may grow from one match
// to the next. QC_MATCH_SERIES gives the number of matches: the test
// `match_series` plays 3 (a few minutes: it runs in the optimised build
// only); QC_MATCH_SERIES=50 plays the long series by hand. Without it the
// test is skipped, so the sharded runs of this binary leave it out.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

int Matches() {
  const char* wanted = std::getenv("QC_MATCH_SERIES");
  return wanted ? std::max(3, std::atoi(wanted)) : 0;
}

TEST(MatchSeries, NothingGrowsFromMatchToMatch) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "whole matches in a row run in the optimised build";
#endif
  if (Matches() == 0) GTEST_SKIP() << "QC_MATCH_SERIES=N plays N matches in a row";
  testing_support::ScratchFolder folder;
  DriverProcess game(
      {"--local-server", "--server-match-seconds", "20", "--size", "1280x720", "--scene", "Lobby",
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
    std::printf("after match %d: %s\n", match, counts.dump().c_str());
  }
  EXPECT_EQ(game.Finish(), 0) << testing_support::ScratchFolder::Read(game.Log());

  // The first match warms what is loaded once (atlases, sounds, pools); from
  // the second on, every book stands still.
  const Json& settled = after[1];
  for (std::size_t match = 2; match < after.size(); ++match)
    for (const char* book : kBooks)
      EXPECT_LE(after[match][book].get<long>(), settled[book].get<long>())
          << book << " grew after match " << match + 1 << ": " << after[match].dump();
  EXPECT_EQ(after.back()["worlds"].get<long>(), 0) << "a match world outlives its match";
  EXPECT_EQ(after.back()["entities"].get<long>(), 0);
  // Memory settles too: less than 1 MiB a match past the second, on average.
  const long grown = after.back()["rss_kib"].get<long>() - settled["rss_kib"].get<long>();
  EXPECT_LT(grown, 1024L * static_cast<long>(after.size() - 1))
      << "resident memory grew by " << grown << " KiB";
}

}  // namespace
