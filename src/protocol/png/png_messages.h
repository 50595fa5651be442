#pragma once
// The keep-alive ping, sent at the client's ping interval while connected;
// its reply is not read.
#include "network/wire/message_base.h"

namespace GameProtocol::PNG {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct PNG0_Request : RequestBase {
  QC_MESSAGE(PNG0_Request, RequestBase, 249, "PNG0")
  std::int32_t TimePing = 0;  // round-trip time, milliseconds
  QC_FIELDS(QC_F(10, TimePing))
};

struct PNG0_Response : ResponseBase {
  QC_MESSAGE(PNG0_Response, ResponseBase, 249, "PNG0")
};

}  // namespace GameProtocol::PNG
