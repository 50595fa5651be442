#include "lobby/room/room_gallery_view.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/room/room_gallery_controller.h"

namespace lobby {

void RoomGalleryView::Bind(engine::Binder& binder) { binder.Bind("status", status_); }

std::shared_ptr<framework::IController> RoomGalleryView::CreateController() {
  controller_ = std::make_shared<RoomGalleryController>(this);
  return controller_;
}

void RoomGalleryView::ShowStatus(const std::string& text) { status_->SetText(text); }

void RoomGalleryView::InitGameScriptInStart() {
  if (engine::Node* node = GetNode().FindDescendant("btnQueue"))
    if (auto* button = node->GetComponent<engine::Button>())
      button->AddListener([this] { controller_->Queue(); });
}

}  // namespace lobby
