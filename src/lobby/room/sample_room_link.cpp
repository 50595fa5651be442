/*
 * Answers requests locally: the request's code selects a branch that fills a typed response, the
 * response becomes a wire table, and a routine passes that table to the listener one frame later.
 * A code without a branch gets an empty success, so each request is answered. Nothing is kept
 * between calls, so the same request gets the same answer each time.
 */
#include "lobby/room/sample_room_link.h"

#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/core/data_listener.h"
#include "protocol/ivt/ivt_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/shp/shp_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;

constexpr const char* kHeroNames[] = {"Zido",  "Ezreal", "Graves",  "Jinx",   "Dva", "Caitlyn",
                                      "Genji", "Zuzez",  "Junkrat", "Lucian", "Mei", "Panda"};

// As from the network: at the next frame, after the screen's start.
engine::Routine AnswerNextFrame(std::shared_ptr<framework::DataListener> listener, std::uint8_t code,
                                wire::Table answer) {
  // The listener and the table are taken by value, so the coroutine frame owns them across this
  // wait; references would dangle once SendOperation had returned.
  co_await engine::NextFrame();
  co_await listener->Invoke(code, std::move(answer));
}

}  // namespace

void SampleRoomLink::SendOperation(Protocol::RequestBase& request,
                                   std::shared_ptr<framework::DataListener> listener) {
  // The listener is dereferenced at once, so a caller must pass one.
  request.SenderId = listener->SenderId();
  const std::string& code = request.CodeRun;
  // Stays empty when no branch matches, which is what selects the fallback at the end.
  std::optional<wire::Table> answer;
  if (code == "SBI5") {
    SBI::SBI5_Response room;
    std::vector<SBI::Player> players;
    const char* names[] = {"WWWWWWWWWWWWWWWW", "Nguyễn Thị Thảo", "MMMMMMMMMMMMMMMM", "Trần Phương Anh"};
    for (int seat = 0; seat < 4; ++seat) {
      SBI::Player player;
      // Seats 0 to 2 get ids 2, 3 and 4 and seat 3 gets kPlayer (1), so the ids are distinct and
      // the local player sits last.
      player.UserId = seat == 3 ? kPlayer : seat + 2;
      player.Nickname = std::string(names[seat]);
      // Seats 0 and 1 form team 1, seats 2 and 3 team 2; the local player therefore has one
      // teammate and two opponents.
      player.TeamId = seat < 2 ? 1 : 2;
      // Seats 0, 2 and 3 get characters 2, 8 and 11, and seat 1 gets -1. The 11 of the local
      // player's seat equals the current character that RoomGalleryView::OpenSample stores, so
      // change the two together.
      player.CharacterId = static_cast<std::int16_t>(seat == 1 ? -1 : seat * 3 + 2);
      player.CosmeticId = static_cast<std::int16_t>(seat % 2);
      players.push_back(std::move(player));
    }
    room.Players = std::move(players);
    room.MaxPlayer = 4;
    answer = room.ToDictionary();
  } else if (code == "SHP0") {
    SHP::SHP0_GetCharactersResponse heroes;
    std::vector<SHP::Character> list;
    // The bound equals the number of entries in kHeroNames, which is indexed by id; raising it
    // without adding names would read past the array.
    for (std::int16_t id = 0; id < 12; ++id) {
      SHP::Character hero;
      hero.CharacterId = id;
      hero.CharacterName = std::string(kHeroNames[id]);
      // The remainder is 4 for ids 4 and 9, so those two get 0 and the other ten get 1. Id 9 is
      // also the one with an InvId, which makes it inactive and on a card at once.
      hero.Active = id % 5 == 4 ? 0 : 1;  // a few not owned
      hero.InvId = id == 9 ? 7 : 0;       // one of them on a card
      hero.SkinId = static_cast<std::int16_t>(id % 2);
      list.push_back(std::move(hero));
    }
    heroes.Characters = std::move(list);
    answer = heroes.ToDictionary();
  } else if (code == "IVT1") {
    IVT::GetGemsSlotResponse pages;
    std::vector<IVT::GemsSlot> slots;
    for (std::uint8_t id = 1; id <= 3; ++id) {
      IVT::GemsSlot slot;
      slot.SlotId = id;
      slot.SlotName = std::string(Text("Unbreakable guardian page", "Trang phòng thủ kiên cố nhất"));
      slot.Active = true;
      // Gives 33, 66 and 99 for slots 1, 2 and 3, so the widest value still has two digits.
      slot.GemsLevel = static_cast<std::int16_t>(id * 33);
      slots.push_back(std::move(slot));
    }
    pages.GemsSlots = std::move(slots);
    answer = pages.ToDictionary();
  } else if (code == "SHP3") {
    SHP::SHP3_CharacterDetailResponse detail;
    detail.HP = 99999;
    detail.Attack = 99999;
    detail.Defence = 99999;
    detail.Speed = 99999;
    detail.Push = 99999;
    detail.PushUp = 99999;
    // The same number as the last SlotId in the IVT1 answer, so the selection names a page that
    // exists there.
    detail.SlotSelected = 3;
    std::vector<SHP::Skill> skills(3);
    for (auto& skill : skills)
      skill.Guid =
          std::string(Text("Throws the hook and pulls back the first hero it catches, then locks them in "
                           "place for two whole seconds.",
                           "Quăng móc kéo về anh hùng đầu tiên bị móc trúng, rồi giữ chặt tại chỗ trong "
                           "suốt hai giây liền."));
    detail.Skills = std::move(skills);
    answer = detail.ToDictionary();
  } else if (code == "IVT2") {
    IVT::GetGemsSlotDetailResponse bonus;
    bonus.Hp = 0.5f;
    bonus.Damage = 0.5f;
    bonus.Defense = 0.5f;
    bonus.Speed = 0.5f;
    answer = bonus.ToDictionary();
  } else if (code == "MSG1") {
    MSG::MSG1_Response history;
    history.Type = 2;
    std::vector<MSG::ChatDetail> lines;
    for (int i = 0; i < 3; ++i) {
      MSG::ChatDetail line;
      line.Nickname = std::string(i % 2 ? "Nguyễn Thị Thảo" : "WWWWWWWWWWWWWWWW");
      line.Message =
          std::string(Text("A line of the longest length a player may type in the room chat, which is "
                           "one hundred and twenty characters!!",
                           "Một dòng dài nhất mà người chơi có thể gõ trong phòng chat, tức là một trăm "
                           "hai mươi ký tự, không hơn đâu!!"));
      line.IsMemberVip = i == 0;
      lines.push_back(std::move(line));
    }
    history.Chats = std::move(lines);
    answer = history.ToDictionary();
  } else if (code == "MAH1") {
    MAH::MAH1_Ready_Response ready;
    ready.Ready = true;
    answer = ready.ToDictionary();
  }
  if (!answer) {
    // Anything else succeeds with nothing in it.
    answer = MSG::MSG0_Response().ToDictionary();
  }
  // OpCode is read here, before the routine first waits, so the request need not outlive this
  // call.
  engine::RoutineScheduler::Current().Start(
      AnswerNextFrame(std::move(listener), request.OpCode, std::move(*answer)));
}

}  // namespace lobby
