#pragma once
// The lobby's strip of event banners from the server, one page and one dot
// each, turning a page every 3 seconds. A new list replaces the one shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {
class Node;
class PageView;
}  // namespace engine
namespace GameProtocol::EVT {
struct BannerAdmob;
}

class EventBannerLobby : public engine::Component {
 public:
  QC_COMPONENT(EventBannerLobby)
  static constexpr double kPageSeconds = 3;

  void Bind(engine::Binder& binder) override;

  void BindingDataBanners(const std::vector<GameProtocol::EVT::BannerAdmob>& events);
  void ScrollBanners();
  // Type 0 opens the shop; any other type opens `url` in the browser.
  void OnClickBanner(std::uint8_t type, const std::string& url);
  // The banners on show, in order.
  std::vector<engine::Node*> Banners() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AutoScroll();

  engine::Handle<engine::PageView> scrollsnap;
  engine::Handle<engine::Node> _prfBanner;
  engine::RoutineId coroutineAutoScroll;
};
