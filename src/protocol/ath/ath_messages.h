#pragma once
// Login and account messages: log in, register, the quick-play and social
// shortcuts that hand back credentials, log out, the profile change, the
// lobby's notification counters and the tutorial's start and end.
// Passwords, tokens and sessions are marked secret: the table dump masks them.
#include "network/wire/message_base.h"

namespace GameProtocol::ATH {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct ATH0_Request : RequestBase {
  QC_MESSAGE(ATH0_Request, RequestBase, 230, "ATH0")
  wire::Text Username;
  wire::Text Password;
  wire::Text Token;   // from the last successful login; empty before one
  wire::Text Region;  // never set by the client
  std::uint8_t ClientAuthenticationType = 0;
  wire::Text Session;  // stored from the last login
  QC_FIELDS(QC_F(10, Username), QC_SECRET(11, Password), QC_SECRET(221, Token), QC_F(19, Region),
            QC_F(217, ClientAuthenticationType), QC_SECRET(15, Session))
};

struct ATH0_Response : ResponseBase {
  QC_MESSAGE(ATH0_Response, ResponseBase, 230, "ATH0")
  std::int64_t UserId = 0;
  wire::Text Nickname;
  std::int64_t Coin = 0;
  std::int64_t Ruby = 0;
  wire::Text GameId;
  std::uint8_t Level = 0;
  wire::Text Avatar;  // picture address, or avatar number as text
  wire::Text Session;
  std::int16_t Character = 0;  // the selected hero
  wire::Text Token;
  std::int32_t Exp = 0;
  std::int32_t MinExp = 0;  // where the current level began
  std::int32_t MaxExp = 0;  // where the next level begins
  std::int32_t Point = 0;
  std::uint8_t Rank = 0;
  std::int16_t CosmeticId = 0;  // also the current skin
  wire::Text PasswordLevel;     // has no key: never sent or loaded
  wire::Text Phone;
  std::int16_t CurrentWeapon = 0;
  std::int64_t Gems = 0;
  std::int32_t Power = 0;  // optional keys from here on
  std::int32_t MaxPower = 0;
  std::int32_t PetId = 0;
  wire::Text TimeExpireMember;
  QC_FIELDS(QC_F(14, UserId), QC_F(23, Nickname), QC_F(26, Coin), QC_F(28, Ruby), QC_F(29, GameId),
            QC_F(30, Level), QC_F(31, Avatar), QC_SECRET(15, Session), QC_F(34, Character),
            QC_SECRET(16, Token), QC_F(42, Exp), QC_F(48, MinExp), QC_F(49, MaxExp), QC_F(43, Point),
            QC_F(32, Rank), QC_F(41, CosmeticId), QC_F(35, Phone), QC_F(46, CurrentWeapon), QC_F(27, Gems),
            QC_F(74, Power), QC_F(76, MaxPower), QC_F(77, PetId), QC_F(78, TimeExpireMember))
};

// The account logged in on another device.
struct ATH0_Push : PushBase {
  QC_MESSAGE(ATH0_Push, PushBase, 230, "ATH0")
  wire::Text Message;
  QC_FIELDS(QC_F(33, Message))
};

struct ATH1_Request : RequestBase {
  QC_MESSAGE(ATH1_Request, RequestBase, 216, "ATH1")
  wire::Text Username;
  wire::Text Nickname;
  wire::Text Password;
  wire::Text Captcha;  // the characters read from the ATH6 picture
  wire::Text Email;
  QC_FIELDS(QC_F(10, Username), QC_F(23, Nickname), QC_SECRET(11, Password), QC_F(22, Captcha),
            QC_F(24, Email))
};

struct ATH1_Response : ResponseBase {
  QC_MESSAGE(ATH1_Response, ResponseBase, 216, "ATH1")
};

struct ATH2_Request : RequestBase {
  QC_MESSAGE(ATH2_Request, RequestBase, 209, "ATH2")
};

struct ATH2_Response : ResponseBase {
  QC_MESSAGE(ATH2_Response, ResponseBase, 209, "ATH2")
};

struct ATH3_GetOtp_Request : RequestBase {
  QC_MESSAGE(ATH3_GetOtp_Request, RequestBase, 117, "ATH3")
  wire::Text Phone;
  QC_FIELDS(QC_F(35, Phone))
};

struct ATH3_GetOtp_Response : ResponseBase {
  QC_MESSAGE(ATH3_GetOtp_Response, ResponseBase, 117, "ATH3")
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(28, CurrentRuby))
};

struct ATH4_LoginFacebook_Request : RequestBase {
  QC_MESSAGE(ATH4_LoginFacebook_Request, RequestBase, 115, "ATH4")
  wire::Text FacebookId;  // the social network's user id
  wire::Text FirstName;
  wire::Text LastName;
  wire::Text Avatar;
  wire::Text TokenFakebook;  // the social network's access token
  QC_FIELDS(QC_F(50, FacebookId), QC_F(51, FirstName), QC_F(52, LastName), QC_F(31, Avatar),
            QC_SECRET(16, TokenFakebook))
};

// The game account's credentials for the following ATH0_Request.
struct ATH4_LoginFacebook_Response : ResponseBase {
  QC_MESSAGE(ATH4_LoginFacebook_Response, ResponseBase, 115, "ATH4")
  wire::Text Username;
  wire::Text Password;
  QC_FIELDS(QC_F(10, Username), QC_SECRET(11, Password))
};

struct ATH5_TryUser_Request : RequestBase {
  QC_MESSAGE(ATH5_TryUser_Request, RequestBase, 118, "ATH5")
};

// Credentials of the quick-play account the server created.
struct ATH5_TryUser_Response : ResponseBase {
  QC_MESSAGE(ATH5_TryUser_Response, ResponseBase, 118, "ATH5")
  wire::Text Username;
  wire::Text Password;
  QC_FIELDS(QC_F(10, Username), QC_SECRET(11, Password))
};

struct ATH6_Request : RequestBase {
  QC_MESSAGE(ATH6_Request, RequestBase, 214, "ATH6")
};

struct ATH6_Response : ResponseBase {
  QC_MESSAGE(ATH6_Response, ResponseBase, 214, "ATH6")
  wire::Text Url;  // the captcha picture
  QC_FIELDS(QC_F(22, Url))
};

struct ATH7_GetProfile_Request : RequestBase {
  QC_MESSAGE(ATH7_GetProfile_Request, RequestBase, 176, "ATH7")
  std::int64_t UserId = 0;
  QC_FIELDS(QC_F(14, UserId))
};

struct ATH7_GetProfile_Response : ResponseBase {
  QC_MESSAGE(ATH7_GetProfile_Response, ResponseBase, 176, "ATH7")
  wire::Text NickName;
  wire::Text Email;
  wire::Text Phone;
  std::int32_t Level = 0;
  wire::Text Rank;
  std::int32_t TotalMatch = 0;
  std::int32_t TotalWinMatch = 0;
  wire::Text Season;
  std::int32_t PriceChangeNickname = 0;
  QC_FIELDS(QC_F(23, NickName), QC_F(24, Email), QC_F(35, Phone), QC_F(30, Level), QC_F(38, Rank),
            QC_F(36, TotalMatch), QC_F(37, TotalWinMatch), QC_F(39, Season), QC_F(40, PriceChangeNickname))
};

struct ATH8_ChangeProfile_Request : RequestBase {
  QC_MESSAGE(ATH8_ChangeProfile_Request, RequestBase, 175, "ATH8")
  wire::Text NickName;  // empty when only the avatar changes
  wire::Text Avatar;    // avatar number as text; empty when only the name changes
  wire::Text PasswordLevel;
  wire::Text Password;
  wire::Text Phone;
  wire::Text Otp;
  QC_FIELDS(QC_F(23, NickName), QC_F(31, Avatar), QC_SECRET(44, PasswordLevel), QC_SECRET(11, Password),
            QC_F(35, Phone), QC_SECRET(47, Otp))
};

struct ATH8_ChangeProfile_Response : ResponseBase {
  QC_MESSAGE(ATH8_ChangeProfile_Response, ResponseBase, 175, "ATH8")
  wire::Text Avatar;
  wire::Text NickName;
  wire::Text Email;
  wire::Text Phone;
  std::int32_t Coin = 0;
  std::int32_t Gem = 0;
  std::int32_t Ruby = 0;
  std::int32_t Light = 0;
  QC_FIELDS(QC_F(31, Avatar), QC_F(23, NickName), QC_F(24, Email), QC_F(35, Phone), QC_F(26, Coin),
            QC_F(27, Gem), QC_F(28, Ruby), QC_F(25, Light))
};

struct ATH9_Request : RequestBase {
  QC_MESSAGE(ATH9_Request, RequestBase, 109, "ATH9")
};

// The lobby's badge counters; the push carries the same eighteen.
#define QC_ATH9_COUNTERS                                                                                   \
  std::int16_t UnReadNumberChat = 0;                                                                       \
  std::int16_t UnReadNumberAnnounceSystem = 0;                                                             \
  std::int16_t UnReadNumberAnnouncePerson = 0;                                                             \
  std::int16_t UnReadNumberLuckyWheel = 0;                                                                 \
  std::int32_t TimeToFreeLucky = 0; /* until the next free lucky-wheel draw */                             \
  std::int16_t UnReadNumberDailyEvent = 0;                                                                 \
  std::int16_t UnReadNumberEvent = 0;                                                                      \
  std::int16_t UnReadNumberMission = 0;                                                                    \
  std::int16_t NumberInviteFriend = 0;                                                                     \
  std::int16_t UnReadNumberChatFriend = 0;                                                                 \
  bool ActiveCashout = false;                                                                              \
  std::int16_t ActiveGuid = 0; /* tutorial state */                                                        \
  wire::Text Message;                                                                                      \
  std::int16_t EventTaskCanExchange = 0;                                                                   \
  std::int16_t CanRevFirstCashInMission = 0;                                                               \
  std::int16_t UnReadNumberDailyLoginBox = 0;                                                              \
  std::int16_t UnReadNumberMisionDaily = 0;                                                                \
  std::int16_t UnReadNumberActiveGift = 0;                                                                 \
  QC_FIELDS(QC_F(53, UnReadNumberChat), QC_F(61, UnReadNumberAnnounceSystem),                              \
            QC_F(54, UnReadNumberAnnouncePerson), QC_F(55, UnReadNumberLuckyWheel),                        \
            QC_F(67, TimeToFreeLucky), QC_F(56, UnReadNumberDailyEvent), QC_F(57, UnReadNumberEvent),      \
            QC_F(58, UnReadNumberMission), QC_F(59, NumberInviteFriend), QC_F(60, UnReadNumberChatFriend), \
            QC_F(62, ActiveCashout), QC_F(63, ActiveGuid), QC_F(33, Message),                              \
            QC_F(68, EventTaskCanExchange), QC_F(69, CanRevFirstCashInMission),                            \
            QC_F(70, UnReadNumberDailyLoginBox), QC_F(71, UnReadNumberMisionDaily),                        \
            QC_F(72, UnReadNumberActiveGift))

struct ATH9_Response : ResponseBase {
  QC_MESSAGE(ATH9_Response, ResponseBase, 109, "ATH9")
  QC_ATH9_COUNTERS
};

struct ATH9_NotifyNumber_Push : PushBase {
  QC_MESSAGE(ATH9_NotifyNumber_Push, PushBase, 109, "ATH9")
  QC_ATH9_COUNTERS
};

#undef QC_ATH9_COUNTERS

struct ATH10_StartGuid_Request : RequestBase {
  QC_MESSAGE(ATH10_StartGuid_Request, RequestBase, 100, "ATH10")
};

struct ATH10_StartGuid_Response : ResponseBase {
  QC_MESSAGE(ATH10_StartGuid_Response, ResponseBase, 100, "ATH10")
};

struct ATH11_EndGuid_Request : RequestBase {
  QC_MESSAGE(ATH11_EndGuid_Request, RequestBase, 99, "ATH11")
};

struct ATH11_EndGuid_Response : ResponseBase {
  QC_MESSAGE(ATH11_EndGuid_Response, ResponseBase, 99, "ATH11")
  std::int32_t Bonus = 0;  // reward for finishing the tutorial
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(64, Bonus), QC_F(28, CurrentRuby))
};

}  // namespace GameProtocol::ATH
