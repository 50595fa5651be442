#pragma once
// The lobby's shared records: the common reward line and mission line, private
// chat, check-in days, loot-box prizes, events with their tasks, leaderboard
// rows and the trade history.
#include "network/wire/record.h"

namespace GameProtocol::LOB::Entiies {

// The common reward line, as the shared reward cell shows it.
struct ItemReward {
  QC_RECORD(ItemReward, 52)
  std::int32_t ItemId = 0;
  std::int32_t RewardNumber = 0;  // the amount
  wire::Text HighLight;
  std::int32_t ItemType = 0;
  std::int32_t CharacterId = 0;  // the hero a hero, skin or card item belongs to
  std::int32_t DayExpire = 0;    // days the item lasts
  std::int32_t Level = 0;
  std::int32_t Color = 0;
  wire::Text Description;
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(RewardNumber), QC_R(HighLight), QC_R(ItemType), QC_R(CharacterId),
                   QC_R(DayExpire), QC_R(Level), QC_R(Color), QC_R(Description))
};

struct BuySellHistoryItem {
  QC_RECORD(BuySellHistoryItem, 11)
  std::int64_t Id = 0;
  std::int64_t UserId = 0;
  std::int32_t ItemId = 0;
  std::int32_t Cate = 0;
  std::int64_t Price = 0;
  wire::Text Time;
  wire::Text Platform;
  std::int64_t ReceiverId = 0;
  std::int64_t Balance = 0;
  std::int64_t BalanceRuby = 0;
  wire::Text Nickname = std::string();
  QC_RECORD_FIELDS(QC_R(Id), QC_R(UserId), QC_R(ItemId), QC_R(Cate), QC_R(Price), QC_R(Time), QC_R(Platform),
                   QC_R(ReceiverId), QC_R(Balance), QC_R(BalanceRuby), QC_R(Nickname))
  std::string ToString() const;
};

// One private chat message.
struct Chat {
  QC_RECORD(Chat, 12)
  std::int64_t Id = 0;
  std::int64_t Sender = 0;    // user id
  std::int64_t Receiver = 0;  // user id
  wire::Text SenderNickname;
  wire::Text ReceiverNickname;
  wire::Text Content;
  wire::Text CreateAt;  // as the server formats it; a local echo uses "dd/MM/yyyy HH:mm:ss"
  wire::Text Avatar;    // the sender's
  std::uint8_t State = 0;
  std::uint8_t IsFriend = 0;
  wire::Text FriendName;
  std::int64_t FrienId = 0;
  std::uint8_t IsRead = 0;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Sender), QC_R(Receiver), QC_R(SenderNickname), QC_R(ReceiverNickname),
                   QC_R(Content), QC_R(CreateAt), QC_R(Avatar), QC_R(State), QC_R(IsFriend), QC_R(FriendName),
                   QC_R(FrienId), QC_R(IsRead))
  std::string ToString() const;
};

// A day row or a progress box of the daily check-in.
struct DailyReward {
  QC_RECORD(DailyReward, 13)
  std::int32_t Id = 0;  // sent back to check in or open
  wire::Text Date;
  wire::Text Rewards;  // display text
  std::uint8_t Status = 0;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Date), QC_R(Rewards), QC_R(Status))
};

struct EventItem {
  QC_RECORD(EventItem, 14)
  ItemReward Item;
  std::int32_t YourNum = 0;  // how many the player holds
  QC_RECORD_FIELDS(QC_R(Item), QC_R(YourNum))
};

struct EventTask {
  QC_RECORD(EventTask, 15)
  std::int32_t TaskId = 0;
  std::vector<EventItem> ItemReqs;     // what the task requires
  std::vector<EventItem> ItemTargets;  // what it gives
  std::int32_t MaxTimes = 0;
  std::uint8_t Status = 0;  // 0 not yet available, 1 ready, 2 done
  std::int32_t YourTimes = 0;
  QC_RECORD_FIELDS(QC_R(TaskId), QC_R(ItemReqs), QC_R(ItemTargets), QC_R(MaxTimes), QC_R(Status),
                   QC_R(YourTimes))
};

struct Event {
  QC_RECORD(Event, 16)
  std::int32_t Id = 0;
  wire::Text Title = std::string();
  wire::Text Content = std::string();
  std::uint8_t Type = 0;  // decides how the events popup lays out its tasks
  wire::Text Link = std::string();
  wire::Text Image = std::string();
  wire::Text Start = std::string();
  wire::Text End = std::string();
  std::vector<EventTask> EventTasks;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Title), QC_R(Content), QC_R(Type), QC_R(Link), QC_R(Image), QC_R(Start),
                   QC_R(End), QC_R(EventTasks))
};

// One prize of a loot box.
struct GachaItem {
  QC_RECORD(GachaItem, 17)
  std::int16_t Id = 0;
  wire::Text ItemName;
  std::int32_t ItemId = 0;
  std::int32_t Number = 0;
  wire::Text Expire;
  std::int32_t ItemType = 0;
  std::int32_t CharacterId = 0;
  std::int32_t DayExpire = 0;
  std::int32_t Level = 0;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(ItemName), QC_R(ItemId), QC_R(Number), QC_R(Expire), QC_R(ItemType),
                   QC_R(CharacterId), QC_R(DayExpire), QC_R(Level))
};

// One mission, quest or achievement line.
struct MissionReward {
  QC_RECORD(MissionReward, 20)
  std::int32_t Id = 0;  // sent back to claim it
  std::int32_t YourReqNumber = 0;
  std::int32_t ReqNumber = 0;
  std::vector<ItemReward> MissionItems;
  std::uint8_t MissionType = 0;  // for an achievement, the kind of feat
  std::uint8_t CanReceive = 0;   // 0 not met, 1 ready, 2 claimed
  wire::Text Des;
  wire::Text Name;
  std::int32_t ActivePoint = 0;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(YourReqNumber), QC_R(ReqNumber), QC_R(MissionItems), QC_R(MissionType),
                   QC_R(CanReceive), QC_R(Des), QC_R(Name), QC_R(ActivePoint))
};

struct TopCate {
  QC_RECORD(TopCate, 21)
  std::uint8_t Id = 0;
  wire::Text Name;
  QC_RECORD_FIELDS(QC_R(Id), QC_R(Name))
};

struct TopPlayer {
  QC_RECORD(TopPlayer, 22)
  std::int32_t Order = 0;
  std::int64_t UserId = 0;
  wire::Text Username;
  wire::Text Nickname;
  wire::Text Avatar;
  std::int32_t ExpRank = 0;
  std::int32_t NumMatch = 0;
  std::int32_t Level = 0;
  std::uint8_t Rank = 0;  // rank tier
  QC_RECORD_FIELDS(QC_R(Order), QC_R(UserId), QC_R(Username), QC_R(Nickname), QC_R(Avatar), QC_R(ExpRank),
                   QC_R(NumMatch), QC_R(Level), QC_R(Rank))
};

}  // namespace GameProtocol::LOB::Entiies
