#pragma once
// A stage for the pre-match room outside the lobby: the room screen under a
// screen manager of its own, a button that signs the stored account in and
// queues it, so that the room fills from the server, and one that fills the
// room with the longest texts and numbers, without a server.
//
// Scene: scenes/RoomGallery.xml.
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "framework/core/network_link.h"
#include "framework/core/screen_view.h"
#include "lobby/room/sample_room_link.h"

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
  void DestroyGameScript() override;

 private:
  void OpenSample();

  engine::Handle<engine::Label> status_;
  std::shared_ptr<RoomGalleryController> controller_;
  std::unique_ptr<SampleRoomLink> sample_;
  framework::NetworkLink* previous_link_ = nullptr;  // put back when the sample ends
};

}  // namespace lobby
