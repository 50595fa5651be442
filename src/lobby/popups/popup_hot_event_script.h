#pragma once
// A hot event's artwork, fetched from the server's address, in a popup with a
// close and a join button (join only closes it). The loading indicator
// shows until the picture is there; an empty address shows neither.
//
// Parts (ui/popup_hot_event.xml): "goBackground", "tranPopup", "imgArtwork",
// "goLoading", and optionally "btnClose" and "btnJoinOk".
#include <cstdint>
#include <string>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace lobby {

class PopupHotEventScript : public framework::BaseView, public IHotEventPopup {
 public:
  QC_COMPONENT(PopupHotEventScript)

  // `typeEvent` is not used.
  void ShowPopup(bool isShow, std::uint8_t typeEvent, const std::string& imageUrl) override;
  void BtnCloseClicked() { ShowPopup(false, 0, {}); }
  void BtnJoinOkClicked() { ShowPopup(false, 0, {}); }
  void Disable() override { ShowPopup(false, 0, {}); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInStart() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup, goLoading;
  engine::Handle<engine::Image> imgArtwork;
  engine::Handle<engine::Button> btnClose, btnJoinOk;
};

}  // namespace lobby
