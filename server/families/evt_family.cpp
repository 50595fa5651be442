// The lobby's event banners (EVT3): three pictures on the HTTP side, the
// first opening the shop, the others a page of their own. A resume also
// brings the ticker its announcements.
#include <fmt/format.h>

#include "protocol/ann/ann_messages.h"
#include "protocol/evt/evt_messages.h"
#include "server/announcements.h"
#include "server/families/families.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::EVT::BannerAdmob;
using GameProtocol::EVT::EVT3_BannerAdmobRequest;
using GameProtocol::EVT::EVT3_BannerAdmobResponse;

constexpr std::uint8_t kOpensShop = 0, kOpensLink = 1;

BannerAdmob Banner(const Server& server, std::int32_t id, std::uint8_t type, std::string link) {
  BannerAdmob banner;
  banner.AdmobId = id;
  banner.UrlImage = fmt::format("http://127.0.0.1:{}/banners/banner_{}.png", server.HttpPort(), id);
  banner.Type = type;
  banner.UrlStore = std::move(link);
  return banner;
}

void Banners(RequestContext& context) {
  const std::string site = fmt::format("http://127.0.0.1:{}/", context.server.HttpPort());
  EVT3_BannerAdmobResponse response;
  response.BannerAdmobs = std::vector<BannerAdmob>{Banner(context.server, 1, kOpensShop, ""),
                                                   Banner(context.server, 2, kOpensLink, site + "news"),
                                                   Banner(context.server, 3, kOpensLink, site + "season")};
  context.Reply(response);
  context.server.Push(context.session, Announcements::Current());
}

}  // namespace

void RegisterEvtFamily(Router& router) {
  router.Add(EVT3_BannerAdmobRequest::kCodeRun, Router::Access::SignedIn, Banners);
}

}  // namespace server
