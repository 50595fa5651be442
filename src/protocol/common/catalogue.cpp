#include "protocol/common/catalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/services/log.h"
#include "network/wire/bounding_box.h"
#include "network/wire/custom_type_registry.h"
#include "network/wire/packet_vocabulary.h"
#include "network/wire/protocols.h"
#include "network/wire/vector.h"
#include "protocol/acc/acc_records.h"
#include "protocol/act/act_messages.h"
#include "protocol/ann/ann_messages.h"
#include "protocol/dun/dun_messages.h"
#include "protocol/equ/equ_records.h"
#include "protocol/evt/evt_messages.h"
#include "protocol/fri/fri_records.h"
#include "protocol/gac/gac_messages.h"
#include "protocol/gam/gam_records.h"
#include "protocol/gui/gui_records.h"
#include "protocol/ivt/ivt_records.h"
#include "protocol/lob/lob_records.h"
#include "protocol/mah/mah_records.h"
#include "protocol/match/match_records.h"
#include "protocol/mol/mol_records.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/msn/msn_messages.h"
#include "protocol/pay/pay_records.h"
#include "protocol/pet/pet_records.h"
#include "protocol/sbi/sbi_records.h"
#include "protocol/sea/sea_messages.h"
#include "protocol/shp/shp_records.h"

#define QC_FAMILY(ns)                        \
  namespace ns {                             \
  const protocol::Family& CatalogueFamily(); \
  }
QC_FAMILY(GameProtocol::ACC)
QC_FAMILY(GameProtocol::ACT)
QC_FAMILY(GameProtocol::ANN)
QC_FAMILY(GameProtocol::ATH)
QC_FAMILY(GameProtocol::DUN)
QC_FAMILY(GameProtocol::EQU)
QC_FAMILY(GameProtocol::EVT)
QC_FAMILY(GameProtocol::FRI)
QC_FAMILY(GameProtocol::GAC)
QC_FAMILY(GameProtocol::Gacha)
QC_FAMILY(GameProtocol::GAM)
QC_FAMILY(GameProtocol::GUI)
QC_FAMILY(GameProtocol::IVT)
QC_FAMILY(GameProtocol::LOB)
QC_FAMILY(GameProtocol::MAH)
QC_FAMILY(GameProtocol::MOL)
QC_FAMILY(GameProtocol::MSG)
QC_FAMILY(GameProtocol::MSN)
QC_FAMILY(GameProtocol::PAY)
QC_FAMILY(GameProtocol::PET)
QC_FAMILY(GameProtocol::PNG)
QC_FAMILY(GameProtocol::SBI)
QC_FAMILY(GameProtocol::SEA)
QC_FAMILY(GameProtocol::SHP)
QC_FAMILY(GameProtocol::UDT)
QC_FAMILY(Ravok::Controller)
#undef QC_FAMILY

namespace protocol {
namespace {

using GameServer::Common::Protocols;

template <class R>
wire::CustomTypeRegistry::Entry EntryOf() {
  const wire::RecordInfo& info = R::Describe();
  return {info.code, info.full_name, info.reencode, info.describe};
}

// The families whose key-name lists the dump knows; the others (EVT, GAC,
// IVT, and the run code "REP") have none, and their dump is a failure text.
constexpr std::array<std::string_view, 21> kNamedFamilies = {"ACC", "ACT", "ANN", "ATH", "DUN", "EQU", "FRI",
                                                             "GAM", "GUI", "LOB", "MAH", "MOL", "MSG", "MSN",
                                                             "PAY", "PET", "PNG", "SBI", "SEA", "SHP", "UDT"};

template <class Enum>
void NameKeys(wire::PacketVocabulary& vocabulary, std::string_view family,
              std::initializer_list<std::pair<Enum, std::string_view>> names) {
  for (const auto& [key, name] : names) vocabulary.NameKey(family, static_cast<std::uint8_t>(key), name);
}

}  // namespace

const std::vector<const Family*>& Families() {
  static const std::vector<const Family*> families = {
      &GameProtocol::ACC::CatalogueFamily(), &GameProtocol::ACT::CatalogueFamily(),
      &GameProtocol::ANN::CatalogueFamily(), &GameProtocol::ATH::CatalogueFamily(),
      &GameProtocol::DUN::CatalogueFamily(), &GameProtocol::EQU::CatalogueFamily(),
      &GameProtocol::EVT::CatalogueFamily(), &GameProtocol::FRI::CatalogueFamily(),
      &GameProtocol::GAC::CatalogueFamily(), &GameProtocol::Gacha::CatalogueFamily(),
      &GameProtocol::GAM::CatalogueFamily(), &GameProtocol::GUI::CatalogueFamily(),
      &GameProtocol::IVT::CatalogueFamily(), &GameProtocol::LOB::CatalogueFamily(),
      &GameProtocol::MAH::CatalogueFamily(), &GameProtocol::MOL::CatalogueFamily(),
      &GameProtocol::MSG::CatalogueFamily(), &GameProtocol::MSN::CatalogueFamily(),
      &GameProtocol::PAY::CatalogueFamily(), &GameProtocol::PET::CatalogueFamily(),
      &GameProtocol::PNG::CatalogueFamily(), &GameProtocol::SBI::CatalogueFamily(),
      &GameProtocol::SEA::CatalogueFamily(), &GameProtocol::SHP::CatalogueFamily(),
      &GameProtocol::UDT::CatalogueFamily(), &Ravok::Controller::CatalogueFamily()};
  return families;
}

std::vector<const wire::MessageInfo*> AllMessages() {
  std::vector<const wire::MessageInfo*> messages;
  for (const Family* family : Families())
    messages.insert(messages.end(), family->messages.begin(), family->messages.end());
  return messages;
}

std::vector<const wire::RecordInfo*> AllRecords() {
  std::vector<const wire::RecordInfo*> records;
  for (const Family* family : Families())
    records.insert(records.end(), family->records.begin(), family->records.end());
  return records;
}

void RegisterCustomObjects(wire::CustomTypeRegistry& registry) {
  engine::Log::Info("Protocol", "RegisterCustomObjects");
  namespace G = GameProtocol;
  const wire::CustomTypeRegistry::Entry entries[] = {
      EntryOf<G::SBI::Game>(),
      EntryOf<G::SBI::Player>(),
      EntryOf<G::LOB::Entiies::TopCate>(),
      EntryOf<G::LOB::Entiies::TopPlayer>(),
      EntryOf<G::FRI::Entities::Friend>(),
      EntryOf<G::LOB::Entiies::Event>(),
      EntryOf<G::LOB::Entiies::EventItem>(),
      EntryOf<G::LOB::Entiies::EventTask>(),
      EntryOf<G::LOB::Entiies::DailyReward>(),
      EntryOf<G::LOB::Entiies::BuySellHistoryItem>(),
      EntryOf<G::LOB::Entiies::GachaItem>(),
      EntryOf<G::LOB::Entiies::MissionReward>(),
      EntryOf<G::LOB::Entiies::ItemReward>(),
      EntryOf<G::GAC::GachaLastUser>(),
      EntryOf<G::ACC::StatisticAccountMode>(),
      EntryOf<G::LOB::Entiies::Chat>(),
      EntryOf<G::ACC::HistoryAccount>(),
      EntryOf<G::PAY::Entities::Package>(),
      EntryOf<G::ANN::Announce>(),
      EntryOf<G::PAY::Entities::Telco>(),
      EntryOf<G::PAY::Entities::HistoryCharging>(),
      EntryOf<G::PAY::Entities::CateIAP>(),
      {0, "TarvicHive.Model.Vector",
       [](wire::ByteView body) { return Protocols::SerializeVector(Protocols::DeserializeVector(body)); },
       [](wire::ByteView body) { return Protocols::DeserializeVector(body).ToString(); }},
      {1, "TarvicHive.Model.BoundingBox",
       [](wire::ByteView body) {
         return Protocols::SerializeBoundingBox(Protocols::DeserializeBoundingBox(body));
       },
       [](wire::ByteView body) { return Protocols::DeserializeBoundingBox(body).ToString(); }},
      EntryOf<Ravok::Controller::CharactersRequest>(),
      EntryOf<G::GAM::Reward>(),
      EntryOf<G::MSG::ChatDetail>(),
      EntryOf<G::PAY::Entities::GiveCashHistory>(),
      EntryOf<G::MAH::InvitePlayer>(),
      EntryOf<G::EVT::EventTop>(),
      EntryOf<G::EVT::EventTopPlayer>(),
      EntryOf<G::GAM::PlayerGameInfo>(),
      EntryOf<G::GAM::ItemData>(),
      EntryOf<G::GAM::PlayerUpdate>(),
      EntryOf<Ravok::Controller::PropertiesGun>(),
      EntryOf<Ravok::Controller::PropertiesBullet>(),
      EntryOf<G::SHP::Character>(),
      EntryOf<G::SHP::Skill>(),
      EntryOf<G::SHP::Skin>(),
      EntryOf<G::SHP::ShopItem>(),
      EntryOf<G::IVT::ItemInventory>(),
      EntryOf<G::IVT::GemsSlotDetail>(),
      EntryOf<G::IVT::GemsSlot>(),
      EntryOf<G::SBI::GameMode>(),
      EntryOf<G::MAH::TeamPlayer>(),
      EntryOf<G::IVT::ReceiveItem>(),
      EntryOf<G::ACT::ActiveGift>(),
      EntryOf<G::EVT::BannerAdmob>(),
      EntryOf<G::SEA::SeasonInfo>(),
      EntryOf<G::ACC::HeroStatistic>(),
      EntryOf<G::ACC::SeasonMode>(),
      EntryOf<G::EQU::Entities::Precious>(),
      EntryOf<G::EQU::Entities::PreciousCate>(),
      EntryOf<G::EQU::Entities::Material>(),
      EntryOf<G::MOL::OffChapterReward>(),
      EntryOf<G::MOL::Entities::OffMapConfig>(),
      EntryOf<G::MOL::Entities::OffMapEnemy>(),
      EntryOf<G::MOL::OffMapInfo>(),
      EntryOf<G::MOL::OffRewardItem>(),
      EntryOf<G::PET::Entities::Pet>(),
      EntryOf<G::PET::Entities::PetSkill>(),
      EntryOf<G::GUI::Entities::Guild>(),
      EntryOf<G::GUI::Entities::GuildBenefit>(),
      EntryOf<G::GUI::Entities::GuildGod>(),
      EntryOf<G::GUI::Entities::GuildHistory>(),
      EntryOf<G::GUI::Entities::GuildMember>(),
      EntryOf<G::GUI::Entities::GuildShop>(),
      EntryOf<G::GUI::Entities::GuildItem>(),
      EntryOf<G::DUN::Entities::DunCate>(),
      EntryOf<G::DUN::Entities::DunLevel>(),
  };
  for (const auto& entry : entries) registry.Register(entry);
}

void RegisterPacketVocabulary(wire::PacketVocabulary& vocabulary) {
  using GameProtocol::ACT::ACT_ParameterCode;
  using GameProtocol::MSN::MSN_ParameterCode;
  using GameProtocol::SEA::SEA_ParameterCode;
  NameKeys<ACT_ParameterCode>(vocabulary, "ACT",
                              {{ACT_ParameterCode::MissionReward, "MissionReward"},
                               {ACT_ParameterCode::ActivePoint, "ActivePoint"},
                               {ACT_ParameterCode::Time, "Time"},
                               {ACT_ParameterCode::Coin, "Coin"},
                               {ACT_ParameterCode::Ruby, "Ruby"},
                               {ACT_ParameterCode::Id, "Id"},
                               {ACT_ParameterCode::Total, "Total"},
                               {ACT_ParameterCode::Reward, "Reward"}});
  NameKeys<MSN_ParameterCode>(vocabulary, "MSN",
                              {{MSN_ParameterCode::Ruby, "Ruby"},
                               {MSN_ParameterCode::Coin, "Coin"},
                               {MSN_ParameterCode::Mission, "Mission"}});
  NameKeys<SEA_ParameterCode>(vocabulary, "SEA",
                              {{SEA_ParameterCode::Seasons, "Seasons"},
                               {SEA_ParameterCode::Num, "Num"},
                               {SEA_ParameterCode::TimeRemain, "TimeRemain"},
                               {SEA_ParameterCode::Coin, "Coin"},
                               {SEA_ParameterCode::Ruby, "Ruby"},
                               {SEA_ParameterCode::RankPoint, "RankPoint"}});
  for (const wire::MessageInfo* message : AllMessages()) {
    std::string_view family = message->run_code.substr(0, 3);
    bool named = std::find(kNamedFamilies.begin(), kNamedFamilies.end(), family) != kNamedFamilies.end();
    bool listed = family == "ACT" || family == "MSN" || family == "SEA";
    if (named) vocabulary.DeclareFamily(family);
    for (const wire::FieldInfo& field : message->fields) {
      if (named && !listed && field.key >= 10) vocabulary.NameKey(family, field.key, field.name);
      if (field.flags & wire::kSecret) vocabulary.MaskKey(message->run_code, field.key);
    }
  }
}

}  // namespace protocol
