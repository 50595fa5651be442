/*
 * Supplies the definitions behind the account messages and records and gathers their descriptors
 * into one catalogue. The macro lines define what the two headers declare, and CatalogueFamily
 * then refers to each type through its Describe(). A type added to the headers therefore needs
 * attention in two places here, a definition line and a catalogue entry.
 */
#include "protocol/acc/acc_messages.h"
#include "protocol/acc/acc_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::ACC {
namespace {
// The unnamed namespace keeps this constant private to the source file, so other protocol sources
// can use the same name without a clash at link time.
constexpr std::string_view kNamespace = "GameProtocol.ACC";
}  // namespace

// Records are the element types inside message arrays and use their own macro; messages are the
// requests and responses themselves. The four records are defined first, then thirteen request and
// response pairs.
QC_DEFINE_RECORD(HeroStatistic)
QC_DEFINE_RECORD(SeasonMode)
QC_DEFINE_RECORD(StatisticAccountMode)
QC_DEFINE_RECORD(HistoryAccount)
QC_DEFINE_MESSAGE(ACC0_Request)
QC_DEFINE_MESSAGE(ACC0_Response)
QC_DEFINE_MESSAGE(ProfileRequest)
QC_DEFINE_MESSAGE(ProfileResponse)
QC_DEFINE_MESSAGE(ACC1_Request)
QC_DEFINE_MESSAGE(ACC1_Response)
QC_DEFINE_MESSAGE(StatisticAccountRequest)
QC_DEFINE_MESSAGE(StatisticAccountResponse)
QC_DEFINE_MESSAGE(ACC3_Request)
QC_DEFINE_MESSAGE(ACC3_Response)
QC_DEFINE_MESSAGE(HeroStatisticRequest)
QC_DEFINE_MESSAGE(HeroStatisticResponse)
QC_DEFINE_MESSAGE(SeasonModeRequest)
QC_DEFINE_MESSAGE(SeasonModeResponse)
QC_DEFINE_MESSAGE(SettingRequest_ACC6)
QC_DEFINE_MESSAGE(SettingResponse_ACC6)
QC_DEFINE_MESSAGE(VipMemberInfoRequest)
QC_DEFINE_MESSAGE(VipMemberInfoResponse)
QC_DEFINE_MESSAGE(VipMemberExtentionRequest)
QC_DEFINE_MESSAGE(VipMemberExtentionResponse)
QC_DEFINE_MESSAGE(ACC20_GetAccount_Req)
QC_DEFINE_MESSAGE(ACC20_GetAccount_Res)
QC_DEFINE_MESSAGE(ACC21_UpdateAccount_Req)
QC_DEFINE_MESSAGE(ACC21_UpdateAccount_Res)
QC_DEFINE_MESSAGE(ACC22_ChangeAccountType_Req)
QC_DEFINE_MESSAGE(ACC22_ChangeAccountType_Res)
}  // namespace GameProtocol::ACC

namespace GameProtocol::ACC {

// The family is built on the first call and lives until the program ends, so callers may keep the
// reference. It stores addresses of descriptors, which works only because Describe() returns a
// reference to a lasting object. Messages go in the first list and records in the second. ACC0 and
// ACC1 each appear as two pairs, so a code alone does not single out one class in this list.
const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{"ACC",
                                       {&ACC0_Request::Describe(),
                                        &ACC0_Response::Describe(),
                                        &ProfileRequest::Describe(),
                                        &ProfileResponse::Describe(),
                                        &ACC1_Request::Describe(),
                                        &ACC1_Response::Describe(),
                                        &StatisticAccountRequest::Describe(),
                                        &StatisticAccountResponse::Describe(),
                                        &ACC3_Request::Describe(),
                                        &ACC3_Response::Describe(),
                                        &HeroStatisticRequest::Describe(),
                                        &HeroStatisticResponse::Describe(),
                                        &SeasonModeRequest::Describe(),
                                        &SeasonModeResponse::Describe(),
                                        &SettingRequest_ACC6::Describe(),
                                        &SettingResponse_ACC6::Describe(),
                                        &VipMemberInfoRequest::Describe(),
                                        &VipMemberInfoResponse::Describe(),
                                        &VipMemberExtentionRequest::Describe(),
                                        &VipMemberExtentionResponse::Describe(),
                                        &ACC20_GetAccount_Req::Describe(),
                                        &ACC20_GetAccount_Res::Describe(),
                                        &ACC21_UpdateAccount_Req::Describe(),
                                        &ACC21_UpdateAccount_Res::Describe(),
                                        &ACC22_ChangeAccountType_Req::Describe(),
                                        &ACC22_ChangeAccountType_Res::Describe()},
                                       {&HeroStatistic::Describe(), &SeasonMode::Describe(),
                                        &StatisticAccountMode::Describe(), &HistoryAccount::Describe()}};
  return family;
}

}  // namespace GameProtocol::ACC
