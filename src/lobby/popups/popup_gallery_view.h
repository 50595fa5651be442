#pragma once
// A stage for the lobby's popups outside the lobby: a popup registry with the
// real templates and a button for each popup, including those that no lobby
// control opens (welcome, help, hot event, the rename face of the nickname
// popup and the avatar popup, accept-play, create-room). "Sign in" connects and plays a
// guest against the server, so the popups show the server's mail and events;
// the long-text buttons fill the mail and events popups with the longest
// titles and numbers, to see that they still read.
//
// Scene: scenes/PopupGallery.xml.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "framework/core/screen_view.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace lobby {

class PopupGalleryController;

class PopupGalleryView : public framework::ScreenView {
 public:
  QC_COMPONENT(PopupGalleryView)

  void ShowStatus(const std::string& text);

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  void OpenWelcome();
  void LongMail();
  void LongEvents(std::uint8_t type);
  void LongInvites();
  void LongInviteList();
  void CreateRoom();

  engine::Handle<engine::Label> status_;
  engine::Handle<engine::Node> layer_;
  std::shared_ptr<PopupGalleryController> controller_;
};

}  // namespace lobby
