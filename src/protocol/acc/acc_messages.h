/*
 * Defines the account messages as plain structs whose macros attach a number, a code and a list of
 * keyed fields. A request and its response carry the same number and code, and their data is
 * matched by key, not by the order of the members. Keys have meaning only within one message: 48
 * is Season in the statistics requests, Sex in the personal details and Password in ACC22. Reusing
 * a key elsewhere is therefore normal, but within one message each key must stay unique.
 */
#pragma once
// A player's profile and statistics, the season and mode filters, the
// invitation locks, the membership (VIP) period and the account's personal
// details. "ACC0" and "ACC1" each serve two class pairs (the older ACC0_* and
// ACC1_* and the Profile* and StatisticAccount* the screens use).
#include "network/wire/message_base.h"
#include "protocol/acc/acc_records.h"

namespace GameProtocol::ACC {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct ACC0_Request : RequestBase {
  QC_MESSAGE(ACC0_Request, RequestBase, 176, "ACC0")
  std::int64_t UserId = 0;
  // A member travels only if it is listed here; declaring it in the struct is not enough.
  QC_FIELDS(QC_F(11, UserId))
};

// Shares nine fields, under the same keys, with ProfileResponse; MaxPoint and Top exist only in
// this class.
struct ACC0_Response : ResponseBase {
  QC_MESSAGE(ACC0_Response, ResponseBase, 176, "ACC0")
  wire::Text Nickname;
  wire::Text Avatar;
  std::int64_t UserId = 0;
  std::int32_t Exp = 0;
  std::int32_t Point = 0;
  std::int32_t MaxPoint = 0;
  std::int32_t Top = 0;
  wire::Text Season;
  std::int32_t Level = 0;
  wire::Text Rank;
  std::uint8_t RankId = 0;
  // The list does not follow the numeric order of the keys, and need not: each entry names its own
  // key.
  QC_FIELDS(QC_F(10, Nickname), QC_F(12, Avatar), QC_F(11, UserId), QC_F(13, Exp), QC_F(14, Point),
            QC_F(28, MaxPoint), QC_F(15, Top), QC_F(16, Season), QC_F(25, Level), QC_F(26, Rank),
            QC_F(30, RankId))
};

// Has the same number, code and single field as ACC0_Request, so the two differ only in the class
// they belong to.
struct ProfileRequest : RequestBase {
  QC_MESSAGE(ProfileRequest, RequestBase, 176, "ACC0")
  std::int64_t UserId = 0;  // whose profile card
  QC_FIELDS(QC_F(11, UserId))
};

// Adds the next level's threshold, the best rank and the match, hero and skin totals to the nine
// fields it has in common with ACC0_Response.
struct ProfileResponse : ResponseBase {
  QC_MESSAGE(ProfileResponse, ResponseBase, 176, "ACC0")
  wire::Text Nickname;
  wire::Text Avatar;
  std::int64_t UserId = 0;
  std::int32_t Exp = 0;
  std::int32_t Level = 0;
  // An upper bound for Exp: with Exp 300 and MaxExp 500, 200 more are needed for the next level.
  std::int32_t MaxExp = 0;  // where the next level begins
  std::int32_t Point = 0;
  wire::Text Season;
  wire::Text Rank;  // rank name
  std::uint8_t RankId = 0;
  std::uint8_t MaxestRank = 0;  // highest rank reached
  wire::Text MaxestRankname;
  std::int32_t TotalMatch = 0;
  std::int32_t TotalHeros = 0;
  std::int32_t TotalSkins = 0;
  QC_FIELDS(QC_F(10, Nickname), QC_F(12, Avatar), QC_F(11, UserId), QC_F(13, Exp), QC_F(25, Level),
            QC_F(32, MaxExp), QC_F(14, Point), QC_F(16, Season), QC_F(26, Rank), QC_F(30, RankId),
            QC_F(31, MaxestRank), QC_F(33, MaxestRankname), QC_F(34, TotalMatch), QC_F(35, TotalHeros),
            QC_F(36, TotalSkins))
};

struct ACC1_Request : RequestBase {
  QC_MESSAGE(ACC1_Request, RequestBase, 134, "ACC1")
  std::int64_t UserId = 0;
  QC_FIELDS(QC_F(11, UserId))
};

// Returns one record per entry in a single array, unlike StatisticAccountResponse, which has flat
// totals under the same code.
struct ACC1_Response : ResponseBase {
  QC_MESSAGE(ACC1_Response, ResponseBase, 134, "ACC1")
  wire::Array<StatisticAccountMode> Statistic;
  QC_FIELDS(QC_F(29, Statistic))
};

struct StatisticAccountRequest : RequestBase {
  QC_MESSAGE(StatisticAccountRequest, RequestBase, 134, "ACC1")
  std::int64_t UserId = 0;
  // Has the same 16-bit type as SeasonMode::ModeId, so the chosen filter can be copied over
  // without narrowing.
  std::int16_t Mode = 0;    // a SeasonMode's ModeId
  std::int16_t Season = 0;  // never set by the client
  QC_FIELDS(QC_F(11, UserId), QC_F(43, Mode), QC_F(48, Season))
};

// One set of totals for the requested filter. Key 16 is the number TotalKills here but the text
// Season in the ACC0 responses, so a key cannot be decoded without knowing the message.
struct StatisticAccountResponse : ResponseBase {
  QC_MESSAGE(StatisticAccountResponse, ResponseBase, 134, "ACC1")
  std::int32_t TotalMatch = 0;
  std::int32_t TotaWin = 0;
  float RateWin = 0;
  std::int32_t TotalMVP = 0;
  std::int32_t TotalFlag = 0;
  std::int32_t AverageFlag = 0;
  std::int32_t TotalKills = 0;
  std::int32_t AverageKill = 0;
  QC_FIELDS(QC_F(34, TotalMatch), QC_F(37, TotaWin), QC_F(38, RateWin), QC_F(39, TotalMVP),
            QC_F(40, TotalFlag), QC_F(41, AverageFlag), QC_F(16, TotalKills), QC_F(42, AverageKill))
};

// Has no fields, and so no QC_FIELDS line; unlike the profile and statistics requests it does not
// name a player.
struct ACC3_Request : RequestBase {
  QC_MESSAGE(ACC3_Request, RequestBase, 133, "ACC3")
};

struct ACC3_Response : ResponseBase {
  QC_MESSAGE(ACC3_Response, ResponseBase, 133, "ACC3")
  wire::Array<HistoryAccount> Histories;
  QC_FIELDS(QC_F(27, Histories))
};

// Uses the same keys for player, mode and season as StatisticAccountRequest and adds the sort
// order.
struct HeroStatisticRequest : RequestBase {
  QC_MESSAGE(HeroStatisticRequest, RequestBase, 63, "ACC4")
  std::int64_t UserId = 0;
  std::int16_t Mode = 0;
  std::int16_t Season = 0;  // never set by the client
  std::uint8_t Order = 0;   // the sort order chosen in the popup
  QC_FIELDS(QC_F(11, UserId), QC_F(43, Mode), QC_F(48, Season), QC_F(46, Order))
};

struct HeroStatisticResponse : ResponseBase {
  QC_MESSAGE(HeroStatisticResponse, ResponseBase, 63, "ACC4")
  wire::Array<HeroStatistic> HerosStatistic;
  // Key 29 also carries the array in ACC1_Response, but with another record type, so the element
  // type follows from the message and not from the key.
  QC_FIELDS(QC_F(29, HerosStatistic))
};

struct SeasonModeRequest : RequestBase {
  QC_MESSAGE(SeasonModeRequest, RequestBase, 59, "ACC5")
};

// Supplies the lines of the filter; the ModeId of the chosen line goes back in the statistics
// requests.
struct SeasonModeResponse : ResponseBase {
  QC_MESSAGE(SeasonModeResponse, ResponseBase, 59, "ACC5")
  wire::Array<SeasonMode> SeasonModes;
  QC_FIELDS(QC_F(47, SeasonModes))
};

// The settings panel's two invitation locks.
struct SettingRequest_ACC6 : RequestBase {
  QC_MESSAGE(SettingRequest_ACC6, RequestBase, 60, "ACC6")
  bool RefuseInvite = false;
  bool RefuseInviteFromGuest = false;
  // Both locks travel together, so changing one means filling in the current value of the other,
  // or it goes out as false.
  QC_FIELDS(QC_F(44, RefuseInvite), QC_F(45, RefuseInviteFromGuest))
};

// Mirrors the request key for key, so the panel can show the values in the answer.
struct SettingResponse_ACC6 : ResponseBase {
  QC_MESSAGE(SettingResponse_ACC6, ResponseBase, 60, "ACC6")
  bool RefuseInvite = false;
  bool RefuseInviteFromGuest = false;
  QC_FIELDS(QC_F(44, RefuseInvite), QC_F(45, RefuseInviteFromGuest))
};

struct VipMemberInfoRequest : RequestBase {
  QC_MESSAGE(VipMemberInfoRequest, RequestBase, 23, "ACC10")
};

// Prices and package texts come in pairs by duration, one pair for 15 days and one for 30.
struct VipMemberInfoResponse : ResponseBase {
  QC_MESSAGE(VipMemberInfoResponse, ResponseBase, 23, "ACC10")
  wire::Text TimeExpireMember;
  wire::Array<std::string> Benefits;  // one line a benefit
  std::int32_t PriceMember15Day = 0;
  std::int32_t PriceMember30Day = 0;
  wire::Text PackageMember15Day;
  wire::Text PackageMember30Day;
  QC_FIELDS(QC_F(49, TimeExpireMember), QC_F(50, Benefits), QC_F(51, PriceMember15Day),
            QC_F(52, PriceMember30Day), QC_F(56, PackageMember15Day), QC_F(57, PackageMember30Day))
};

struct VipMemberExtentionRequest : RequestBase {
  QC_MESSAGE(VipMemberExtentionRequest, RequestBase, 22, "ACC11")
  std::int32_t TotalDay = 0;
  QC_FIELDS(QC_F(53, TotalDay))
};

// Key 49 is the expiry text here as in VipMemberInfoResponse, so both answers can refresh the same
// display. Coin and Ruby are 64-bit, while the prices are 32-bit.
struct VipMemberExtentionResponse : ResponseBase {
  QC_MESSAGE(VipMemberExtentionResponse, ResponseBase, 22, "ACC11")
  wire::Text TimeExpireMember;
  std::int64_t Coin = 0;
  std::int64_t Ruby = 0;
  QC_FIELDS(QC_F(49, TimeExpireMember), QC_F(54, Coin), QC_F(55, Ruby))
};

struct ACC20_GetAccount_Req : RequestBase {
  QC_MESSAGE(ACC20_GetAccount_Req, RequestBase, 20, "ACC20")
};

// The personal details as stored; all but UserType come back in ACC21_UpdateAccount_Req under the
// same keys.
struct ACC20_GetAccount_Res : ResponseBase {
  QC_MESSAGE(ACC20_GetAccount_Res, ResponseBase, 20, "ACC20")
  std::int32_t UserType = 0;
  wire::Text FullName;
  std::int32_t Sex = 0;  // index of the gender choice
  wire::Text Birthday;
  wire::Text Address;
  wire::Text CMT;  // identity-card number
  wire::Text Email;
  wire::Text PhoneNumber;
  QC_FIELDS(QC_F(15, UserType), QC_F(10, FullName), QC_F(48, Sex), QC_F(50, Birthday), QC_F(22, Address),
            QC_F(54, CMT), QC_F(23, Email), QC_F(46, PhoneNumber))
};

// Carries the whole form and not just the changed entries, so start from the values received in
// ACC20 or untouched fields go out with their defaults.
struct ACC21_UpdateAccount_Req : RequestBase {
  QC_MESSAGE(ACC21_UpdateAccount_Req, RequestBase, 19, "ACC21")
  wire::Text FullName;
  std::int32_t Sex = 0;
  wire::Text Birthday;  // day/month/year
  wire::Text Address;
  wire::Text CMT;
  wire::Text Email;
  wire::Text PhoneNumber;
  QC_FIELDS(QC_F(10, FullName), QC_F(48, Sex), QC_F(50, Birthday), QC_F(22, Address), QC_F(54, CMT),
            QC_F(23, Email), QC_F(46, PhoneNumber))
};

// Adds nothing to the base response, so the new details have to be taken from what was sent.
struct ACC21_UpdateAccount_Res : ResponseBase {
  QC_MESSAGE(ACC21_UpdateAccount_Res, ResponseBase, 19, "ACC21")
};

// Gives a quick-play or social account its own user name and password.
struct ACC22_ChangeAccountType_Req : RequestBase {
  QC_MESSAGE(ACC22_ChangeAccountType_Req, RequestBase, 18, "ACC22")
  wire::Text UserName;
  wire::Text Password;
  // Password is listed with QC_SECRET and not QC_F; keep it that way when the list is edited.
  QC_FIELDS(QC_F(10, UserName), QC_SECRET(48, Password))
};

struct ACC22_ChangeAccountType_Res : ResponseBase {
  QC_MESSAGE(ACC22_ChangeAccountType_Res, ResponseBase, 18, "ACC22")
};

}  // namespace GameProtocol::ACC
