/*
 * Declares a popup that is at once a scene view, a show/hide popup for the lobby and the view its
 * controller reports to. The picked index is the state that links the methods: PickAvatar writes
 * it, OnSubmit sends it and hiding resets it.
 */
#pragma once
// The avatar popup: a grid of the built-in avatars with the current one
// marked; submitting sends the picked one.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/popups/lobby_popups.h"
#include "progression/popup/i_popup_change_profile.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace progression {

class PopupChangeAvatarController;

// kAvatars sets the length of the handle list and the bound of each loop over it, so a change
// needs matching avatar_N nodes in the scene.
class PopupChangeAvatarScript : public framework::BaseView,
                                public lobby::IShowHidePopup,
                                public IPopupChangeAvatarView {
 public:
  QC_COMPONENT(PopupChangeAvatarScript)
  static constexpr int kAvatars = 10;
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kMarkSeconds = 0.3f;

  static PopupChangeAvatarScript* Instance();
  void Bind(engine::Binder& binder) override;

  void ShowPopup(bool isShow) override;
  void Disable() override { ShowPopup(false); }
  void PickAvatar(int index);
  void OnSubmit();
  int Picked() const { return cachedAvatarId; }

  void ShowNotifyMessage(const std::string& msg) override;
  void ShowErrorDialog(const std::string& msg) override;
  void UpdateProfileInfor() override;

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup;
  engine::Handle<engine::Button> btnSubmit, btnClose;
  std::vector<engine::Handle<engine::Button>> avatars;
  // Index of the cell picked last, counted from 0.
  int cachedAvatarId = 0;
  // A shared_ptr can hold a type that is only forward-declared, which keeps the controller's
  // header out of this one.
  std::shared_ptr<PopupChangeAvatarController> _controller;
};

}  // namespace progression
