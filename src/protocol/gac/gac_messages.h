#pragma once
// The structured form of the latest loot-box winners. It shares opcode and
// run code with the Gacha pair, which is the one the client uses; the caller
// picks the class.
#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::GAC {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct GachaLastUser {
  QC_RECORD(GachaLastUser, 39)
  wire::Text NickName;
  wire::Text ItemName;
  wire::Text DateTime;
  QC_RECORD_FIELDS(QC_R(NickName), QC_R(ItemName), QC_R(DateTime))
};

struct GAC1_Request : RequestBase {
  QC_MESSAGE(GAC1_Request, RequestBase, 113, "GAC1")
};

struct GAC1_Response : ResponseBase {
  QC_MESSAGE(GAC1_Response, ResponseBase, 113, "GAC1")
  wire::Array<GachaLastUser> GachaLastUsers;
  QC_FIELDS(QC_F(10, GachaLastUsers))
};

}  // namespace GameProtocol::GAC
