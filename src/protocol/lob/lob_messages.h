/*
 * Declares lobby messages as plain structs that differ in direction by their base: RequestBase,
 * ResponseBase or PushBase. QC_MESSAGE gives a struct its number and short text, which a request
 * shares with its response, and QC_FIELDS pairs members with numbers of their own. Those field
 * numbers have meaning only within one message; 66, for example, is a fee in one and a ruby
 * balance in another. Lists carry the records of lob_records.h, and ids found in those records are
 * what the follow-up requests send back. Numeric members start at zero, so an unset one still has
 * a defined value.
 */
#pragma once
// Lobby features under one family: private chat, the season leaderboard,
// loot boxes, achievements, the daily check-in, events, the online-time
// reward, and the item trade and ruby gift that no screen sends.
#include "network/wire/message_base.h"
#include "protocol/fri/fri_records.h"
#include "protocol/lob/lob_records.h"

namespace GameProtocol::LOB {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct LOB2_Request : RequestBase {
  // The second argument repeats the base class, and the number and text are the same in both
  // halves of the exchange, here 191 and "LOB2". When a struct is copied to make a new message,
  // all of these have to be changed together.
  QC_MESSAGE(LOB2_Request, RequestBase, 191, "LOB2")
  std::uint8_t CateId = 0;
  std::int16_t ItemId = 0;
  // This list is where members get their numbers, so a new member needs an entry here as well as
  // its declaration.
  QC_FIELDS(QC_F(12, CateId), QC_F(13, ItemId))
};

// The response names no item, unlike LOB3_Response, so a handler that needs it has to remember
// what the request asked for.
struct LOB2_Response : ResponseBase {
  QC_MESSAGE(LOB2_Response, ResponseBase, 191, "LOB2")
  std::int64_t CurrentCash = 0;
  std::uint8_t CashType = 0;
  QC_FIELDS(QC_F(14, CurrentCash), QC_F(17, CashType))
};

struct LOB3_Request : RequestBase {
  QC_MESSAGE(LOB3_Request, RequestBase, 190, "LOB3")
  std::int16_t ItemId = 0;
  std::uint8_t Mode = 0;
  std::int16_t Index = 0;
  QC_FIELDS(QC_F(13, ItemId), QC_F(57, Mode), QC_F(70, Index))
};

struct LOB3_Response : ResponseBase {
  QC_MESSAGE(LOB3_Response, ResponseBase, 190, "LOB3")
  std::int16_t ItemId = 0;
  std::int64_t CurrentCash = 0;
  std::uint8_t CashType = 0;
  std::int16_t Index = 0;
  // ItemId and Index return under the request's own numbers, 13 and 70, so the entry concerned can
  // be found from the response alone. Mode, number 57 in the request, is not repeated.
  QC_FIELDS(QC_F(13, ItemId), QC_F(14, CurrentCash), QC_F(17, CashType), QC_F(70, Index))
};

struct LOB8_TopCate_Request : RequestBase {
  QC_MESSAGE(LOB8_TopCate_Request, RequestBase, 184, "LOB8")
};

struct LOB8_TopCate_Response : ResponseBase {
  QC_MESSAGE(LOB8_TopCate_Response, ResponseBase, 184, "LOB8")
  wire::Array<Entiies::TopCate> TopTypes;
  wire::Array<Entiies::TopCate> PlayTypes;
  wire::Array<Entiies::TopCate> TimeTypes;
  wire::Array<Entiies::TopCate> GeneralTypes;
  // The four lists have the same type and only their numbers tell them apart. Swapping two entries
  // would still compile and would quietly exchange the lists.
  QC_FIELDS(QC_F(61, TopTypes), QC_F(62, PlayTypes), QC_F(63, TimeTypes), QC_F(64, GeneralTypes))
};

// Page is a uint8_t counted from zero, so the third page is 2 and the last one that fits is 255.
// Storing 255 + 1 wraps to 0 and asks for the first page again.
struct LOB9_TopPlayer_Request : RequestBase {
  QC_MESSAGE(LOB9_TopPlayer_Request, RequestBase, 183, "LOB9")
  std::uint8_t Page = 0;  // from 0
  QC_FIELDS(QC_F(45, Page))
};

struct LOB9_TopPlayer_Response : ResponseBase {
  QC_MESSAGE(LOB9_TopPlayer_Response, ResponseBase, 183, "LOB9")
  wire::Array<Entiies::TopPlayer> TopPlayers;
  std::int32_t YourRank = 0;
  QC_FIELDS(QC_F(20, TopPlayers), QC_F(70, YourRank))
};

// Only the receiving side is named. The sender and the time, which the Chat record has, are not
// part of the request.
struct LOB10_SendChat_Request : RequestBase {
  QC_MESSAGE(LOB10_SendChat_Request, RequestBase, 177, "LOB10")
  wire::Text ChatContent;
  std::int64_t Receiver = 0;  // the partner's user id
  wire::Text ReceiverNickname;
  QC_FIELDS(QC_F(26, ChatContent), QC_F(28, Receiver), QC_F(30, ReceiverNickname))
};

// The sent message does not come back here, so there is no Chat record or id to show from this
// response; the sender's own line has to come from a local echo.
struct LOB10_SendChat_Response : ResponseBase {
  QC_MESSAGE(LOB10_SendChat_Response, ResponseBase, 177, "LOB10")
  std::int64_t CurrentGem = 0;
  QC_FIELDS(QC_F(36, CurrentGem))
};

// One new private message.
struct LOB10_SendChat_Push : PushBase {
  QC_MESSAGE(LOB10_SendChat_Push, PushBase, 177, "LOB10")
  wire::Maybe<Entiies::Chat> Chats;
  // Name and number match the list in LOB11_Chats_Response, but this is a Maybe of one record and
  // that is an Array, so the two can't share a handler unchanged.
  QC_FIELDS(QC_F(31, Chats))
};

struct LOB11_Chats_Request : RequestBase {
  QC_MESSAGE(LOB11_Chats_Request, RequestBase, 108, "LOB11")
  std::int64_t PlayerId = 0;  // the partner
  // The partner's user id goes by three names: PlayerId under 15 here, Receiver under 28 in LOB10
  // and Ids under 71 in LOB21.
  QC_FIELDS(QC_F(15, PlayerId))
};

struct LOB11_Chats_Response : ResponseBase {
  QC_MESSAGE(LOB11_Chats_Response, ResponseBase, 108, "LOB11")
  wire::Array<Entiies::Chat> Chats;
  QC_FIELDS(QC_F(31, Chats))
};

struct LOB15_UseGachaTicket_Request : RequestBase {
  QC_MESSAGE(LOB15_UseGachaTicket_Request, RequestBase, 168, "LOB15")
  std::uint8_t GachaType = 0;   // 1 silver box, 2 gold box
  std::int32_t NumberTurn = 0;  // 1 or 5 spins
  // Number 38 changes meaning within this exchange: it is the count of spins in the request and
  // TotalTicket in the response.
  QC_FIELDS(QC_F(32, GachaType), QC_F(38, NumberTurn))
};

struct LOB15_UseGachaTicket_Response : ResponseBase {
  QC_MESSAGE(LOB15_UseGachaTicket_Response, ResponseBase, 168, "LOB15")
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  wire::Array<Entiies::GachaItem> GachaItems;  // in the order they are revealed
  std::int32_t TotalTicket = 0;
  std::int32_t CurrentTime = 0;
  // CurrentRuby is 36 here and in LOB20, but 66 in LOB18, LOB30, LOB51 and PAY12. In LOB16 number
  // 66 is the spin price, so a number can't be carried over from another message by member name.
  QC_FIELDS(QC_F(14, CurrentCoin), QC_F(36, CurrentRuby), QC_F(37, GachaItems), QC_F(38, TotalTicket),
            QC_F(65, CurrentTime))
};

struct LOB16_GachaItem_Request : RequestBase {
  QC_MESSAGE(LOB16_GachaItem_Request, RequestBase, 169, "LOB16")
  std::uint8_t GachaType = 0;
  QC_FIELDS(QC_F(32, GachaType))
};

// GachaType is not repeated in the response, so the caller must remember which box it asked about
// before it can apply the prizes or the countdown.
struct LOB16_GachaItem_Response : ResponseBase {
  QC_MESSAGE(LOB16_GachaItem_Response, ResponseBase, 169, "LOB16")
  wire::Array<Entiies::GachaItem> GachaItems;
  std::int32_t NumberTicket = 0;
  std::int32_t CurrentTime = 0;   // box 1: seconds until its next free spin
  std::int32_t BuySpinMoney = 0;  // ruby price of one spin
  QC_FIELDS(QC_F(37, GachaItems), QC_F(38, NumberTicket), QC_F(65, CurrentTime), QC_F(66, BuySpinMoney))
};

struct LOB17_MissionReward_Request : RequestBase {
  QC_MESSAGE(LOB17_MissionReward_Request, RequestBase, 161, "LOB17")
  std::uint8_t MissionType = 0;
  QC_FIELDS(QC_F(67, MissionType))
};

struct LOB17_MissionReward_Response : ResponseBase {
  QC_MESSAGE(LOB17_MissionReward_Response, ResponseBase, 161, "LOB17")
  wire::Array<Entiies::MissionReward> MissionRewards;
  wire::Array<Entiies::MissionReward> LeveMissions;  // the level milestones
  QC_FIELDS(QC_F(40, MissionRewards), QC_F(77, LeveMissions))
};

struct LOB18_ReceiveMissionReward_Request : RequestBase {
  QC_MESSAGE(LOB18_ReceiveMissionReward_Request, RequestBase, 160, "LOB18")
  std::int32_t MissRewardId = 0;
  // Takes the Id of a MissionReward from either list of LOB17. The line is ready to claim when its
  // CanReceive is 1; 0 is not met yet and 2 is already claimed.
  QC_FIELDS(QC_F(41, MissRewardId))
};

struct LOB18_ReceiveMissionReward_Response : ResponseBase {
  QC_MESSAGE(LOB18_ReceiveMissionReward_Response, ResponseBase, 160, "LOB18")
  std::int64_t CurrentCoin = 0;
  std::int32_t MissRewardId = 0;
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(14, CurrentCoin), QC_F(41, MissRewardId), QC_F(66, CurrentRuby))
};

struct LOB19_DailyReward_Request : RequestBase {
  QC_MESSAGE(LOB19_DailyReward_Request, RequestBase, 159, "LOB19")
};

struct LOB19_DailyReward_Response : ResponseBase {
  QC_MESSAGE(LOB19_DailyReward_Response, ResponseBase, 159, "LOB19")
  std::uint8_t CashType = 0;
  wire::Array<Entiies::DailyReward> DailyRewards;  // one row a day of the period
  std::int64_t Fee = 0;                            // price of making up a missed day
  std::int32_t ReceivedAmount = 0;
  wire::Text ImageUrl;
  wire::Array<Entiies::DailyReward> DailyBoxs;  // the progress boxes
  // Check for 2 and 0 first and treat the rest as check-in: 1 means check-in, and so would 3.
  std::uint8_t ButtonState = 0;                 // 2 make-up, 0 neither, otherwise check-in
  std::int32_t SoLanDiemDanhBu = 0;             // make-ups used
  // The make-ups left are Total minus SoLanDiemDanhBu, so 5 allowed and 2 used leaves 3.
  std::int32_t Total = 0;                       // make-ups allowed
  wire::Text From;
  wire::Text To;
  QC_FIELDS(QC_F(17, CashType), QC_F(42, DailyRewards), QC_F(66, Fee), QC_F(72, ReceivedAmount),
            QC_F(73, ImageUrl), QC_F(74, DailyBoxs), QC_F(75, ButtonState), QC_F(76, SoLanDiemDanhBu),
            QC_F(77, Total), QC_F(78, From), QC_F(79, To))
};

struct LOB20_ReceiveDailyReward_Request : RequestBase {
  QC_MESSAGE(LOB20_ReceiveDailyReward_Request, RequestBase, 158, "LOB20")
  std::int32_t DailyRewardId = 0;
  // Serves both checking in on a day and opening a progress box. No flag says which is meant, so
  // the Id of the chosen DailyReward row is the whole choice.
  QC_FIELDS(QC_F(43, DailyRewardId))
};

struct LOB20_ReceiveDailyeward_Response : ResponseBase {
  QC_MESSAGE(LOB20_ReceiveDailyeward_Response, ResponseBase, 158, "LOB20")
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::uint8_t CashType = 0;
  std::int64_t CurrentLight = 0;
  wire::Array<Entiies::ItemReward> ItemRewards;  // optional
  std::int64_t Fee = 0;
  std::int32_t ReceivedAmount = 0;
  wire::Array<Entiies::DailyReward> UpdateDailyBoxs;  // optional: boxes whose state changed
  std::uint8_t ButtonState = 0;
  std::int32_t SoLanDiemDanhBu = 0;
  std::int32_t Total = 0;
  // Fee, ReceivedAmount, ButtonState, SoLanDiemDanhBu and Total keep their LOB19 numbers and
  // refresh that screen's values. Number 74 differs: LOB19 lists the boxes there, while this holds
  // only those whose state changed, so merge them by Id instead of replacing the list. The day
  // rows are not sent again.
  QC_FIELDS(QC_F(14, CurrentCoin), QC_F(36, CurrentRuby), QC_F(17, CashType), QC_F(18, CurrentLight),
            QC_F(56, ItemRewards), QC_F(66, Fee), QC_F(72, ReceivedAmount), QC_F(74, UpdateDailyBoxs),
            QC_F(75, ButtonState), QC_F(76, SoLanDiemDanhBu), QC_F(77, Total))
};

struct LOB21_ReadChat_Request : RequestBase {
  QC_MESSAGE(LOB21_ReadChat_Request, RequestBase, 111, "LOB21")
  std::int64_t Ids = 0;  // one partner's user id
  QC_FIELDS(QC_F(71, Ids))
};

struct LOB21_ReadChat_Response : ResponseBase {
  QC_MESSAGE(LOB21_ReadChat_Response, ResponseBase, 111, "LOB21")
  std::int64_t Ids = 0;
  QC_FIELDS(QC_F(71, Ids))
};

struct LOB22_ChatPlayers_Request : RequestBase {
  QC_MESSAGE(LOB22_ChatPlayers_Request, RequestBase, 105, "LOB22")
};

// Borrows the Friend record from the FRI family, which is why fri_records.h is included. That
// record is not listed in the LOB catalogue.
struct LOB22_ChatPlayers_Response : ResponseBase {
  QC_MESSAGE(LOB22_ChatPlayers_Response, ResponseBase, 105, "LOB22")
  wire::Array<FRI::Entities::Friend> Friends;  // players with private chats
  QC_FIELDS(QC_F(33, Friends))
};

struct LOB30_Request : RequestBase {
  QC_MESSAGE(LOB30_Request, RequestBase, 124, "LOB30")
  std::int16_t ItemId = 0;
  std::int64_t UserId = 0;  // the receiving player
  wire::Text Otp;
  wire::Text Note;
  std::int16_t Index = 0;
  QC_FIELDS(QC_F(13, ItemId), QC_F(15, UserId), QC_F(68, Otp), QC_F(69, Note), QC_F(70, Index))
};

struct LOB30_Response : ResponseBase {
  QC_MESSAGE(LOB30_Response, ResponseBase, 124, "LOB30")
  std::int16_t ItemId = 0;
  std::int64_t CurrentRuby = 0;
  std::int16_t Index = 0;
  QC_FIELDS(QC_F(13, ItemId), QC_F(66, CurrentRuby), QC_F(70, Index))
};

struct LOB31_Request : RequestBase {
  QC_MESSAGE(LOB31_Request, RequestBase, 123, "LOB31")
  std::uint8_t Mode = 0;
  // Mode is number 50 here but 57 in LOB3_Request, though both are uint8_t members of the same
  // name.
  QC_FIELDS(QC_F(50, Mode))
};

struct LOB31_Response : ResponseBase {
  QC_MESSAGE(LOB31_Response, ResponseBase, 123, "LOB31")
  wire::Array<Entiies::BuySellHistoryItem> Histories;
  QC_FIELDS(QC_F(56, Histories))
};

struct LOB50_Request : RequestBase {
  QC_MESSAGE(LOB50_Request, RequestBase, 135, "LOB50")
};

struct LOB50_Response : ResponseBase {
  QC_MESSAGE(LOB50_Response, ResponseBase, 135, "LOB50")
  wire::Array<Entiies::Event> Events;
  // One response carries the whole tree: an Event holds its EventTasks, these hold EventItems for
  // what is required and given, and an EventItem wraps an ItemReward.
  QC_FIELDS(QC_F(52, Events))
};

struct LOB51_Request : RequestBase {
  QC_MESSAGE(LOB51_Request, RequestBase, 131, "LOB51")
  std::int32_t EventId = 0;
  std::int32_t TaskId = 0;
  // The claim sends both the event and the task, and the response repeats both under the same
  // numbers.
  QC_FIELDS(QC_F(53, EventId), QC_F(54, TaskId))
};

struct LOB51_Response : ResponseBase {
  QC_MESSAGE(LOB51_Response, ResponseBase, 131, "LOB51")
  std::int64_t CurrentCoin = 0;
  wire::Array<Entiies::EventTask> UpdateEventTasks;  // optional: the event's tasks after the claim
  std::int32_t EventId = 0;
  std::int32_t TaskId = 0;
  std::int64_t CurrentRuby = 0;
  // Number 52 holds EventTask rows here but Event records in LOB50 and LOB52. The rows belong to
  // the event named by EventId; as they are optional, a missing list must not be taken as an event
  // without tasks.
  QC_FIELDS(QC_F(14, CurrentCoin), QC_F(52, UpdateEventTasks), QC_F(53, EventId), QC_F(54, TaskId),
            QC_F(66, CurrentRuby))
};

struct LOB52_Request : RequestBase {
  QC_MESSAGE(LOB52_Request, RequestBase, 97, "LOB52")
  std::int32_t EventId = 0;
  QC_FIELDS(QC_F(53, EventId))
};

struct LOB52_Response : ResponseBase {
  QC_MESSAGE(LOB52_Response, ResponseBase, 97, "LOB52")
  wire::Maybe<Entiies::Event> Events;  // one event under the plural name
  QC_FIELDS(QC_F(52, Events))
};

struct LOB100_OnlineTime_Request : RequestBase {
  QC_MESSAGE(LOB100_OnlineTime_Request, RequestBase, 17, "LOB100")
};

struct LOB100_OnlineTime_Response : ResponseBase {
  QC_MESSAGE(LOB100_OnlineTime_Response, ResponseBase, 17, "LOB100")
  wire::Array<Entiies::ItemReward> ItemRewards;  // the next reward
  std::int32_t LeaveTime = 0;                    // seconds; 0 claimable now, -1 none left
  // A LeaveTime of 90 means a wait of 90 seconds. A local countdown has to stop at 0, because one
  // more step gives -1, which says that no reward is left.
  QC_FIELDS(QC_F(37, ItemRewards), QC_F(63, LeaveTime))
};

struct LOB101_RevRwOnlineTime_Request : RequestBase {
  QC_MESSAGE(LOB101_RevRwOnlineTime_Request, RequestBase, 16, "LOB101")
};

struct LOB101_RevRwOnlineTime_Response : ResponseBase {
  QC_MESSAGE(LOB101_RevRwOnlineTime_Response, ResponseBase, 16, "LOB101")
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRubby = 0;
  wire::Array<Entiies::ItemReward> ItemRewards;
  std::int64_t CurrentPower = 0;
  std::int32_t LeaveTime = 0;
  QC_FIELDS(QC_F(14, CurrentCoin), QC_F(36, CurrentRubby), QC_F(37, ItemRewards), QC_F(54, CurrentPower),
            QC_F(63, LeaveTime))
};

struct PAY12_GiveCash_Request : RequestBase {
  QC_MESSAGE(PAY12_GiveCash_Request, RequestBase, 107, "PAY12")
  std::int64_t UserId = 0;  // the receiving player
  wire::Text Otp;
  wire::Text Note;
  std::int32_t Amount = 0;  // ruby to give
  // Amount is 32-bit while the ruby balance in the response is 64-bit, so a gift computed from the
  // balance must be checked against 2,147,483,647 before it is stored here.
  QC_FIELDS(QC_F(15, UserId), QC_F(68, Otp), QC_F(69, Note), QC_F(72, Amount))
};

struct PAY12_GiveCash_Response : ResponseBase {
  QC_MESSAGE(PAY12_GiveCash_Response, ResponseBase, 107, "PAY12")
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(66, CurrentRuby))
};

}  // namespace GameProtocol::LOB
