#pragma once
// A stage for the pre-match room outside the lobby: the room screen under a
// screen manager of its own, and a button that signs the stored account in
// and queues it, so that the room fills from the server.
//
// Scene: scenes/RoomGallery.xml.
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "framework/core/screen_view.h"

namespace engine {
class Label;
}

namespace lobby {

class RoomGalleryController;

class RoomGalleryView : public framework::ScreenView {
 public:
  QC_COMPONENT(RoomGalleryView)

  void Bind(engine::Binder& binder) override;
  // "@KEY" for a term.
  void ShowStatus(const std::string& text);

 protected:
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  engine::Handle<engine::Label> status_;
  std::shared_ptr<RoomGalleryController> controller_;
};

}  // namespace lobby
