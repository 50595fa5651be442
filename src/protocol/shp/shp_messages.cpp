/*
 * Defines the hero and shop messages with their records and offers them as one family, built on
 * first use. Each request shares its opcode and run code with its response, such as 191 with
 * "SHP5" for a purchase, so only the base type tells the two directions apart.
 */
#include "protocol/shp/shp_messages.h"
#include "protocol/shp/shp_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::SHP {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.SHP";
}  // namespace

QC_DEFINE_RECORD(Character)
QC_DEFINE_RECORD(Skin)
QC_DEFINE_RECORD(Skill)
QC_DEFINE_RECORD(ShopItem)
QC_DEFINE_MESSAGE(SHP0_GetCharactersRequest)
QC_DEFINE_MESSAGE(SHP0_GetCharactersResponse)
QC_DEFINE_MESSAGE(SHP1_BuyCharacterRequest)
QC_DEFINE_MESSAGE(SHP1_BuyCharacterResponse)
QC_DEFINE_MESSAGE(SHP2_UpdateCharacterRequest)
QC_DEFINE_MESSAGE(SHP2_UpdateCharacterResponse)
QC_DEFINE_MESSAGE(SHP3_CharacterDetailRequest)
QC_DEFINE_MESSAGE(SHP3_CharacterDetailResponse)
QC_DEFINE_MESSAGE(SHP4_GetShopItemRequest)
QC_DEFINE_MESSAGE(SHP4_GetShopItemResponse)
QC_DEFINE_MESSAGE(SHP5_BuyItemRequest)
QC_DEFINE_MESSAGE(SHP5_BuyItemResponse)
QC_DEFINE_MESSAGE(PreciousEquipRequest)
QC_DEFINE_MESSAGE(PreciousEquipResponse)
}  // namespace GameProtocol::SHP

namespace GameProtocol::SHP {

const protocol::Family& CatalogueFamily() {
  // The PreciousEquip pair belongs here although its names lack the prefix: its run code is
  // "SHP6". The Precious record that SHP3_CharacterDetailResponse carries comes from the EQU
  // namespace and is not listed.
  static const protocol::Family family{
      "SHP",
      {&SHP0_GetCharactersRequest::Describe(), &SHP0_GetCharactersResponse::Describe(),
       &SHP1_BuyCharacterRequest::Describe(), &SHP1_BuyCharacterResponse::Describe(),
       &SHP2_UpdateCharacterRequest::Describe(), &SHP2_UpdateCharacterResponse::Describe(),
       &SHP3_CharacterDetailRequest::Describe(), &SHP3_CharacterDetailResponse::Describe(),
       &SHP4_GetShopItemRequest::Describe(), &SHP4_GetShopItemResponse::Describe(),
       &SHP5_BuyItemRequest::Describe(), &SHP5_BuyItemResponse::Describe(), &PreciousEquipRequest::Describe(),
       &PreciousEquipResponse::Describe()},
      {&Character::Describe(), &Skin::Describe(), &Skill::Describe(), &ShopItem::Describe()}};
  return family;
}

}  // namespace GameProtocol::SHP
