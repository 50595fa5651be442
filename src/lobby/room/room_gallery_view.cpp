/*
 * Runs a gallery stage with two buttons: one hands over to the controller's queue, the other swaps
 * in a link that answers by itself, writes sample account values and opens the room screen. The
 * current network link is shared state, so the view remembers the link it displaced and hands it
 * back on teardown.
 */
#include "lobby/room/room_gallery_view.h"

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/room/room_gallery_controller.h"
#include "lobby/room/sample_room_link.h"

namespace lobby {

void RoomGalleryView::Bind(engine::Binder& binder) { binder.Bind("status", status_); }

std::shared_ptr<framework::IController> RoomGalleryView::CreateController() {
  controller_ = std::make_shared<RoomGalleryController>(this);
  return controller_;
}

void RoomGalleryView::ShowStatus(const std::string& text) { status_->SetText(text); }

void RoomGalleryView::InitGameScriptInStart() {
  auto on = [this](std::string_view name, std::function<void()> call) {
    if (engine::Node* node = GetNode().FindDescendant(name))
      if (auto* button = node->GetComponent<engine::Button>()) button->AddListener(std::move(call));
  };
  on("btnQueue", [this] { controller_->Queue(); });
  on("btnSample", [this] { OpenSample(); });
}

void RoomGalleryView::OpenSample() {
  using User = framework::ClientConfig::UserInfo;
  // Only the first press installs the link. Running this block again would store the sample itself
  // in previous_link_ and lose the link that teardown has to restore; later presses just rewrite
  // the user values and show the screen again.
  if (!sample_) {
    sample_ = std::make_unique<SampleRoomLink>(framework::ClientConfig::Language::LANG() == "vn");
    previous_link_ = framework::NetworkLink::Current();
    framework::NetworkLink::SetCurrent(sample_.get());
  }
  User::SetUSER_ID(SampleRoomLink::kPlayer);
  User::SetCURRENT_CHARACTER(11);
  User::SetCOIN(999'999'999);
  User::SetRUBY(999'999'999);
  engine::Preferences::Player().SetInt("MapID", 3);
  if (auto* screens = framework::UIScreenManager::Instance())
    screens->ShowScreen(framework::EScreenName::INROOM_WAITING_PANEL,
                        std::vector<std::any>{std::int32_t{99}});
}

void RoomGalleryView::DestroyGameScript() {
  ScreenView::DestroyGameScript();
  // The identity test leaves alone a link that something else installed after the sample.
  if (sample_ && framework::NetworkLink::Current() == sample_.get())
    framework::NetworkLink::SetCurrent(previous_link_);
}

}  // namespace lobby
