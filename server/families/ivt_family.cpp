// Gem pages: the account's pages, bought or not (IVT1), and what one of its
// pages adds to a hero's stats (IVT2). Every account owns the free pages of
// the catalogue; buying the others belongs to the arcana screen.
#include "protocol/ivt/ivt_messages.h"
#include "server/families/families.h"
#include "server/hero_catalogue.h"
#include "server/player_text.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::IVT::GemsSlot;
using GameProtocol::IVT::GetGemsSlotDetailRequest;
using GameProtocol::IVT::GetGemsSlotDetailResponse;
using GameProtocol::IVT::GetGemsSlotRequest;
using GameProtocol::IVT::GetGemsSlotResponse;

constexpr std::int16_t kRefused = -1;

void ListPages(RequestContext& context) {
  std::vector<GemsSlot> slots;
  for (const HeroCatalogue::GemPage& page : HeroCatalogue::GemPages()) {
    GemsSlot slot;
    slot.SlotId = page.id;
    slot.SlotName = PlayerText(context.session, page.english, page.vietnamese);
    slot.Active = page.free;
    slot.RubyPrice = page.ruby_price;
    slot.GemsLevel = page.level;
    slots.push_back(std::move(slot));
  }
  GetGemsSlotResponse response;
  response.GemsSlots = std::move(slots);
  context.Reply(response);
}

void DescribePage(RequestContext& context) {
  GetGemsSlotDetailRequest request(context.table);
  const HeroCatalogue::GemPage* page = HeroCatalogue::FindGemPage(request.SlotId);
  if (!page)
    return context.Fail(
        kRefused, PlayerText(context.session, "There is no such gem page.", "Không có trang ngọc này."));
  if (!page->free)
    return context.Fail(kRefused, PlayerText(context.session, "You have not bought that gem page.",
                                             "Bạn chưa mua trang ngọc này."));
  GetGemsSlotDetailResponse response;
  response.GemsLevel = page->level;
  response.Hp = page->hp;
  response.Damage = page->damage;
  response.Defense = page->defense;
  response.Speed = page->speed;
  response.GemsSlotDetails = std::vector<GameProtocol::IVT::GemsSlotDetail>();
  context.Reply(response);
}

}  // namespace

void RegisterIvtFamily(Router& router) {
  router.Add(GetGemsSlotRequest::kCodeRun, Router::Access::SignedIn, ListPages);
  router.Add(GetGemsSlotDetailRequest::kCodeRun, Router::Access::SignedIn, DescribePage);
}

}  // namespace server
