/*
 * Turns one line of a match result into amounts, books them on the player's account and tells the
 * client the same figures. RewardOf is plain arithmetic; GrantReward reads the account, works out
 * the new totals, writes them and then fills the push. That order matters: the push's player lines
 * read the accounts again and so see the rank just written.
 */
#include "server/match/match_rewards.h"

#include <algorithm>

#include "server/account_columns.h"
#include "server/database.h"

namespace server::match {
namespace {

constexpr std::int64_t kExpPerLevel = 100, kPointsPerRank = 100, kExpertiseStep = 500;
constexpr std::int64_t kTopRank = 15, kTopLevel = 255;
constexpr std::uint8_t kDefeat = 0, kVictory = 2;  // Standing::outcome, and the end push's MatchStatus

}  // namespace

// The outcome picks the base, and kills, flags and the MVP title add to it: a victory with 4
// kills, 2 flags and the title gives 100 + 40 + 40 + 30 = 210 coins and 60 + 20 + 20 = 100
// experience.
MatchReward RewardOf(const Standing& standing, bool ranked) {
  MatchReward reward;
  static constexpr std::int32_t kCoins[] = {40, 60, 100}, kExperience[] = {30, 40, 60},
                                kRank[] = {-10, 0, 20};
  std::size_t outcome = std::min<std::size_t>(standing.outcome, 2);
  reward.coins = kCoins[outcome] + 10 * standing.kills + 20 * standing.flags + (standing.mvp ? 30 : 0);
  reward.experience = kExperience[outcome] + 5 * standing.kills + 10 * standing.flags;
  reward.rank_points = ranked ? kRank[outcome] : 0;
  reward.expertise = 10 + 2 * standing.kills + 5 * standing.flags;
  return reward;
}

GameProtocol::GAM::GAM8_Push GrantReward(Database& database, const Standing& mine,
                                         const MatchOutcome& outcome) {
  // Both columns must exist before the statements below name them.
  EnsureAccountColumn(database, "rank_points", "INTEGER NOT NULL DEFAULT 0");
  EnsureAccountColumn(database, "expertise", "INTEGER NOT NULL DEFAULT 0");
  const MatchReward reward = RewardOf(mine, outcome.ranked);
  const std::int64_t account = mine.entrant.account;

  Database::Statement before(database,
                             "SELECT level, exp, rank, rank_points, expertise FROM accounts WHERE id = ?1");
  // These values stand when the account has no row; the update then changes nothing, but the push
  // is still built from them.
  std::int64_t old_level = 1, exp = 0, old_rank = 0, points = 0, expertise = 0;
  if (before.Bind(1, account).Step()) {
    old_level = std::clamp<std::int64_t>(before.Integer(0), 1, kTopLevel);
    exp = std::max<std::int64_t>(0, before.Integer(1));
    old_rank = std::clamp<std::int64_t>(before.Integer(2), 0, kTopRank);
    points = std::max<std::int64_t>(0, before.Integer(3));
    expertise = std::max<std::int64_t>(0, before.Integer(4));
  }
  exp += reward.experience;
  // The old level is the lower bound, so a level never drops: 250 experience gives 250 / 100 + 1 =
  // 3, but an account already at 5 stays at 5.
  std::int64_t level = std::clamp<std::int64_t>(exp / kExpPerLevel + 1, old_level, kTopLevel);
  std::int64_t points_before = points;
  // Points stop at 0, so the change sent may be smaller than the reward: 4 points and a defeat's
  // -10 leave 0, sent as -4.
  points = std::max<std::int64_t>(0, points + reward.rank_points);
  // Unlike the level, the rank can fall: 205 - 10 = 195 points is rank 1.
  std::int64_t rank = std::min(kTopRank, points / kPointsPerRank);
  expertise += reward.expertise;
  // Coins are added inside the statement; the other columns are overwritten with totals from the
  // row read above, so nothing may change them in between.
  Database::Statement write(
      database,
      "UPDATE accounts SET coin = coin + ?2, exp = ?3, level = ?4, rank_points = ?5, rank = ?6, "
      "expertise = ?7 WHERE id = ?1");
  write.Bind(1, account).Bind(2, reward.coins).Bind(3, exp).Bind(4, level).Bind(5, points).Bind(6, rank);
  write.Bind(7, expertise).Step();

  GameProtocol::GAM::GAM8_Push push;
  push.Mode = 0;
  // The end push knows a victory (2) and a defeat (0) only, and the client
  // plays the victory title for anything but 0: a draw is no victory.
  push.MatchStatus = mine.outcome == kVictory ? kVictory : kDefeat;
  push.TimeRemain = outcome.seconds_left;
  std::vector<GameProtocol::GAM::Reward> rows;
  for (const Standing& line : outcome.standings) {
    GameProtocol::GAM::Reward row;
    row.CharacterId = line.entrant.hero;
    bool human = line.entrant.account > 0;
    row.UserId = human ? line.entrant.account : 0;
    row.Nickname = line.entrant.nickname;
    row.Top = line.top;
    row.NumFlag = line.flags;
    row.TotalKill = line.kills;
    row.TotalDie = line.deaths;
    row.IsMVP = line.mvp;
    row.Avatar = std::string("0");
    row.Rank = 0;
    if (human) {
      // The player's own line shows the new rank; another human's shows whatever that account
      // holds at this moment.
      Database::Statement who(database, "SELECT avatar, rank FROM accounts WHERE id = ?1");
      if (who.Bind(1, line.entrant.account).Step()) {
        row.Avatar = who.Text(0);
        row.Rank = static_cast<std::uint8_t>(std::clamp<std::int64_t>(who.Integer(1), 0, kTopRank));
      }
    }
    row.IsWin = line.outcome == kVictory;
    row.MVP_Cosmetic = line.entrant.skin;
    rows.push_back(std::move(row));
  }
  push.StatisticPlayers = std::move(rows);
  push.ExpInc = reward.experience;
  push.OldLvl = static_cast<std::uint8_t>(old_level);
  push.Lvl = static_cast<std::uint8_t>(level);
  push.PrvLvl = static_cast<std::uint8_t>(level);
  push.NxtLvl = static_cast<std::uint8_t>(std::min(kTopLevel, level + 1));
  // The clamp matters when the level was held up (250 experience at level 5 gives -150, sent as 0)
  // and at the top level, where the bar stays full.
  push.ExpCur =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(exp - (level - 1) * kExpPerLevel, 0, kExpPerLevel));
  push.ExpStep = static_cast<std::int32_t>(kExpPerLevel);
  push.ExpRankInc = static_cast<std::int32_t>(points - points_before);
  push.OldRank = static_cast<std::uint8_t>(old_rank);
  push.Rank = static_cast<std::uint8_t>(rank);
  // At the top rank the bar is shown full; below it, 195 points show as 95 of 100.
  std::int64_t within_rank = rank == kTopRank ? kPointsPerRank : points % kPointsPerRank;
  push.ExpRankCurStar = static_cast<float>(within_rank);
  push.ExpRankStep = static_cast<float>(kPointsPerRank);
  push.OldStar = 0;
  push.Star = 0;
  push.PrvStarStr = std::string();
  push.NxtStarStr = std::string();
  push.ExpertPointInc = reward.expertise;
  push.Expert = static_cast<std::int32_t>(expertise / kExpertiseStep);
  push.CurExpertPoint = static_cast<std::int32_t>(expertise % kExpertiseStep);
  push.ExpertPointStep = static_cast<std::int32_t>(kExpertiseStep);
  push.MoneyReward = reward.coins;
  push.RankPointInc = static_cast<std::int32_t>(points - points_before);
  push.NewStar = static_cast<float>(within_rank) / static_cast<float>(kPointsPerRank);
  return push;
}

}  // namespace server::match
