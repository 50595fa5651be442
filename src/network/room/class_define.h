/*
 * Gives each record type that travels as a custom wire value its one-byte type code. The values
 * are part of the wire format, so both ends must agree on them, and renumbering one breaks the
 * exchange with a peer that still uses the old number. The codes are distinct, running from 2 to
 * 39 and from 45 to 78.
 */
#pragma once
// Type codes of the records that travel as custom wire types; codes 40 to 44 have no name. The registration
// table binds each to its record.
#include <cstdint>

namespace Tarvic::LoadBalancingPeer {

struct ClassDefine {
  static constexpr std::uint8_t HistoryAccount = 2;
  static constexpr std::uint8_t StatisticAccountMode = 3;
  static constexpr std::uint8_t AnnCate = 4;
  static constexpr std::uint8_t Announce = 5;
  static constexpr std::uint8_t EventTop = 6;
  static constexpr std::uint8_t EventTopPlayer = 7;
  static constexpr std::uint8_t Friend = 8;
  static constexpr std::uint8_t PropertiesBullet = 9;
  static constexpr std::uint8_t PropertiesGun = 10;
  static constexpr std::uint8_t BuySellHistoryItem = 11;
  static constexpr std::uint8_t Chat = 12;
  static constexpr std::uint8_t DailyReward = 13;
  static constexpr std::uint8_t EventItem = 14;
  static constexpr std::uint8_t EventTask = 15;
  // The records named for events are not in one run: EventTop and EventTopPlayer are 6 and 7,
  // EventItem and EventTask 14 and 15, and this one 16.
  static constexpr std::uint8_t Event = 16;
  static constexpr std::uint8_t GachaItem = 17;
  static constexpr std::uint8_t GachaTicket = 18;
  // Item, ItemData (37), ShopItem (47) and ItemInventory (48) are separate codes; using one for
  // another selects the wrong record type.
  static constexpr std::uint8_t Item = 19;
  static constexpr std::uint8_t MissionReward = 20;
  static constexpr std::uint8_t TopCate = 21;
  static constexpr std::uint8_t TopPlayer = 22;
  static constexpr std::uint8_t InvitePlayer = 23;
  static constexpr std::uint8_t ChatDetail = 24;
  static constexpr std::uint8_t CashoutItem = 25;
  static constexpr std::uint8_t CateIAP = 26;
  static constexpr std::uint8_t GiveCashHistory = 27;
  static constexpr std::uint8_t HistoryCharging = 28;
  static constexpr std::uint8_t Package = 29;
  static constexpr std::uint8_t Telco = 30;
  static constexpr std::uint8_t Game = 31;
  static constexpr std::uint8_t Player = 32;
  static constexpr std::uint8_t CharacterRequest = 33;
  static constexpr std::uint8_t Character = 34;
  static constexpr std::uint8_t PlayerUpdate = 35;
  static constexpr std::uint8_t PlayerGameInfo = 36;
  static constexpr std::uint8_t ItemData = 37;
  static constexpr std::uint8_t Reward = 38;
  static constexpr std::uint8_t GachaLastUser = 39;
  // Numbering resumes here after the gap, so code that walks the values from 2 to 78 must expect
  // five without a name.
  static constexpr std::uint8_t Skin = 45;
  static constexpr std::uint8_t Skill = 46;
  static constexpr std::uint8_t ShopItem = 47;
  static constexpr std::uint8_t ItemInventory = 48;
  static constexpr std::uint8_t GemsSlot = 49;
  static constexpr std::uint8_t GemsSlotDetail = 50;
  static constexpr std::uint8_t GameMode = 51;
  static constexpr std::uint8_t MissionItem = 52;
  static constexpr std::uint8_t TeamPlayer = 53;
  static constexpr std::uint8_t ActiveGift = 54;
  static constexpr std::uint8_t ReceiveItem = 55;
  static constexpr std::uint8_t SeasonInfo = 56;
  static constexpr std::uint8_t BannerAdmob = 57;
  static constexpr std::uint8_t HeroStatistic = 58;
  static constexpr std::uint8_t SeasonMode = 59;
  static constexpr std::uint8_t OffMapInfo = 60;
  static constexpr std::uint8_t PreciousCate = 61;
  static constexpr std::uint8_t Precious = 62;
  static constexpr std::uint8_t OffLineRewardItem = 63;
  static constexpr std::uint8_t OffChapterReward = 64;
  static constexpr std::uint8_t Pet = 65;
  static constexpr std::uint8_t OffMapEnemy = 66;
  static constexpr std::uint8_t OffMapConfig = 67;
  // Related codes are not a clean range: a test for 68 to 75 would take in Material (73) along
  // with the guild records.
  static constexpr std::uint8_t Guild = 68;
  static constexpr std::uint8_t GuildMember = 69;
  static constexpr std::uint8_t GuldShop = 70;
  static constexpr std::uint8_t GuildGod = 71;
  static constexpr std::uint8_t GuildBenefit = 72;
  static constexpr std::uint8_t Material = 73;
  static constexpr std::uint8_t GuildItem = 74;
  static constexpr std::uint8_t GuildHistory = 75;
  static constexpr std::uint8_t PetSkill = 76;
  static constexpr std::uint8_t DunCate = 77;
  // The highest code here. Custom values also carry the room layer's rotations (81) and vectors
  // (86, 87), so an added record must keep clear of those numbers as well as the ones above.
  static constexpr std::uint8_t DunLevel = 78;
};

}  // namespace Tarvic::LoadBalancingPeer
