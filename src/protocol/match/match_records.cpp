/*
 * Defines three records in Ravok::Controller and publishes them as the "match" family, which has
 * no messages.
 */
#include "protocol/match/match_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace Ravok::Controller {
namespace {
constexpr std::string_view kNamespace = "Ravok.Controller";
}  // namespace

QC_DEFINE_RECORD(PropertiesBullet)
QC_DEFINE_RECORD(PropertiesGun)
QC_DEFINE_RECORD(CharactersRequest)
}  // namespace Ravok::Controller

namespace Ravok::Controller {

const protocol::Family& CatalogueFamily() {
  // The empty braces hold the place of the message list; without them the records would move into
  // that position.
  static const protocol::Family family{
      "match",
      {},
      {&PropertiesBullet::Describe(), &PropertiesGun::Describe(), &CharactersRequest::Describe()}};
  return family;
}

}  // namespace Ravok::Controller
