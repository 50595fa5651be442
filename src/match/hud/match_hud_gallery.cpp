/*
 * Drives a real UIMainGame with hand-made pushes, so the HUD goes through its normal public calls.
 * Start wires the two result buttons, gives chat a sink and calls Fill, which sets up the clock
 * and cards first and then sends health, captures, kills and damage. Results builds an
 * end-of-match push from the same player table and hands it to the HUD's end sequence.
 */
#include "match/hud/match_hud_gallery.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/config/user_info.h"
#include "match/hud/ui_main_game.h"
#include "protocol/gam/gam_messages.h"

namespace Ravok::Controller {
namespace {

using GameProtocol::GAM::PlayerGameInfo;
using GameProtocol::GAM::Reward;

// Passed to the HUD as the local team, so actors 1 and 2 count as allies and 3 and 4 as foes.
constexpr std::uint8_t kOwnTeam = 1;
constexpr std::int32_t kMost = 9'999'999;
// Ten seconds of the normal clock, then its red blinking end.
constexpr std::int64_t kClockSeconds = 40;

// One row feeds both the match cards and the result rows, so the two screens show the same people.
struct Player {
  std::int32_t actor;
  const char* name;
  std::uint8_t hero, skin, team;
  std::int16_t hp;
};
// The widest and the longest names a player can pick, a name that looks
// like markup, and a short one.
const std::vector<Player> kPlayers = {{1, "WWWWWWWWWWWWWWWW", 0, 1, kOwnTeam, 3200},
                                      {2, "Nguyễn Thị Thảo Vy", 10, 0, kOwnTeam, 2400},
                                      {3, "<sprite=1>Bramble", 11, 1, 2, 2800},
                                      {4, "Pip", 7, 0, 2, 2000}};

std::vector<PlayerGameInfo> Players() {
  std::vector<PlayerGameInfo> players;
  for (const Player& player : kPlayers) {
    PlayerGameInfo info;
    info.ActorNbr = player.actor;
    info.Nickname = player.name;
    info.CharacterType = player.hero;
    info.Skin = player.skin;
    info.TeamId = player.team;
    info.HP = player.hp;
    players.push_back(info);
  }
  return players;
}

// The type is the number KillNotyAnimation::Describe reads: 0 for a shot, 1 for a push, 2 for a
// fall.
GameProtocol::GAM::GAM27_Push Kill(std::int32_t killer, std::int32_t victim, std::uint8_t type) {
  GameProtocol::GAM::GAM27_Push push;
  push.KillerID = killer;
  push.BeKilledID = victim;
  push.Type = type;
  return push;
}

}  // namespace

void MatchHudGallery::Bind(engine::Binder& binder) { binder.Bind("MatchHud", hud_); }

void MatchHudGallery::Start() {
  // A name missing from the scene, or a node without a button, is passed over silently.
  auto on = [this](std::string_view name, std::function<void()> call) {
    if (engine::Node* node = GetNode().FindDescendant(name))
      if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(call));
  };
  // EndSequence plays the victory title for a status other than 0, while the rows built in Results
  // compare with 2. The value 2 satisfies both.
  on("btnVictory", [this] { Results(2); });
  on("btnDefeat", [this] { Results(0); });
  // With a sink in place UIMainGame::Send drops the line quietly instead of logging that there is
  // no match.
  hud_->send_chat = [](const std::string&) {};
  Fill();
}

void MatchHudGallery::Fill() {
  UIMainGame& hud = *hud_;
  // Has to come first: it makes the cards, the ally list and the kill feed's names that the calls
  // below look up by actor number.
  hud.CountDownTimeMatch(1, kOwnTeam, kClockSeconds, Players());
  // The size must match the entries of left and not exceed kPlayers, since the loop indexes both.
  std::vector<GameProtocol::GAM::PlayerUpdate> health(4);
  // In player order: full health, 600 of 2400, a value below zero, and 1500 of 2000.
  const std::int16_t left[] = {3200, 600, -400, 1500};
  for (std::size_t i = 0; i < health.size(); ++i) {
    health[i].CharacterID = kPlayers[i].actor;
    health[i].RemainHp = left[i];
  }
  hud.UpdateHealth(health);
  // One push serves both captures, so State stays 3 for the second. An ally with 99 flags goes
  // first, then a foe with 7; the banner text left standing is the foe's.
  GameProtocol::GAM::GAM26_Push capture;
  capture.ActorNr = 2;
  capture.CharacterType = 10;
  capture.Nickname = kPlayers[1].name;
  capture.TotalFlag = 99;
  capture.State = 3;
  hud.UpdateCaptureFlag(capture);
  capture.ActorNr = 3;
  capture.CharacterType = 11;
  capture.Nickname = kPlayers[2].name;
  capture.TotalFlag = 7;
  hud.UpdateCaptureFlag(capture);
  // These wait in the feed's queue and appear one after another. The third is a fall without a
  // killer, and the fourth names actor 99, who is not in the table, so its killer side is empty.
  // Passing false keeps the kill counts off the cards.
  hud.ShowKillNoty(Kill(1, 3, 0), false);
  hud.ShowKillNoty(Kill(4, 2, 1), false);
  hud.ShowKillNoty(Kill(0, 4, 2), false);
  hud.ShowKillNoty(Kill(99, 1, 0), false);
  hud.ShowDamage(-4, 0, true, 15);
  hud.ShowDamage(-1, 1, true, -12.5F);
  hud.ShowDamage(3, 0, false, -kMost);
}

void MatchHudGallery::Results(std::uint8_t status) {
  GameProtocol::GAM::GAM8_Push push;
  push.MatchStatus = status;
  push.TimeRemain = 5999;
  push.Lvl = 99;
  push.ExpCur = 7'500;
  push.ExpStep = 10'000;
  push.ExpInc = kMost;
  push.ExpRankCurStar = 3;
  push.ExpRankStep = 0;
  push.ExpRankInc = kMost;
  push.CurExpertPoint = 12'000;
  push.ExpertPointStep = 10'000;
  push.ExpertPointInc = kMost;
  push.Rank = 13;
  push.MoneyReward = kMost;
  push.NewStar = 0.6F;
  push.RankPointInc = kMost;
  std::vector<Reward> rows;
  const std::int64_t own = framework::ClientConfig::UserInfo::USER_ID();
  for (std::size_t i = 0; i < kPlayers.size(); ++i) {
    Reward row;
    row.CharacterId = kPlayers[i].hero;
    // Row 0 carries the local user's id and so is the player's own row; the rest get own + 101,
    // 102 and 103, which keeps the ids distinct.
    row.UserId = i == 0 ? own : own + 100 + static_cast<std::int64_t>(i);
    row.Nickname = kPlayers[i].name;
    // Each column has one very large value on a different row: flags 0, 99, 2, 3; kills 999, 3, 6,
    // 9; deaths 0, 1, 2, 999.
    row.NumFlag = i == 1 ? 99 : static_cast<std::int32_t>(i);
    row.TotalKill = i == 0 ? 999 : static_cast<std::int32_t>(3 * i);
    row.TotalDie = i == 3 ? 999 : static_cast<std::int32_t>(i);
    row.IsMVP = i == 2;
    // True when team and result agree. With status 2 the own team wins; with status 0 both sides
    // of the comparison are false for players 3 and 4, so they win.
    row.IsWin = (kPlayers[i].team == kOwnTeam) == (status == 2);
    row.Avatar = std::to_string(i + 1);
    row.MVP_Cosmetic = kPlayers[i].skin;
    rows.push_back(row);
  }
  push.StatisticPlayers = rows;
  // Takes the buttons off the stage, so they do not stay over the results or start a second end
  // sequence.
  if (engine::Node* buttons = GetNode().FindDescendant("galleryButtons")) buttons->SetActive(false);
  hud_->ShowEndGameAchivement(push);
}

}  // namespace Ravok::Controller
