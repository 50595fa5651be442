// The byte layouts the server relies on, checked against literal bytes.
#include <gtest/gtest.h>

#include "network/wire/byte_reader.h"
#include "network/wire/wire_error.h"
#include "protocol/acc/acc_records.h"
#include "protocol/dun/dun_messages.h"
#include "protocol/equ/equ_records.h"
#include "protocol/evt/evt_messages.h"
#include "protocol/fri/fri_records.h"
#include "protocol/gac/gac_messages.h"
#include "protocol/gam/gam_records.h"
#include "protocol/ivt/ivt_records.h"
#include "protocol/lob/lob_records.h"
#include "protocol/mah/mah_records.h"
#include "protocol/match/match_records.h"
#include "protocol/mol/mol_records.h"
#include "protocol/pay/pay_records.h"
#include "protocol/pet/pet_records.h"
#include "protocol/sbi/sbi_records.h"
#include "protocol/sea/sea_messages.h"
#include "protocol/shp/shp_records.h"

namespace {

namespace G = GameProtocol;
using Ravok::Controller::CharactersRequest;
using Ravok::Controller::PropertiesBullet;
using Ravok::Controller::PropertiesGun;

// Measures a default-constructed record, whose texts and arrays are empty. A changed size means
// that a field was added, dropped or given another width.
template <class R>
std::size_t SizeOfEmpty() {
  return R::Serialize(R{}).size();
}

// Reads a little-endian int32 at a byte offset, by starting a reader on the rest of the bytes.
std::int32_t Int32At(const wire::Bytes& bytes, std::size_t at) {
  return wire::ByteReader(wire::ByteView(bytes).subspan(at)).ReadInt32();
}

TEST(RecordBytes, EmptyRecordsHaveTheirFixedSizes) {
  EXPECT_EQ(SizeOfEmpty<G::SBI::Player>(), 26U);
  EXPECT_EQ(SizeOfEmpty<G::MAH::TeamPlayer>(), 18U);
  EXPECT_EQ(SizeOfEmpty<G::ACC::SeasonMode>(), 5U);
  EXPECT_EQ(SizeOfEmpty<G::SHP::Character>(), 44U);
  EXPECT_EQ(SizeOfEmpty<G::IVT::GemsSlotDetail>(), 24U);
  EXPECT_EQ(SizeOfEmpty<G::IVT::GemsSlot>(), 13U);
  EXPECT_EQ(SizeOfEmpty<G::EQU::Entities::Precious>(), 112U);
  EXPECT_EQ(SizeOfEmpty<G::PET::Entities::Pet>(), 14U);
  EXPECT_EQ(SizeOfEmpty<G::PET::Entities::PetSkill>(), 8U);
  EXPECT_EQ(SizeOfEmpty<G::DUN::Entities::DunLevel>(), 33U);
  EXPECT_EQ(SizeOfEmpty<G::DUN::Entities::DunCate>(), 7U);
  EXPECT_EQ(SizeOfEmpty<G::MOL::OffMapInfo>(), 36U);
  EXPECT_EQ(SizeOfEmpty<G::MOL::Entities::OffMapConfig>(), 12U);
  EXPECT_EQ(SizeOfEmpty<G::MOL::OffRewardItem>(), 29U);
  EXPECT_EQ(SizeOfEmpty<G::SEA::SeasonInfo>(), 12U);
  // Here the bytes themselves are pinned, not only their number.
  EXPECT_EQ(G::GAC::GachaLastUser::Serialize(G::GAC::GachaLastUser{}), (wire::Bytes{0, 0, 0}));
  // 84 is 4 leading bytes plus five vector blocks of 16, each a 4-byte length and three 4-byte
  // floats.
  EXPECT_EQ(SizeOfEmpty<CharactersRequest>(), 84U);
  EXPECT_EQ(SizeOfEmpty<PropertiesBullet>(), 20U);
  EXPECT_EQ(SizeOfEmpty<PropertiesGun>(), 72U);
}

TEST(RecordBytes, HeroStatisticIsLittleEndian) {
  G::ACC::HeroStatistic statistic;
  statistic.CharacterId = 1;
  statistic.RateWin = 0.5F;
  // The id 1 comes first with its low byte in front. 0.5 is 0x3F000000 as a float, so its only
  // non-zero byte closes the record.
  EXPECT_EQ(G::ACC::HeroStatistic::Serialize(statistic), (wire::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F}));
}

TEST(RecordBytes, SnapshotMixesLittleEndianLengthsAndBigEndianFloats) {
  CharactersRequest snapshot;
  snapshot.Aiming = true;
  snapshot.Position = {1, 2, 3};
  wire::Bytes bytes = CharactersRequest::Serialize(snapshot);
  ASSERT_EQ(bytes.size(), 84U);
  // Aiming is the single byte at offset 2.
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 0);
  // The block length 12 is written low byte first, as 0C 00 00 00. The floats 1, 2 and 3 follow
  // high byte first, as 3F800000, 40000000 and 40400000.
  EXPECT_EQ(wire::Bytes(bytes.begin() + 4, bytes.begin() + 20),
            (wire::Bytes{0x0C, 0, 0, 0, 0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0}));
  // The other four vectors start every 16 bytes after the first, each with its own length.
  for (std::size_t at : {20U, 36U, 52U, 68U}) EXPECT_EQ(Int32At(bytes, at), 12);
  // A flag byte other than 0 or 1 still reads as true.
  bytes[2] = 7;
  EXPECT_TRUE(CharactersRequest::Desserialize(bytes).Aiming);
  // One byte less than 84 cuts the last float, and reading fails instead of filling in a zero.
  EXPECT_THROW(CharactersRequest::Desserialize(wire::ByteView(bytes.data(), 83)), wire::EndOfDataError);
}

TEST(RecordBytes, BulletFloatsAreLittleEndianAndLongBlocksAreSkipped) {
  PropertiesBullet bullet(25, 0, 0, 0);
  wire::Bytes bytes = PropertiesBullet::Serialize(bullet);
  // 25 is 0x41C80000 as a float, written here low byte first, unlike the floats of the snapshot's
  // vectors.
  EXPECT_EQ(wire::Bytes(bytes.begin(), bytes.begin() + 4), (wire::Bytes{0, 0, 0xC8, 0x41}));

  PropertiesGun gun;
  gun.SkillABullet.Speed = 3;
  gun.SkillBBullet.Speed = 4;
  wire::Bytes gun_bytes = PropertiesGun::Serialize(gun);
  // The first block takes 4 bytes of length and 20 of bullet, so the second block's length stands
  // at offset 24.
  EXPECT_EQ(Int32At(gun_bytes, 24), 20);
  // The second block declares 24 bytes and carries 4 more: they are skipped.
  gun_bytes[24] = 24;
  // Offset 48 is the end of the second bullet: 24, plus 4 for its length, plus 20 for its body.
  // The reader must go on from the declared length; otherwise it would take these four bytes for
  // the start of what follows.
  gun_bytes.insert(gun_bytes.begin() + 48, {9, 9, 9, 9});
  PropertiesGun read = PropertiesGun::Desserialize(gun_bytes);
  EXPECT_EQ(read.SkillABullet.Speed, 3);
  EXPECT_EQ(read.SkillBBullet.Speed, 4);
  // A block shorter than a bullet fails.
  wire::Bytes short_block = PropertiesGun::Serialize(gun);
  // A bullet needs 20 bytes. With 16 declared, reading stops at the end of the block although the
  // buffer holds more, so a short block cannot borrow bytes from its neighbour.
  short_block[0] = 16;
  EXPECT_THROW(PropertiesGun::Desserialize(short_block), wire::EndOfDataError);
}

TEST(RecordBytes, WireOrderDiffersFromDeclarationWhereTheServerSaysSo) {
  G::FRI::Entities::Friend person;
  person.IsFriend = 1;
  person.State = 2;
  person.Avatar = "av";
  wire::Bytes bytes = G::FRI::Entities::Friend::Serialize(person);
  // UserId 8, two empty texts, then IsFriend, State, the avatar, Level.
  EXPECT_EQ(wire::Bytes(bytes.begin() + 10, bytes.begin() + 15), (wire::Bytes{1, 2, 2, 'a', 'v'}));
  G::FRI::Entities::Friend read = G::FRI::Entities::Friend::Desserialize(bytes);
  EXPECT_EQ(read.State, 2);
  EXPECT_EQ(read.Avatar, "av");
  EXPECT_EQ(read.Username, std::string());  // an absent text reads back empty

  G::EQU::Entities::Precious treasure;
  // The values all differ, so two fields swapped on the wire cannot go unnoticed.
  treasure.NumberStar = 5;
  treasure.CurrentExp = 6;
  treasure.MinExp = 7;
  treasure.TotalFusionPieces = 9;
  treasure.IncrUpId = 11;
  wire::Bytes precious = G::EQU::Entities::Precious::Serialize(treasure);
  // PreciousId 4, empty name 1, three single bytes, then IdEquip, Level, NumberStar.
  constexpr std::size_t kNumberStar = 4 + 1 + 3 + 4 + 4;
  // kNumberStar comes to 16, and CurrentExp follows at 20.
  EXPECT_EQ(Int32At(precious, kNumberStar), 5);
  EXPECT_EQ(Int32At(precious, kNumberStar + 4), 6);
  // Twelve four-byte steps on from 16 give 64. MinExp is written after TotalFusionPieces, at 68,
  // and IncrUpId after it, at 72.
  constexpr std::size_t kTotalFusion = kNumberStar + 4 * 12;
  EXPECT_EQ(Int32At(precious, kTotalFusion), 9);
  EXPECT_EQ(Int32At(precious, kTotalFusion + 4), 7);
  EXPECT_EQ(Int32At(precious, kTotalFusion + 8), 11);

  G::GAM::Reward line;
  // These three fields are neighbours on the wire. The avatar takes a length byte and one letter,
  // and Rank is a single byte.
  line.IsMVP = true;
  line.Avatar = "x";
  line.Rank = 4;
  wire::Bytes reward = G::GAM::Reward::Serialize(line);
  // CharacterId 4, UserId 8, empty name 1, Top 1, three ints 12: then IsMVP, the avatar, Rank.
  EXPECT_EQ(wire::Bytes(reward.begin() + 26, reward.begin() + 30), (wire::Bytes{1, 1, 'x', 4}));
}

TEST(RecordBytes, EventTopLeavesItsUnsentFieldsBehind) {
  G::EVT::EventTop event;
  event.Rewards = {3};
  event.State = 1;
  event.Type = 9;
  event.Hours = "10-12";
  event.DuringTimes = std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 2}};
  wire::Bytes bytes = G::EVT::EventTop::Serialize(event);
  // The array is its count 1 in four bytes, then the reward 3. State 1 comes later and Type 9 is
  // the last byte; Hours and DuringTimes leave no bytes at all.
  EXPECT_EQ(bytes, (wire::Bytes{0, 0, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 9}));
  G::EVT::EventTop read = G::EVT::EventTop::Desserialize(bytes);
  EXPECT_FALSE(read.Hours);
  EXPECT_FALSE(read.DuringTimes);
  EXPECT_EQ(read.Rewards, event.Rewards);
}

TEST(RecordBytes, ArraysAndNestedRecordsCarryCountsAndLengths) {
  G::PAY::Entities::Telco telco;
  telco.Amounts = {10, 20};
  telco.Rate = 2;
  wire::Bytes bytes = G::PAY::Entities::Telco::Serialize(telco);
  // Two empty texts take one byte each, then come the count 2, the amounts 10 and 20, and the rate
  // 2 as a little-endian float.
  EXPECT_EQ(bytes, (wire::Bytes{0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0x40}));
  // The text form has an order of its own: Rate is printed before Amounts, though it is written
  // after them.
  EXPECT_EQ(telco.ToString(), "{TelcoId: \"\", TelcoName: \"\", Rate: 2, Amounts: [10, 20]}");

  G::LOB::Entiies::EventTask task;
  task.ItemReqs.resize(1);
  wire::Bytes task_bytes = G::LOB::Entiies::EventTask::Serialize(task);
  // TaskId, count 1, then the element's length: its nested ItemReward block and YourNum.
  EXPECT_EQ(Int32At(task_bytes, 4), 1);
  std::int32_t element = Int32At(task_bytes, 8);
  // The element's length covers the nested block's own 4-byte length, the ItemReward bytes and the
  // 4 bytes of YourNum, but not itself.
  EXPECT_EQ(element, 4 + static_cast<std::int32_t>(G::LOB::Entiies::ItemReward::Serialize({}).size()) + 4);
  EXPECT_EQ(G::LOB::Entiies::EventTask::Desserialize(task_bytes).ItemReqs.size(), 1U);

  G::GAM::PlayerGameInfo player;
  wire::Bytes info = G::GAM::PlayerGameInfo::Serialize(player);
  // ActorNbr 4, empty nickname 1, CurrentWeaponId 2: then the Position block.
  EXPECT_EQ(wire::Bytes(info.begin() + 7, info.begin() + 23),
            (wire::Bytes{0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Writing again what was read must give the same bytes, so reader and writer agree on the whole
  // layout of an empty player.
  EXPECT_EQ(G::GAM::PlayerGameInfo::Serialize(G::GAM::PlayerGameInfo::Desserialize(info)), info);
}

TEST(RecordBytes, AbsentTextsAreWrittenEmptyAndSomeRecordsKeepTheEmptyText) {
  G::PET::Entities::Pet pet;
  ASSERT_FALSE(pet.Description);
  // Serializing changes the record it is given: the absent Description becomes an empty text. Code
  // that tells absent from empty has to look before this call.
  G::PET::Entities::Pet::Serialize(pet);
  EXPECT_EQ(pet.Description, std::string());
  EXPECT_EQ(G::PET::Entities::Pet::Desserialize(G::PET::Entities::Pet::Serialize(pet)).Description,
            std::string());

  G::SBI::Player player;
  G::SBI::Player::Serialize(player);
  EXPECT_EQ(player.Nickname, std::string());

  G::LOB::Entiies::Chat chat;  // the chat record does not store it back
  G::LOB::Entiies::Chat::Serialize(chat);
  EXPECT_FALSE(chat.FriendName);
  // The bytes have no mark for absent, so a reader gets an empty text even though the sender's
  // record still has none.
  EXPECT_EQ(G::LOB::Entiies::Chat::Desserialize(G::LOB::Entiies::Chat::Serialize(chat)).FriendName,
            std::string());
}

TEST(RecordBytes, DefaultsOfTheConstructors) {
  EXPECT_EQ(G::SBI::GameMode{}.TimePlay, 5);
  // Some records start with empty texts and others, such as Chat, with absent ones, so a fresh
  // record cannot be assumed to hold either.
  EXPECT_EQ(G::SBI::GameMode{}.Note, std::string());
  EXPECT_EQ(G::LOB::Entiies::Event{}.Title, std::string());
  EXPECT_FALSE(G::LOB::Entiies::Chat{}.Content);
  G::SHP::Character hero;
  hero.Avatar = "portrait";
  // The avatar is not sent with this record. It reads back absent and not empty, as a text that
  // was sent would.
  EXPECT_FALSE(G::SHP::Character::Desserialize(G::SHP::Character::Serialize(hero)).Avatar);
}

TEST(RecordBytes, TextForms) {
  G::SBI::Game game;
  game.RoomId = 7;
  game.RoomName = "abc";
  game.Mode = 1;
  game.TotalPlayer = 2;
  game.MaxPlayer = 4;
  // MasterPlayer is set only to show that the text form leaves it out.
  game.MasterPlayer = "boss";
  EXPECT_EQ(game.ToString(),
            "{RoomId: 7,RoomName: \"abc\",IsPassword: False,Mode: 1,Blind: 0,TotalPlayer: 2,MaxPlayer: 4}");
  G::LOB::Entiies::Chat chat;
  chat.Id = 5;
  chat.SenderNickname = "abc";
  std::string text = chat.ToString();
  // Searching backwards from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(text.rfind("{Id: 5, Sender: 0, ", 0), 0U) << text;
  EXPECT_NE(text.find("SenderNickname: \"abc\""), std::string::npos);
  // 12 is the length of the expected ending.
  EXPECT_EQ(text.substr(text.size() - 12), ", IsRead: 0}");
}

}  // namespace
