#pragma once
// The latest loot-box winners as ready-made display lines. Its record never
// travels (code 97 is not registered).
#include "network/wire/message_base.h"
#include "network/wire/record.h"

namespace GameProtocol::Gacha {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct GachaLastUser {
  QC_RECORD(GachaLastUser, 97)
  wire::Text Message;
  wire::Text DateTime;
  QC_RECORD_FIELDS(QC_R(Message), QC_R(DateTime))
};

struct GAC1_Request : RequestBase {
  QC_MESSAGE(GAC1_Request, RequestBase, 113, "GAC1")
};

struct GAC1_Response : ResponseBase {
  QC_MESSAGE(GAC1_Response, ResponseBase, 113, "GAC1")
  wire::Array<std::string> GachaLastUsers;  // each line complete display text
  QC_FIELDS(QC_F(10, GachaLastUsers))
};

}  // namespace GameProtocol::Gacha
