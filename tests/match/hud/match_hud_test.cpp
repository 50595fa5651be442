// The match HUD and its result screen on their real layouts: cards, allies
// and the clock from the first player list only, the flag banner, kill
// notices and their order, and the results with their rows, best player,
// own hero and add-friend buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/register_skeletons.h"
#include "engine/render/camera.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "framework/data/register_data_components.h"
#include "framework/sound/register_sound_components.h"
#include "framework/ui/shell_fixture.h"
#include "match/hud/achivement_player_item.h"
#include "match/hud/end_game_achievement_view.h"
#include "match/hud/info_flag_player.h"
#include "match/hud/kill_noty_animation.h"
#include "match/hud/show_damage_controller.h"
#include "match/hud/ui_main_game.h"
#include "match/online/register_match.h"

namespace {

using namespace Ravok::Controller;
using GameProtocol::GAM::GAM26_Push;
using GameProtocol::GAM::GAM27_Push;
using GameProtocol::GAM::GAM8_Push;
using GameProtocol::GAM::PlayerGameInfo;
using GameProtocol::GAM::PlayerUpdate;
using GameProtocol::GAM::Reward;

// Start puts the local player in team 1, which makes players 2 and 5 allies and player 7 an
// opponent in the tests that use it.
constexpr std::uint8_t kOwnTeam = 1, kOtherTeam = 2;

// HP becomes the card's maximum, so with the default 1000 a remaining 250 fills a quarter of the
// bar.
PlayerGameInfo Player(std::int32_t actor, const char* name, std::uint8_t team, std::int16_t hp = 1000) {
  PlayerGameInfo player;
  player.ActorNbr = actor;
  player.Nickname = name;
  player.TeamId = team;
  player.HP = hp;
  return player;
}

// The type is the kind of death: 0 is a kill, 1 a push and 2 a fall. Tests pass other numbers to
// see what an unknown kind does.
GAM27_Push Kill(std::int32_t killer, std::int32_t victim, std::uint8_t type, std::uint8_t kills = 0) {
  GAM27_Push push;
  push.KillerID = killer;
  push.BeKilledID = victim;
  push.Type = type;
  push.NumKill = kills;
  return push;
}

// Builds the real HUD layout in a shell. A test usually calls Start for the player list, hands the
// HUD the messages a match would push, lets frames or seconds pass, and reads the labels and nodes
// that a player would see.
class MatchHud : public testing_support::ShellFixture {
 protected:
  MatchHud() {
    // The constructor runs for every test, but the registries are shared by the whole process, so
    // the registration is done only the first time. The flag also covers the fixture derived from
    // this one.
    static bool registered = false;
    if (!registered) {
      auto& registry = engine::ComponentRegistry::Global();
      RegisterMatchComponents(registry);
      RegisterDataComponents(registry);
      RegisterSoundComponents(registry);
      engine::RegisterAnimationRuntime(engine::LayoutLoader::Global(), registry);
      registered = true;
    }
    OpenShell();  // the game data and the sounds
    hud = engine::LayoutLoader::Global().Instantiate("ui/match/hud.xml", Screen()).GetComponent<UIMainGame>();
    hud->send_chat = [this](const std::string& text) { sent.push_back(text); };
    Frames(1);
  }
  // Player 2 is the local one and the clock starts at 95 s. The list's order, 2, 7, 5, is the
  // order in which the cards are made and the one that ties fall back to. Thảo has an HP of 0 so
  // that a card with a zero maximum is always there.
  void Start() {
    hud->CountDownTimeMatch(
        2, kOwnTeam, 95,
        {Player(2, "Pip", kOwnTeam), Player(7, "Bramble", kOtherTeam), Player(5, "Thảo", kOwnTeam, 0)});
  }
  std::string Shown(const char* name) {
    return hud->GetNode().FindDescendant(name)->GetComponent<engine::Label>()->Text();
  }

  UIMainGame* hud = nullptr;
  std::vector<std::string> sent;
};

// The second list differs in team, time and player, so if any part of it were taken up, one of the
// checks after it would fail.
TEST_F(MatchHud, TheFirstPlayerListAloneSetsCardsAlliesAndClock) {
  EXPECT_EQ(hud->TimeLeft(), UIMainGame::kIdleClock);
  hud->UpdateHealth({PlayerUpdate{.CharacterID = 2, .RemainHp = 10}});  // no card yet: ignored
  Start();
  EXPECT_EQ(hud->CardOrder(), (std::vector<std::int32_t>{2, 7, 5}));
  EXPECT_TRUE(hud->IsAlly(2));
  EXPECT_TRUE(hud->IsAlly(5));
  EXPECT_FALSE(hud->IsAlly(7));
  hud->CountDownTimeMatch(2, kOtherTeam, 10, {Player(9, "Late", kOtherTeam)});
  EXPECT_EQ(hud->Card(9), nullptr);
  EXPECT_FALSE(hud->IsAlly(7));
  EXPECT_EQ(hud->TimeLeft(), 95);

  Frames(2);
  // Two frames take the clock just under 95 s, and as the seconds are cut it already reads 01:34.
  EXPECT_EQ(hud->ClockText(), "01:34");
  EXPECT_FALSE(hud->ClockRed());
  Seconds(65);  // about 30 s left: red, then blank for the second half of each second
  EXPECT_TRUE(hud->ClockRed());
  std::vector<std::string> faces;
  // One look could fall on either half of the blink, so the faces of many frames are gathered, and
  // both a blank and a lit 00:29 must be among them.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    faces.push_back(hud->ClockText());
  }
  EXPECT_NE(std::find(faces.begin(), faces.end(), ""), faces.end());
  EXPECT_NE(std::find(faces.begin(), faces.end(), "00:29"), faces.end());
}

// The push says that no time is left, yet the HUD clock goes on from its own value: 95 less 2 and
// 3 s is 90.
TEST_F(MatchHud, TheEndLeavesTheClockToItsOwnCount) {
  Start();
  Seconds(2);
  GAM8_Push end;
  end.MatchStatus = 0;
  end.TimeRemain = 0;
  hud->ShowEndGameAchivement(end);
  Seconds(3);
  EXPECT_NEAR(hud->TimeLeft(), 90, 0.1) << "the time left is the result screen's to show";
  EXPECT_NE(hud->ClockText(), "00:00");
}

// 250 of 1000 is a quarter, a health below zero empties the bar, and a maximum of 0 gives an empty
// bar instead of a division by zero. Player 99 has no card and is passed over without harm to the
// others.
TEST_F(MatchHud, HealthBarsClampOverkillAndZeroMaximum) {
  Start();
  hud->UpdateHealth(
      {PlayerUpdate{.CharacterID = 2, .RemainHp = 250}, PlayerUpdate{.CharacterID = 7, .RemainHp = -80},
       PlayerUpdate{.CharacterID = 5, .RemainHp = 40}, PlayerUpdate{.CharacterID = 99, .RemainHp = 1}});
  EXPECT_FLOAT_EQ(hud->Card(2)->HealthFill(), 0.25F);
  EXPECT_FLOAT_EQ(hud->Card(7)->HealthFill(), 0);
  EXPECT_FLOAT_EQ(hud->Card(5)->HealthFill(), 0);  // its maximum was 0
}

// The state decides what the banner does: 1 shows it while a flag is being taken, 2 takes it down
// at once, 3 announces the capture and 4 shows the server's own text.
TEST_F(MatchHud, CapturesNameThePlayerInTheSidesColourAndResortTheCards) {
  Start();
  GAM26_Push capture;
  capture.ActorNr = 5;
  capture.Nickname = "<b>Thảo";
  capture.TotalFlag = 2;
  capture.State = 3;
  hud->UpdateCaptureFlag(capture);
  EXPECT_TRUE(hud->BannerShown());
  // The name's own angle bracket is turned into <lt>, so a nickname cannot bring markup into the
  // banner. Player 5 is an ally and gets the green, player 7 below gets the red of the other side.
  EXPECT_EQ(hud->BannerText(), "<color=#00F10F><lt>b>Thảo</color> captured flag successfully (2)");
  // Two flags put player 5 first; 2 and 7 are tied at zero and keep the order in which their cards
  // were made.
  EXPECT_EQ(hud->CardOrder(), (std::vector<std::int32_t>{5, 2, 7}));
  EXPECT_EQ(hud->Card(5)->FlagText(), "2");

  Seconds(3.5);
  EXPECT_FALSE(hud->BannerShown()) << "a capture's banner goes after three seconds";

  capture.ActorNr = 7;
  capture.Nickname = "Bramble";
  capture.State = 1;
  hud->UpdateCaptureFlag(capture);
  EXPECT_EQ(hud->BannerText(), "Flag is being taken <color=#F10300>Bramble</color>");
  // Eight seconds is longer than the three a finished capture stays up, so a banner that is still
  // there has no lowering of its own and waits for state 2.
  Seconds(8);
  EXPECT_TRUE(hud->BannerShown()) << "up for as long as the capture lasts";
  capture.State = 2;
  hud->UpdateCaptureFlag(capture);
  EXPECT_FALSE(hud->BannerShown());
}

TEST_F(MatchHud, TheBannerFollowsShowForANewFlagAndTheServersNotice) {
  Start();
  GAM26_Push broken;
  broken.State = 2;
  hud->UpdateCaptureFlag(broken);  // while down: used up, it must not take a later banner down
  hud->ShowWarningFlagAppear();
  EXPECT_EQ(hud->BannerText(), "Flag Appears");
  // The banner must go between 4.8 and 5.2 s, which brackets its five seconds.
  Seconds(4.8);
  EXPECT_TRUE(hud->BannerShown());
  Seconds(0.4);
  EXPECT_FALSE(hud->BannerShown());

  GAM26_Push notice;
  notice.State = 4;
  // Here the Nickname field carries the server's notice, so its markup is kept, unlike that of a
  // player's name.
  notice.Nickname = "<b>Last flag!</b>";
  hud->UpdateCaptureFlag(notice);
  EXPECT_EQ(hud->BannerText(), "<b>Last flag!</b>") << "the server's markup stays";
  Seconds(4.8);
  EXPECT_TRUE(hud->BannerShown());
  Seconds(0.4);
  EXPECT_FALSE(hud->BannerShown());

  // Each asks for its own lowering: a notice two seconds into "Flag
  // Appears" does not put off the lowering that "Flag Appears" asked for.
  hud->ShowWarningFlagAppear();
  Seconds(2);
  hud->UpdateCaptureFlag(notice);
  // This is 4.8 s after "Flag Appears" and 2.8 s after the notice. The banner goes by 5.2 s, when
  // the notice itself has been up for only 3.2 s.
  Seconds(2.8);
  EXPECT_TRUE(hud->BannerShown());
  Seconds(0.4);
  EXPECT_FALSE(hud->BannerShown());
}

// The second argument says whether this is the death match. Without it three kills leave the card
// at 0 and the order as it was; with it the card takes the 4 and moves to the front.
TEST_F(MatchHud, OnlyTheDeathMatchCountsKillsOnTheCards) {
  Start();
  hud->ShowKillNoty(Kill(7, 2, 0, 3), false);
  EXPECT_EQ(hud->Card(7)->FlagText(), "0");
  EXPECT_EQ(hud->CardOrder(), (std::vector<std::int32_t>{2, 7, 5}));
  hud->ShowKillNoty(Kill(7, 2, 0, 4), true);
  EXPECT_EQ(hud->Card(7)->FlagText(), "4");
  EXPECT_EQ(hud->CardOrder(), (std::vector<std::int32_t>{7, 2, 5}));
}

// Four notices arrive at once: a kill, an unknown kind, a fall and a push by a killer who is not
// in the list. Each is chosen so that something left over from the one before it would show.
TEST_F(MatchHud, KillNoticesShowOneAtATimeInArrivalOrder) {
  Start();
  hud->ShowKillNoty(Kill(2, 7, 0), false);
  hud->ShowKillNoty(Kill(7, 5, 9), false);
  hud->ShowKillNoty(Kill(7, 5, 2), false);
  hud->ShowKillNoty(Kill(42, 2, 1), false);
  Seconds(0.15);  // the feed's idle clip asks for the next notice
  KillNotyAnimation& feed = hud->KillFeed();
  EXPECT_TRUE(feed.Showing());
  EXPECT_EQ(feed.Waiting(), 3U);
  EXPECT_EQ(Shown("txtKiller"), "Pip");
  EXPECT_EQ(Shown("txtBeKiller"), "Bramble");
  // Each wait is one notice's showing time and a little more, so exactly one step through the
  // queue is made.
  Seconds(KillNotyAnimation::kShowSeconds + 0.1);
  // A kind of death the feed does not know keeps its icon and killer.
  EXPECT_EQ(Shown("txtKiller"), "Pip");
  EXPECT_TRUE(hud->GetNode().FindDescendant("avatarKiller")->ActiveSelf());
  EXPECT_EQ(Shown("txtBeKiller"), "Thảo");
  Seconds(KillNotyAnimation::kShowSeconds + 0.1);
  EXPECT_EQ(Shown("txtKiller"), "");  // a fall names nobody
  EXPECT_FALSE(hud->GetNode().FindDescendant("avatarKiller")->ActiveSelf());
  EXPECT_EQ(Shown("txtBeKiller"), "Thảo");
  Seconds(KillNotyAnimation::kShowSeconds + 0.1);
  EXPECT_EQ(Shown("txtKiller"), "");  // an unknown killer: not the last notice's
  EXPECT_EQ(Shown("txtBeKiller"), "Pip");
  EXPECT_EQ(feed.Waiting(), 0U);
}

TEST_F(MatchHud, DamageNumbersStandOverTheirHeroWholeOnScreenAndComeBackAfterTwoSeconds) {
  runtime().ActiveScene()->Root().AddChild("Camera").AddComponent<engine::Camera>();
  engine::Node& numbers = *hud->GetNode().FindDescendant("damageNumbers");
  auto shown = [&] { return numbers.GetComponentsInChildren<engine::Label>(); };
  // The anchored position is counted from the middle of the area, so its foot lies at minus half
  // its height.
  const float half_height = numbers.LocalRect().height / 2;
  hud->ShowDamage(0, 2, true, -12.5F);
  ASSERT_EQ(shown().size(), 1U);
  EXPECT_EQ(shown()[0]->Text(), "-12.5");
  const float above = shown()[0]->GetNode().Parent()->AnchoredPosition().y;
  EXPECT_GT(above, 0) << "over the middle of the screen, where the hero is";
  hud->ShowDamage(0, -12, false, -30);  // a hero that fell off the map
  engine::Node& fallen = *shown()[1]->GetNode().Parent();
  // The lower edge of the number's box is its centre less half its height, and that edge must not
  // lie below the foot.
  EXPECT_GE(fallen.AnchoredPosition().y - fallen.LocalRect().height / 2, -half_height)
      << "not cut at the foot";
  // Two numbers are already up, so asking for a full set more goes past the limit by two, and
  // those must be dropped without taking the place of one on show.
  for (int i = 0; i < ShowDamageController::kCopies; ++i) hud->ShowDamage(0, 0, false, -1);
  EXPECT_EQ(static_cast<int>(shown().size()), ShowDamageController::kCopies)
      << "a burst past the copies is dropped";
  Seconds(ShowDamageController::kShowSeconds + 0.1);
  EXPECT_TRUE(shown().empty());
  // A new number after the burst shows that the copies are free again once their time is over.
  hud->ShowDamage(0, 0, true, 15);
  EXPECT_EQ(shown().at(0)->Text(), "+15");
}

// Describe works out a notice's face from the message and the player list alone, so no layout is
// needed here. An unknown player gives an empty name and avatar instead of a failed lookup.
TEST(KillNotice, UnknownPlayersAndFallsShowNoName) {
  const std::map<std::int32_t, KillNotyAnimation::KillInfo> players = {{1, {"Pip", "ui/avatars/zido"}},
                                                                       {2, {"Bramble", "ui/avatars/panda"}}};
  using Icon = KillNotyAnimation::Face::Icon;
  auto shot = KillNotyAnimation::Describe(Kill(1, 2, 0), players);
  EXPECT_EQ(shot.icon, Icon::Kill);
  EXPECT_EQ(shot.killer, "Pip");
  EXPECT_EQ(shot.victim_avatar, "ui/avatars/panda");
  auto pushed = KillNotyAnimation::Describe(Kill(9, 2, 1), players);
  EXPECT_EQ(pushed.icon, Icon::Push);
  EXPECT_EQ(pushed.killer, "");
  EXPECT_EQ(pushed.killer_avatar, "");
  // Player 1 is in the list, but a fall leaves the killer out whoever the message names; the
  // victim is empty because 8 is not listed.
  auto fell = KillNotyAnimation::Describe(Kill(1, 8, 2), players);
  EXPECT_EQ(fell.icon, Icon::Fall);
  EXPECT_EQ(fell.killer, "");
  EXPECT_EQ(fell.victim, "");
  auto unknown_kind = KillNotyAnimation::Describe(Kill(1, 8, 7), players);
  EXPECT_EQ(unknown_kind.icon, Icon::Unchanged);
  EXPECT_TRUE(unknown_kind.killer_unchanged);
  EXPECT_EQ(unknown_kind.victim, "");
  EXPECT_EQ(unknown_kind.victim_avatar, "");
  EXPECT_FALSE(shot.killer_unchanged);
}

TEST_F(MatchHud, QuickChatSendsSpritesAndPhrases) {
  engine::Node& sprites = *hud->GetNode().FindDescendant("sprites");
  // The sprite's number is its place among the children, counted from 0, so the order in the
  // layout decides what is sent.
  sprites.Children().at(4)->GetComponent<engine::Button>()->Click();
  engine::Node& phrase = *hud->GetNode().FindDescendant("phrase3");
  // Labelled with the very phrase it sends, which the others see in its bubble.
  EXPECT_EQ(phrase.GetComponentInChildren<engine::Label>(true)->Text(), "Low Enemy Blood");
  phrase.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(sent, (std::vector<std::string>{"<sprite=4>", "Low Enemy Blood"}));
}

// These tests go straight to the end push without calling Start, so the result screen has to build
// itself from the push's own rows.
class Results : public MatchHud {
 protected:
  static Reward Row(std::int32_t hero, std::int64_t user, const char* name, std::uint8_t skin, bool mvp) {
    Reward row;
    row.CharacterId = hero;
    row.UserId = user;
    row.Nickname = name;
    row.MVP_Cosmetic = skin;
    row.IsMVP = mvp;
    return row;
  }
  // Pushes the end of the match and waits until the title has had its time, because the result
  // screen comes only after it. Anything a test sets on the screen beforehand must still hold
  // then.
  EndGameAchievementView& End(std::vector<Reward> rows, std::uint8_t status = 2) {
    GAM8_Push push;
    push.MatchStatus = status;
    push.TimeRemain = 125;
    push.Rank = 20;
    push.ExpCur = 30;
    push.ExpStep = 0;
    push.StatisticPlayers = std::move(rows);
    hud->ShowEndGameAchivement(push);
    Seconds(UIMainGame::kTitleSeconds + 0.1);
    return hud->EndScreen();
  }
  std::vector<AchivementPlayerItem*> Rows() {
    std::vector<AchivementPlayerItem*> rows;
    for (auto* row : hud->EndScreen().GetNode().GetComponentsInChildren<AchivementPlayerItem>())
      rows.push_back(row);
    return rows;
  }
  // The other users' ids are made by adding to this one, so they can never be taken for the local
  // user.
  std::int64_t own = framework::ClientConfig::UserInfo::USER_ID();
};

TEST_F(Results, RowsInPushOrderWithTheBestPlayersHero) {
  EndGameAchievementView& end = End({Row(1, own + 1, "Pip", 0, false), Row(3, own + 2, "Fennel", 0, false),
                                     Row(5, own + 3, "Bramble", 1, true), Row(9, own, "Thảo", 0, false)});
  EXPECT_TRUE(end.GetNode().ActiveSelf());
  EXPECT_EQ(Shown("txtTimeMatch"), "02:05");
  EXPECT_EQ(Shown("txtMVPName"), "Bramble");
  // The push carries rank 20, which is past the last rank that has a name, so the label stays
  // empty.
  EXPECT_EQ(Shown("txtRankName"), "");
  std::vector<std::string> names;
  for (auto* row : Rows())
    names.push_back(row->GetNode().FindDescendant("txtPlayerName")->GetComponent<engine::Label>()->Text());
  EXPECT_EQ(names, (std::vector<std::string>{"Pip", "Fennel", "Bramble", "Thảo"}));
  ASSERT_NE(end.ChosenDisplay(), nullptr);
  // The row marked as best is the third, so the hero comes from the mark and not from the row's
  // place; its skin number 1 counts from 0.
  EXPECT_EQ(end.ChosenDisplay()->Name(), "caitlyn_meadow");  // hero 5, its second skin
  EXPECT_EQ(end.ChosenDisplay()->Parent(), end.GetNode().FindDescendant("charParent"));

  // The next page changes from the best player's hero to the local user's, hero 9 with skin 0, and
  // hangs it under a different node.
  end.OnClickNext();
  ASSERT_NE(end.ChosenDisplay(), nullptr);
  EXPECT_EQ(end.ChosenDisplay()->Name(), "lucian_classic");
  EXPECT_EQ(end.ChosenDisplay()->Parent(), end.GetNode().FindDescendant("parentChar"));
}

TEST_F(Results, AnOwnHeroWithoutADisplayShowsNone) {
  // The one row is both the best player's and the local user's, so both pages look for the same
  // display that does not exist, and neither may show another in its place.
  EndGameAchievementView& end = End({Row(2, own, "Thảo", 5, true)});  // no hero has a sixth skin
  EXPECT_EQ(end.ChosenDisplay(), nullptr);
  end.OnClickNext();
  EXPECT_EQ(end.ChosenDisplay(), nullptr);
}

TEST_F(Results, AddFriendSendsOncePerRowAndNeverForOneselfOrAComputer) {
  std::vector<std::int64_t> asked;
  // The callback is set before End fills in the rows, and has to reach the buttons made
  // afterwards.
  hud->EndScreen().request_add_friend = [&](std::int64_t user) { asked.push_back(user); };
  // A computer seat comes with user id 0.
  End({Row(0, own, "Thảo", 0, false), Row(1, own + 5, "Pip", 0, false), Row(8, 0, "Pebble", 0, false)});
  std::vector<AchivementPlayerItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_FALSE(rows[0]->CanAddFriend());
  EXPECT_FALSE(rows[2]->CanAddFriend());
  ASSERT_TRUE(rows[1]->CanAddFriend());
  auto* button = rows[1]->GetNode().FindDescendant("btnAddFriend")->GetComponent<engine::Button>();
  button->Click();
  // The first click uses the row's request up, so this second one must add nothing to the list.
  button->Click();
  EXPECT_EQ(asked, (std::vector<std::int64_t>{own + 5}));
  EXPECT_FALSE(rows[1]->CanAddFriend());
}

}  // namespace
