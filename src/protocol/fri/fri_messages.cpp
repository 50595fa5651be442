/*
 * Defines the Friend record and the friend messages, and exposes their descriptors as the family
 * FRI. The record belongs to the Entities namespace and the messages to its parent, each block
 * with a kNamespace of its own. The message list holds six request and response pairs and one
 * push.
 */
#include "protocol/fri/fri_messages.h"
#include "protocol/fri/fri_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::FRI::Entities {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.FRI.Entities";
}  // namespace

QC_DEFINE_RECORD(Friend)
}  // namespace GameProtocol::FRI::Entities

namespace GameProtocol::FRI {
namespace {
// Distinct from the constant in Entities, which is not visible from this namespace.
constexpr std::string_view kNamespace = "GameProtocol.FRI";
}  // namespace

QC_DEFINE_MESSAGE(FRI0_AddFriend_Request)
QC_DEFINE_MESSAGE(FRI0_AddFriend_Response)
QC_DEFINE_MESSAGE(FRI0_AddFriend_Push)
QC_DEFINE_MESSAGE(FRI1_GetFriend_Request)
QC_DEFINE_MESSAGE(FRI1_GetFriend_Response)
QC_DEFINE_MESSAGE(FRI2_AcceptFriend_Request)
QC_DEFINE_MESSAGE(FRI2_AcceptFriend_Response)
QC_DEFINE_MESSAGE(FRI3_DeleteFriend_Request)
QC_DEFINE_MESSAGE(FRI3_DeleteFriend_Response)
QC_DEFINE_MESSAGE(FRI4_FindFriend_Request)
QC_DEFINE_MESSAGE(FRI4_FindFriend_Response)
QC_DEFINE_MESSAGE(FRI5_FriendStatus_Request)
QC_DEFINE_MESSAGE(FRI5_FriendStatus_Response)
}  // namespace GameProtocol::FRI

namespace GameProtocol::FRI {

const protocol::Family& CatalogueFamily() {
  // Initialized once, on the first call. Defining a message above does not put it in this list, so
  // both places change together when a message is added or removed.
  static const protocol::Family family{
      "FRI",
      {&FRI0_AddFriend_Request::Describe(), &FRI0_AddFriend_Response::Describe(),
       &FRI0_AddFriend_Push::Describe(), &FRI1_GetFriend_Request::Describe(),
       &FRI1_GetFriend_Response::Describe(), &FRI2_AcceptFriend_Request::Describe(),
       &FRI2_AcceptFriend_Response::Describe(), &FRI3_DeleteFriend_Request::Describe(),
       &FRI3_DeleteFriend_Response::Describe(), &FRI4_FindFriend_Request::Describe(),
       &FRI4_FindFriend_Response::Describe(), &FRI5_FriendStatus_Request::Describe(),
       &FRI5_FriendStatus_Response::Describe()},
      {&Entities::Friend::Describe()}};
  return family;
}

}  // namespace GameProtocol::FRI
