/*
 * Turns a list of event records into clones of one template page and keeps those pages turning
 * while the component is enabled. The children of the template's parent are the sole record of
 * what is shown: Banners() reads them afresh at each call, and binding, starting and turning all
 * rest on it. ScrollBanners starts the turning routine, both on enable and after each bind.
 */
#include "lobby/lobby_panel/event_banner_lobby.h"

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/device.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_view.h"
#include "framework/core/e_screen_name.h"
#include "framework/platform/image_utilities.h"
#include "lobby/lobby_panel/open_lobby_screen.h"
#include "protocol/evt/evt_messages.h"

void EventBannerLobby::Bind(engine::Binder& binder) {
  binder.Bind("scrollsnap", scrollsnap).Bind("_prfBanner", _prfBanner);
}

// The template shares the parent with its clones, so it is left out by identity; inactive children
// are left out too, which makes hiding a page enough to drop it from the count.
std::vector<engine::Node*> EventBannerLobby::Banners() const {
  std::vector<engine::Node*> shown;
  if (engine::Node* holder = _prfBanner->Parent())
    for (const auto& child : holder->Children())
      if (child.get() != _prfBanner.Get() && child->ActiveSelf()) shown.push_back(child.get());
  return shown;
}

void EventBannerLobby::BindingDataBanners(const std::vector<GameProtocol::EVT::BannerAdmob>& events) {
  engine::Node& holder = *_prfBanner->Parent();
  // Each resume binds the list again: the strip is emptied first, so a
  // reconnection never shows a banner twice.
  for (engine::Node* old : Banners()) {
    // Hiding comes before Destroy so that the ScrollBanners call below cannot count an old page,
    // whenever the node really goes.
    old->SetActive(false);
    old->Destroy();
  }
  _prfBanner->SetActive(false);
  int index = 0;
  for (const auto& banner : events) {
    engine::Node& page = engine::LayoutLoader::Global().Clone(*_prfBanner, holder);
    page.SetName("banner_" + std::to_string(index++));
    page.SetActive(true);
    engine::Node* picture = page.Find("picture");
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr)
      Vantor::Utilities::ImageUtilities::LoadImage(engine::Handle<engine::Image>(image),
                                                   banner.UrlImage.value_or(""));
    if (auto* button = page.GetComponent<engine::Button>()) {
      engine::Handle<EventBannerLobby> self(this);
      // The type and link are copied into the listener because `events` belongs to the caller and
      // may be gone by the time of a click.
      button->AddListener([self, type = banner.Type, url = banner.UrlStore.value_or("")] {
        if (self) self->OnClickBanner(type, url);
      });
    }
  }
  ScrollBanners();
}

void EventBannerLobby::OnEnable() { ScrollBanners(); }

void EventBannerLobby::OnDisable() {
  if (coroutineAutoScroll) StopRoutine(coroutineAutoScroll);
  coroutineAutoScroll = {};
}

void EventBannerLobby::ScrollBanners() {
  if (!scrollsnap || !_prfBanner) return;
  scrollsnap->Relayout();
  // A single page has nowhere to turn. A routine left from a longer list needs no stop here, since
  // AutoScroll checks the count itself after each wait.
  if (Banners().size() < 2) return;
  if (coroutineAutoScroll) StopRoutine(coroutineAutoScroll);
  coroutineAutoScroll = StartRoutine(AutoScroll());
}

engine::Routine EventBannerLobby::AutoScroll() {
  int page = 0;
  while (GetNode().ActiveInHierarchy() && Banners().size() > 1) {
    co_await engine::Seconds(kPageSeconds);
    const int count = static_cast<int>(Banners().size());
    if (count < 2) co_return;
    ++page;
    // The count is read again after the wait because a bind may have changed the pages meanwhile.
    // With 3 banners the counter runs 1, 2, 3, 4 and the pages shown are 1, 2, 0, 1.
    scrollsnap->GoToPage(page % count);
  }
}

void EventBannerLobby::OnClickBanner(std::uint8_t type, const std::string& url) {
  engine::Log::Info("EventBannerLobby", "OnCLick Event : {}", type);
  if (type == 0) {
    lobby::OpenLobbyScreen(framework::EScreenName::SHOP_PANEL);
  } else if (!engine::Device::OpenUrl(url)) {
    engine::Log::Warning("EventBannerLobby", "the banner's link '{}' could not be opened", url);
  }
}
