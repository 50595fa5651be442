/*
 * Declares the clan requests and responses as plain structs whose QC_FIELDS line binds each member
 * to a numeric key. A request and its response share one number and one tag, and the push reuses
 * those of the GUI3 pair. Keys have meaning only within a message: 10 is a clan id in one and a
 * list of shop lines in another. Larger data travels as the records of gui_records.h, and ids
 * taken from those records go back in later requests.
 */
#pragma once
// The clan screen: the player's clan, the list, members and requests, every
// change of membership or clan text (GUI3, by GuildAction), founding, worship,
// the shop, the history and the clan-level benefits. The server decides.
#include "network/wire/message_base.h"
#include "protocol/gui/gui_records.h"

namespace GameProtocol::GUI {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct GUI0_GuildInfo_Request : RequestBase {
  // The number does not follow the tag all the way: GUI0 to GUI8 run from 41 down to 33, but GUI9
  // is 30, GUI10 is 32 and GUI11 is 31. Look it up rather than computing it.
  QC_MESSAGE(GUI0_GuildInfo_Request, RequestBase, 41, "GUI0")
};

struct GUI0_GuildInfo_Response : ResponseBase {
  // Guild is a Maybe, so a reader has two cases to handle: no record at all, and a record whose Id
  // is 0 or less, which also means no clan.
  QC_MESSAGE(GUI0_GuildInfo_Response, ResponseBase, 41, "GUI0")
  wire::Maybe<Entities::Guild> Guild;
  std::int32_t NumReqMember = 0;  // pending join requests
  std::int32_t FeeCreateGuild = 0;
  std::int32_t FeeChangeName = 0;
  std::int32_t CurrentCongHien = 0;
  // "Leave" means remaining, not departing. Key 30 carries such a counter in several responses,
  // but what is counted differs: benefit collections here, worships in GUI5, purchases of a shop
  // line in GUI8.
  std::int32_t NumLeave = 0;  // benefit collections left
  QC_FIELDS(QC_F(10, Guild), QC_F(14, NumReqMember), QC_F(19, FeeCreateGuild), QC_F(23, FeeChangeName),
            QC_F(26, CurrentCongHien), QC_F(30, NumLeave))
};

struct GUI1_Guilds_Request : RequestBase {
  QC_MESSAGE(GUI1_Guilds_Request, RequestBase, 40, "GUI1")
  wire::Text GuildIdOrName;  // empty: the general list
  // One text serves for both an id and a name, so an id has to be written as text.
  QC_FIELDS(QC_F(16, GuildIdOrName))
};

struct GUI1_Guilds_Response : ResponseBase {
  QC_MESSAGE(GUI1_Guilds_Response, ResponseBase, 40, "GUI1")
  wire::Array<Entities::Guild> Guilds;
  QC_FIELDS(QC_F(10, Guilds))
};

struct GUI2_GuildMember_Request : RequestBase {
  // The default 0 is neither of the two listed values, so the sender must set Type.
  QC_MESSAGE(GUI2_GuildMember_Request, RequestBase, 39, "GUI2")
  std::uint8_t Type = 0;  // 2 members, 1 join requests
  QC_FIELDS(QC_F(12, Type))
};

struct GUI2_GuildMember_Response : ResponseBase {
  // The rows use key 11, not the key 10 that holds the list in the other list responses. Join
  // requests arrive as the same GuildMember record, which has RequestJoinDate for them.
  QC_MESSAGE(GUI2_GuildMember_Response, ResponseBase, 39, "GUI2")
  wire::Array<Entities::GuildMember> GuildMember;
  std::int32_t Amount = 0;
  QC_FIELDS(QC_F(11, GuildMember), QC_F(14, Amount))
};

struct GUI3_GuildAction_Request : RequestBase {
  // One message covers every membership and text change, so which members matter depends on
  // GuildAction. Content has a use for actions 10 and 11.
  QC_MESSAGE(GUI3_GuildAction_Request, RequestBase, 38, "GUI3")
  std::int32_t GuildId = 0;
  std::int64_t UserId = 0;
  std::uint8_t GuildAction = 0;
  wire::Text Content;  // the new text for actions 10 and 11
  QC_FIELDS(QC_F(10, GuildId), QC_F(11, UserId), QC_F(13, GuildAction), QC_F(22, Content))
};

struct GUI3_GuildAction_Response : ResponseBase {
  // Gives back UserId, GuildAction and Content under the same keys as the request, but no GuildId.
  QC_MESSAGE(GUI3_GuildAction_Response, ResponseBase, 38, "GUI3")
  std::int64_t UserId = 0;
  std::uint8_t GuildAction = 0;
  wire::Text Content;
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(11, UserId), QC_F(13, GuildAction), QC_F(22, Content), QC_F(25, CurrentRuby))
};

struct GUI4_GuildCreate_Request : RequestBase {
  QC_MESSAGE(GUI4_GuildCreate_Request, RequestBase, 37, "GUI4")
  wire::Text Name;
  wire::Text Desc;
  // Text even though it holds a number: the first emblem is "1", not "0".
  wire::Text Photo;  // the emblem's place in the emblem list, from 1, as decimal text
  QC_FIELDS(QC_F(16, Name), QC_F(17, Desc), QC_F(18, Photo))
};

struct GUI4_GuildCreate_Response : ResponseBase {
  // Carries the ruby balance but no Guild record, so the new clan's id and details have to come
  // from a message that does, such as GUI0.
  QC_MESSAGE(GUI4_GuildCreate_Response, ResponseBase, 37, "GUI4")
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(25, CurrentRuby))
};

struct GUI5_GuildGods_Request : RequestBase {
  QC_MESSAGE(GUI5_GuildGods_Request, RequestBase, 36, "GUI5")
};

struct GUI5_GuildGods_Response : ResponseBase {
  QC_MESSAGE(GUI5_GuildGods_Response, ResponseBase, 36, "GUI5")
  wire::Array<Entities::GuildGod> GuildGods;
  std::int32_t NumLeave = 0;  // worships left today
  QC_FIELDS(QC_F(10, GuildGods), QC_F(30, NumLeave))
};

struct GUI6_GuildThankGod_Request : RequestBase {
  // Id is GuildGod::Id from the GUI5 list.
  QC_MESSAGE(GUI6_GuildThankGod_Request, RequestBase, 35, "GUI6")
  std::int32_t Id = 0;
  QC_FIELDS(QC_F(15, Id))
};

struct GUI6_GuildThankGod_Response : ResponseBase {
  // Repeats the list of GUI5 under the same key, along with the balances, so one handler for the
  // list can serve both responses.
  QC_MESSAGE(GUI6_GuildThankGod_Response, ResponseBase, 35, "GUI6")
  wire::Array<Entities::GuildGod> GuildGods;
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::int32_t CurrentCongHien = 0;
  std::int32_t NumLeave = 0;
  QC_FIELDS(QC_F(10, GuildGods), QC_F(24, CurrentCoin), QC_F(25, CurrentRuby), QC_F(26, CurrentCongHien),
            QC_F(30, NumLeave))
};

struct GUI7_GuildShop_Request : RequestBase {
  QC_MESSAGE(GUI7_GuildShop_Request, RequestBase, 34, "GUI7")
};

struct GUI7_GuildShop_Response : ResponseBase {
  QC_MESSAGE(GUI7_GuildShop_Response, ResponseBase, 34, "GUI7")
  wire::Array<Entities::GuildShop> GuildShops;
  QC_FIELDS(QC_F(10, GuildShops))
};

struct GUI8_GuildShopBuy_Request : RequestBase {
  // Id is GuildShop::Id, the shop line, and not the ItemId of the GuildItem inside it.
  QC_MESSAGE(GUI8_GuildShopBuy_Request, RequestBase, 33, "GUI8")
  std::int32_t Id = 0;
  QC_FIELDS(QC_F(15, Id))
};

struct GUI8_GuildShopBuy_Response : ResponseBase {
  // Key 10 holds at most one record here, while GUI7 puts an array of the same record under that
  // key; the two cannot share a field type.
  QC_MESSAGE(GUI8_GuildShopBuy_Response, ResponseBase, 33, "GUI8")
  wire::Maybe<Entities::GuildShop> GuildShops;  // one line under the plural name
  std::int32_t Id = 0;
  std::int32_t CurrentCongHien = 0;
  std::int32_t NumBuyLeave = 0;
  QC_FIELDS(QC_F(10, GuildShops), QC_F(15, Id), QC_F(26, CurrentCongHien), QC_F(30, NumBuyLeave))
};

struct GUI9_GuildHistory_Request : RequestBase {
  QC_MESSAGE(GUI9_GuildHistory_Request, RequestBase, 30, "GUI9")
  std::int32_t Offset = 0;  // rows a page
  std::int32_t Page = 0;
  QC_FIELDS(QC_F(27, Offset), QC_F(28, Page))
};

struct GUI9_GuildHistory_Response : ResponseBase {
  QC_MESSAGE(GUI9_GuildHistory_Response, ResponseBase, 30, "GUI9")
  wire::Array<Entities::GuildHistory> GuildHistory;
  std::int32_t TotalPage = 0;
  QC_FIELDS(QC_F(10, GuildHistory), QC_F(29, TotalPage))
};

struct GUI10_GuildBenefits_Request : RequestBase {
  QC_MESSAGE(GUI10_GuildBenefits_Request, RequestBase, 32, "GUI10")
};

struct GUI10_GuildBenefit_Response : ResponseBase {
  // GuildBenefits holds one GuildBenefit per entry, each with its own GuildLevel and nested item
  // list.
  QC_MESSAGE(GUI10_GuildBenefit_Response, ResponseBase, 32, "GUI10")
  wire::Array<Entities::GuildBenefit> GuildBenefits;
  std::int32_t NumLeave = 0;
  QC_FIELDS(QC_F(10, GuildBenefits), QC_F(30, NumLeave))
};

struct GUI11_GuildBenefit_Request : RequestBase {
  QC_MESSAGE(GUI11_GuildBenefit_Request, RequestBase, 31, "GUI11")
};

struct GUI11_GuildBenefit_Response : ResponseBase {
  // The same name and key as in GUI10 hold a different record here: plain GuildItem entries. Ruby,
  // Coin and CongHien are separate from the Current values under keys 24 to 26, and the Current
  // coin and ruby are 64-bit where the plain ones are 32-bit.
  QC_MESSAGE(GUI11_GuildBenefit_Response, ResponseBase, 31, "GUI11")
  wire::Array<Entities::GuildItem> GuildBenefits;  // the items received
  std::int32_t Ruby = 0;
  std::int32_t Coin = 0;
  std::int32_t CongHien = 0;
  std::int64_t CurrentCoin = 0;
  std::int64_t CurrentRuby = 0;
  std::int32_t CurrentCongHien = 0;
  std::int32_t NumLeave = 0;
  QC_FIELDS(QC_F(10, GuildBenefits), QC_F(19, Ruby), QC_F(20, Coin), QC_F(21, CongHien),
            QC_F(24, CurrentCoin), QC_F(25, CurrentRuby), QC_F(26, CurrentCongHien), QC_F(30, NumLeave))
};

}  // namespace GameProtocol::GUI

// A clan action announced to others; no screen handles it.
struct GUI3_Action_Push : GameProtocol::Protocol::PushBase {
  // Shares 38 and "GUI3" with the request and response, so the number alone does not tell the
  // three apart; the base type does. Nickname uses key 16, which is Name in GUI4.
  QC_MESSAGE(GUI3_Action_Push, GameProtocol::Protocol::PushBase, 38, "GUI3")
  std::uint8_t GuildAction = 0;
  std::int64_t UserId = 0;
  wire::Text Nickname;
  QC_FIELDS(QC_F(13, GuildAction), QC_F(11, UserId), QC_F(16, Nickname))
};
