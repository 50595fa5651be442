// The pre-match room on the built layout, with answers and pushes scripted:
// the countdown and its one automatic Ready, Ready made pressable again, the
// players in team colours, the room chat drawn as typed, and the hero
// choice with its marks, name picture, gem page and stats.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "lobby/room/in_room_panel_view.h"
#include "lobby/room/item_hero.h"
#include "lobby/room/item_player.h"
#include "network/client/push_manager.h"
#include "popup_fixture.h"
#include "protocol/ivt/ivt_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/shp/shp_messages.h"

namespace {

using namespace GameProtocol;
using User = framework::ClientConfig::UserInfo;
// The constructor stores this id as the profile's USER_ID, and the room answer gives the same id
// to a player of team 2, so team 2 is the player's own side in these tests.
constexpr std::int64_t kMe = 7;

// Each test drives the panel by hand: Activate opens it, Answer replies to a request it has sent,
// Push delivers a server message, and Frames or Seconds lets its routines run before the screen is
// read.
class InRoomPanel : public lobby_testing::PopupFixture {
 protected:
  // The scripted link and the profile values are set before the layout is instantiated, so the
  // panel finds them from its first moment. PushManager is one shared instance, so it is cleared
  // here and again in the destructor, to keep one test's registrations out of the next.
  InRoomPanel() {
    framework::NetworkLink::SetCurrent(&network);
    Network::PushManager::Instance().Clear();
    User::SetUSER_ID(kMe);
    User::SetCURRENT_CHARACTER(2);
    User::SetCURRENT_SKIN(1);
    engine::Preferences::Player().SetInt("MapID", 2);
    root = &engine::LayoutLoader::Global().Instantiate("ui/in_room_panel.xml", Screen());
    view = root->GetComponent<lobby::InRoomPanelView>();
  }
  ~InRoomPanel() override { Network::PushManager::Instance().Clear(); }

  // The parameter stays std::int32_t because std::any keeps the exact type: an any_cast to another
  // integer type would not match it.
  void Activate(std::int32_t seconds) {
    view->OnActivated(std::vector<std::any>{seconds});
    Frames(1);
  }
  // A missing node throws with its name, so a renamed node in the layout fails the test with a
  // readable message. T has to be a component of the named node itself, not of a child.
  template <class T = engine::Node>
  T& Named(std::string_view name) {
    engine::Node* node = root->FindDescendant(name);
    if (!node) throw std::runtime_error("no node " + std::string(name));
    if constexpr (std::is_same_v<T, engine::Node>) {
      return *node;
    } else {
      return *node->GetComponent<T>();
    }
  }
  std::string Text(std::string_view name) { return Named<engine::Label>(name).ShownText(); }
  // Of returns pointers, so the reference returned here does not point into the local list. When a
  // code has been sent several times, the newest request is the one returned.
  const lobby_testing::Scripted::Sent& Last(const std::string& code) {
    auto sent = network.Of(code);
    if (sent.empty()) throw std::runtime_error("nothing sent as " + code);
    return *sent.back();
  }
  // The request must already have gone out, otherwise Last throws. The extra frame lets the panel
  // take in the answer before the test reads the screen.
  void Answer(const std::string& code, const Protocol::ResponseBase& answer) {
    network.Answer(Last(code), answer);
    Frames(1);
  }
  // The message travels as its op code and dictionary through PushManager, so the panel's own
  // registration for that code is exercised too. HandlePush yields a routine, which has to be
  // started on the scheduler.
  void Push(const Protocol::PushBase& push) {
    engine::RoutineScheduler::Current().Start(
        Network::PushManager::Instance().HandlePush(push.OpCode, push.ToDictionary()));
    Frames(1);
  }
  std::vector<lobby::ItemPlayer*> Rows() { return runtime().FindAll<lobby::ItemPlayer>(); }
  // Shown lines carry the template's name, so the name alone is not enough: the check for being
  // active leaves out hidden nodes with that name.
  std::vector<engine::Label*> ChatLines() {
    std::vector<engine::Label*> lines;
    for (auto* label : runtime().FindAll<engine::Label>())
      if (label->GetNode().Name() == "itemChatTemplate" && label->GetNode().ActiveInHierarchy())
        lines.push_back(label);
    return lines;
  }

  lobby_testing::Scripted network;
  engine::Node* root = nullptr;
  lobby::InRoomPanelView* view = nullptr;
};

TEST_F(InRoomPanel, CountsDownReadiesOnceAtOneAndKeepsShowingOne) {
  Activate(10);
  EXPECT_EQ(Text("txtTimeLeft"), "10");
  EXPECT_EQ(Named<engine::Image>("_imgMap").SpriteName(), "ui/room/map_2");
  // 10 - 8 leaves 2, where no Ready has been sent yet; the next second reaches 1 and sends it.
  Seconds(8);
  EXPECT_EQ(Text("txtTimeLeft"), "2");
  EXPECT_TRUE(network.Of("MAH1").empty());
  Seconds(1);
  EXPECT_EQ(Text("txtTimeLeft"), "1");
  ASSERT_EQ(network.Of("MAH1").size(), 1u);
  // Nothing chosen and no gem page: the profile's hero and skin, page 0.
  SHP::SHP2_UpdateCharacterRequest sent(Last("SHP2").table);
  EXPECT_EQ(sent.CharacterId, 2);
  EXPECT_EQ(sent.CostumeId, 1);
  EXPECT_EQ(sent.GroupGems, 0);
  // Three more seconds would take a plain count to -2, but the text stays at 1 and no second Ready
  // goes out.
  Seconds(3);
  EXPECT_EQ(Text("txtTimeLeft"), "1");
  EXPECT_EQ(network.Of("MAH1").size(), 1u);

  // Activated again: one countdown from the new time; none at all for 0.
  Activate(3);
  // Counting from 3, the text reaches 1 after two seconds, and the half second keeps the check
  // clear of that edge. The network keeps every request of the test, so 2 means one new Ready.
  Seconds(2.5);
  EXPECT_EQ(network.Of("MAH1").size(), 2u);
  Activate(0);
  Seconds(3);
  EXPECT_EQ(network.Of("MAH1").size(), 2u);
}

TEST_F(InRoomPanel, ReadyCanBePressedAgainAfterARefusalAndInTheNextRoom) {
  Activate(30);
  auto& ready = Named<engine::Button>("btnReady");
  ready.Click();
  EXPECT_FALSE(ready.Interactable());
  MAH::MAH1_Ready_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = std::string("The room is not full yet.");
  Answer("MAH1", refused);
  EXPECT_TRUE(ready.Interactable());
  ready.Click();
  MAH::MAH1_Ready_Response accepted;
  accepted.Ready = true;
  // This answers the second press, since Last picks the newest MAH1. Only the refusal frees the
  // button; after an acceptance it stays disabled until the next activation.
  Answer("MAH1", accepted);
  EXPECT_FALSE(ready.Interactable());
  Activate(30);
  EXPECT_TRUE(ready.Interactable());
}

TEST_F(InRoomPanel, ShowsTheOtherTeamFirstAndTheRoomChatAsTyped) {
  Activate(30);
  SBI::SBI5_Response room;
  auto player = [](std::int64_t id, const char* name, std::int32_t team) {
    SBI::Player one;
    one.UserId = id;
    one.Nickname = std::string(name);
    one.TeamId = team;
    one.CharacterId = 4;
    one.CosmeticId = 1;
    return one;
  };
  // Ids 8 and 9 are the other team and come first, then 7 and -11. Each team keeps the order of
  // the answer: sorting by id would put -11 before 7.
  room.Players = std::vector<SBI::Player>{player(kMe, "@ROOM_READY", 2), player(8, "Ann", 1),
                                          player(-11, "Bot", 2), player(9, "Bob", 1)};
  Answer("SBI5", room);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::int64_t> order{8, 9, kMe, -11};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->userId, order[i]);
    EXPECT_TRUE(rows[i]->GetNode().ActiveInHierarchy());
    EXPECT_EQ(rows[i]->txtNickname->GetColor(),
              i < 2 ? engine::Color::Hex(0xFF5A4F) : engine::Color::Hex(0xFFC53D));
    EXPECT_EQ(rows[i]->imgHero->SpriteName(), "ui/thumbnails/dva/racer");
  }
  EXPECT_EQ(rows[2]->txtNickname->ShownText(), "@ROOM_READY") << "a nickname is never a term";

  // User 9 is in row 1. The push also carries a new hero and skin, so that row's picture changes
  // along with its ready mark, while row 0 stays as it was.
  MAH::MAH1_Ready_Push readied;
  readied.UserId = 9;
  readied.Ready = true;
  readied.CharacterId = 11;
  readied.SkinId = 0;
  Push(readied);
  EXPECT_TRUE(rows[1]->iconReady->GetNode().ActiveSelf());
  EXPECT_EQ(rows[1]->imgHero->SpriteName(), "ui/thumbnails/panda/classic");
  EXPECT_FALSE(rows[0]->iconReady->GetNode().ActiveSelf());

  MSG::MSG0_Push world;
  world.Type = 0;
  world.Nickname = std::string("Ann");
  world.Message = std::string("in the world chat");
  Push(world);
  EXPECT_TRUE(ChatLines().empty());
  MSG::MSG0_Push line = world;
  // Type 2 is drawn in the room, while the same message with type 0 was not.
  line.Type = 2;
  line.Nickname = std::string("<b>Ann</b>");
  line.Message = std::string("<color=#FF0000>hi</color>");
  line.IsMemberVip = true;
  Push(line);
  auto lines = ChatLines();
  ASSERT_EQ(lines.size(), 1u);
  // The players' markup is escaped inside the line's own.
  EXPECT_EQ(lines[0]->ShownText(),
            "<color=#FFC53D><lt>b>Ann<lt>/b></color>: <lt>color=#FF0000>hi<lt>/color>");
  EXPECT_TRUE(lines[0]->GetNode().Child(0).ActiveSelf());

  // Sixty lines keep about fifty; a reused line takes the mark of its push.
  line.IsMemberVip = false;
  // With the earlier line, 61 have arrived. The first one had the VIP mark, so a reused line that
  // kept its old state would show up in the loop below.
  for (int i = 0; i < 60; ++i) Push(line);
  lines = ChatLines();
  EXPECT_LE(lines.size(), lobby::InRoomPanelView::kChatLines);
  EXPECT_GE(lines.size(), lobby::InRoomPanelView::kChatLines - 1);
  for (auto* each : lines) EXPECT_FALSE(each->GetNode().Child(0).ActiveSelf());
}

TEST_F(InRoomPanel, ChoosesTheProfilesHeroAndShowsItsSkillsGemPageAndStats) {
  Activate(30);
  IVT::GetGemsSlotResponse pages;
  auto page = [](std::uint8_t id, const char* name, bool active, std::int16_t level) {
    IVT::GemsSlot slot;
    slot.SlotId = id;
    slot.SlotName = std::string(name);
    slot.Active = active;
    slot.GemsLevel = level;
    return slot;
  };
  // Page 2 is inactive and left out, so a dropdown index is not a slot id: index 0 is slot 1 and
  // index 1 is slot 3.
  pages.GemsSlots = std::vector<IVT::GemsSlot>{page(1, "First", true, 3), page(2, "Shop", false, 9),
                                               page(3, "Third", true, 5)};
  Answer("IVT1", pages);
  auto& gems = Named<engine::Dropdown>("dropdownGemsSlot");
  EXPECT_EQ(gems.Options(), (std::vector<std::string>{"First", "Third"}));
  EXPECT_EQ(Text("txtGemValue"), "3");

  auto hero = [](std::int16_t id, const char* name, std::uint8_t owned, std::int32_t card,
                 std::int16_t skin) {
    SHP::Character one;
    one.CharacterId = id;
    one.CharacterName = std::string(name);
    one.Active = owned;
    one.InvId = card;
    one.SkinId = skin;
    return one;
  };
  SHP::SHP0_GetCharactersResponse heroes;
  // Hero 2 matches the profile. Hero 5 is neither owned nor has a card, so it is locked; hero 7 is
  // not owned either, but its InvId of 9 unlocks it.
  heroes.Characters = std::vector<SHP::Character>{hero(0, "Zido", 1, 0, 0), hero(2, "Graves", 1, 0, 1),
                                                  hero(5, "Caitlyn", 0, 0, 0), hero(7, "Zuzez", 0, 9, 0),
                                                  hero(3, "Nobody", 1, 0, 0)};
  Answer("SHP0", heroes);
  auto& chosen = *Named("hero_2").GetComponent<lobby::ItemHero>();
  EXPECT_TRUE(chosen.selected->ActiveSelf());
  EXPECT_FALSE(Named("hero_0").GetComponent<lobby::ItemHero>()->selected->ActiveSelf());
  auto& locked = *Named("hero_5").GetComponent<lobby::ItemHero>();
  EXPECT_FALSE(locked.btn->Interactable());
  EXPECT_TRUE(locked.overlay->ActiveSelf());
  EXPECT_EQ(locked.imgFrame->SpriteName(), "ui/room/hero_frame_inactive");
  EXPECT_TRUE(Named("hero_7").GetComponent<lobby::ItemHero>()->btn->Interactable()) << "a hero card opens it";
  EXPECT_EQ(view->ChosenHero(), 2);
  EXPECT_EQ(view->ChosenSkin(), 1);
  EXPECT_EQ(Named<engine::Image>("imgHeroName").SpriteName(), "ui/room/names/graves");

  // The detail names the third page: it becomes the choice, and its bonus is added.
  EXPECT_EQ(SHP::SHP3_CharacterDetailRequest(Last("SHP3").table).CharacterId, 2);
  SHP::SHP3_CharacterDetailResponse detail;
  detail.Attack = 50;
  detail.Defence = 20;
  detail.HP = 300;
  detail.Speed = 6;
  detail.Push = 150;
  detail.PushUp = 25;
  // This is a slot id, so 3 selects option index 1, and the bonus is then requested for slot 3.
  detail.SlotSelected = 3;
  Answer("SHP3", detail);
  EXPECT_EQ(gems.Value(), 1);
  EXPECT_EQ(IVT::GetGemsSlotDetailRequest(Last("IVT2").table).SlotId, 3);
  IVT::GetGemsSlotDetailResponse bonus;
  // Attack becomes 50 + 5.5 = 55.5, HP 300 + 40 = 340 and speed 6 + 0.5 = 6.5. Whole results are
  // shown without decimals.
  bonus.Damage = 5.5f;
  bonus.Hp = 40;
  bonus.Speed = 0.5f;
  Answer("IVT2", bonus);
  EXPECT_EQ(Text("attackText"), "55.5");
  EXPECT_EQ(Text("hpText"), "340");
  EXPECT_EQ(Text("speedText"), "6.5");
  EXPECT_EQ(Text("pushPowerText"), "150");
  EXPECT_EQ(Text("pushResistanceText"), "25");

  // Another page changes the level shown, not the stats.
  gems.SetValue(0);
  EXPECT_EQ(Text("txtGemValue"), "3");
  EXPECT_EQ(Text("attackText"), "55.5");

  // A hero without a name picture shows none; a failed bonus falls back to the hero's own stats.
  Named("hero_3").GetComponent<lobby::ItemHero>()->btn->Click();
  Frames(1);
  EXPECT_TRUE(Named("hero_3").GetComponent<lobby::ItemHero>()->selected->ActiveSelf());
  EXPECT_FALSE(chosen.selected->ActiveSelf());
  EXPECT_FALSE(Named<engine::Image>("imgHeroName").HasSprite());
  // No listed page has id 0, so the dropdown stays at index 0, as set above.
  detail.SlotSelected = 0;
  Answer("SHP3", detail);
  IVT::GetGemsSlotDetailResponse failed;
  failed.ErrorCode = -1;
  Answer("IVT2", failed);
  EXPECT_EQ(Text("attackText"), "50");
  EXPECT_EQ(Text("speedText"), "6");

  // Ready sends the choice with the chosen page.
  Named<engine::Button>("btnReady").Click();
  SHP::SHP2_UpdateCharacterRequest sent(Last("SHP2").table);
  EXPECT_EQ(sent.CharacterId, 3);
  // The request carries the slot id, not the index: option 0 is slot 1. The first test, with no
  // pages loaded, sent 0 instead.
  EXPECT_EQ(sent.GroupGems, 1);
}

}  // namespace
