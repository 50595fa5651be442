/*
 * Opens and closes a popup around one downloaded picture. ShowPopup does all the work: hiding only
 * plays the closing motion, while showing settles the picture and the loading indicator by whether
 * there is an address, and the loader's callback swaps the two on arrival.
 */
#include "lobby/popups/popup_hot_event_script.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/platform/image_utilities.h"
#include "lobby/popups/popup_motion.h"

namespace lobby {

void PopupHotEventScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup).Bind("goLoading", goLoading);
  // The two buttons are optional in the layout, hence the tests before their listeners are
  // attached.
  binder.Bind("imgArtwork", imgArtwork).Bind("btnClose", btnClose, true).Bind("btnJoinOk", btnJoinOk, true);
}

void PopupHotEventScript::InitGameScriptInStart() {
  if (btnClose) btnClose->AddListener([this] { BtnCloseClicked(); });
  if (btnJoinOk) btnJoinOk->AddListener([this] { BtnJoinOkClicked(); });
}

void PopupHotEventScript::ShowPopup(bool isShow, std::uint8_t /*typeEvent*/, const std::string& imageUrl) {
  if (!isShow) {
    ShrinkPopupOut(goBackground.Get(), *tranPopup);
    return;
  }
  GrowPopupIn(goBackground.Get(), *tranPopup);
  if (imageUrl.empty()) {
    // Without an address there is nothing to wait for, nor the picture of an
    // earlier opening to show.
    imgArtwork->GetNode().SetActive(false);
    goLoading->SetActive(false);
    return;
  }
  goLoading->SetActive(true);
  // The picture may arrive after the popup is destroyed. The callback holds a handle instead of
  // `this`, and stops when it has gone empty.
  engine::Handle<PopupHotEventScript> self(this);
  Vantor::Utilities::ImageUtilities::LoadImage(imgArtwork, imageUrl, [self] {
    if (!self) return;
    self->imgArtwork->GetNode().SetActive(true);
    self->goLoading->SetActive(false);
  });
}

}  // namespace lobby
