#include "protocol/png/png_messages.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::PNG {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PNG";
}

#define QC_PNG_MESSAGES(X) X(PNG0_Request) X(PNG0_Response)
QC_PNG_MESSAGES(QC_DEFINE_MESSAGE)

const protocol::Family& CatalogueFamily() {
  static const protocol::Family family{"PNG", {QC_PNG_MESSAGES(QC_INFO)}, {}};
  return family;
}

}  // namespace GameProtocol::PNG
