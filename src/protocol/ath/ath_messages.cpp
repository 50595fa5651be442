#include "protocol/ath/ath_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::ATH {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.ATH";
}  // namespace

QC_DEFINE_MESSAGE(ATH0_Request)
QC_DEFINE_MESSAGE(ATH0_Response)
QC_DEFINE_MESSAGE(ATH0_Push)
QC_DEFINE_MESSAGE(ATH1_Request)
QC_DEFINE_MESSAGE(ATH1_Response)
QC_DEFINE_MESSAGE(ATH2_Request)
QC_DEFINE_MESSAGE(ATH2_Response)
QC_DEFINE_MESSAGE(ATH3_GetOtp_Request)
QC_DEFINE_MESSAGE(ATH3_GetOtp_Response)
QC_DEFINE_MESSAGE(ATH4_LoginFacebook_Request)
QC_DEFINE_MESSAGE(ATH4_LoginFacebook_Response)
QC_DEFINE_MESSAGE(ATH5_TryUser_Request)
QC_DEFINE_MESSAGE(ATH5_TryUser_Response)
QC_DEFINE_MESSAGE(ATH6_Request)
QC_DEFINE_MESSAGE(ATH6_Response)
QC_DEFINE_MESSAGE(ATH7_GetProfile_Request)
QC_DEFINE_MESSAGE(ATH7_GetProfile_Response)
QC_DEFINE_MESSAGE(ATH8_ChangeProfile_Request)
QC_DEFINE_MESSAGE(ATH8_ChangeProfile_Response)
QC_DEFINE_MESSAGE(ATH9_Request)
QC_DEFINE_MESSAGE(ATH9_Response)
QC_DEFINE_MESSAGE(ATH9_NotifyNumber_Push)
QC_DEFINE_MESSAGE(ATH10_StartGuid_Request)
QC_DEFINE_MESSAGE(ATH10_StartGuid_Response)
QC_DEFINE_MESSAGE(ATH11_EndGuid_Request)
QC_DEFINE_MESSAGE(ATH11_EndGuid_Response)
}  // namespace GameProtocol::ATH

namespace GameProtocol::ATH {

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{"ATH",
                                       {&ATH0_Request::Describe(),
                                        &ATH0_Response::Describe(),
                                        &ATH0_Push::Describe(),
                                        &ATH1_Request::Describe(),
                                        &ATH1_Response::Describe(),
                                        &ATH2_Request::Describe(),
                                        &ATH2_Response::Describe(),
                                        &ATH3_GetOtp_Request::Describe(),
                                        &ATH3_GetOtp_Response::Describe(),
                                        &ATH4_LoginFacebook_Request::Describe(),
                                        &ATH4_LoginFacebook_Response::Describe(),
                                        &ATH5_TryUser_Request::Describe(),
                                        &ATH5_TryUser_Response::Describe(),
                                        &ATH6_Request::Describe(),
                                        &ATH6_Response::Describe(),
                                        &ATH7_GetProfile_Request::Describe(),
                                        &ATH7_GetProfile_Response::Describe(),
                                        &ATH8_ChangeProfile_Request::Describe(),
                                        &ATH8_ChangeProfile_Response::Describe(),
                                        &ATH9_Request::Describe(),
                                        &ATH9_Response::Describe(),
                                        &ATH9_NotifyNumber_Push::Describe(),
                                        &ATH10_StartGuid_Request::Describe(),
                                        &ATH10_StartGuid_Response::Describe(),
                                        &ATH11_EndGuid_Request::Describe(),
                                        &ATH11_EndGuid_Response::Describe()},
                                       {}};
  return family;
}

}  // namespace GameProtocol::ATH
