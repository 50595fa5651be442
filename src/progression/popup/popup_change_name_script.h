#pragma once
// The nickname popup. At the first login it asks for a name for free, its
// cancel logs out after a warning, and a success shows a hero reward whose
// button starts the tutorial; later it renames the player for the server's
// price, or for free with a rename card.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/popups/lobby_popups.h"
#include "progression/popup/i_popup_change_profile.h"

namespace engine {
class Button;
class InputField;
class Label;
class Node;
}  // namespace engine

namespace progression {

class PopupChangeNameController;

class PopupChangeNameScript : public framework::BaseView,
                              public lobby::IChangeNamePopup,
                              public IPopupChangeNameView {
 public:
  QC_COMPONENT(PopupChangeNameScript)
  static constexpr float kShowSeconds = 0.2f;

  static PopupChangeNameScript* Instance();
  void Bind(engine::Binder& binder) override;

  void ShowPopup(bool isShow, bool isFirstLogin, bool isFree) override;
  void SubscribeChangeNameSuccess(std::function<void()> listener) override;
  void Disable() override { ShowPopup(false, _isFirstChangeName, _isFree); }
  void OpenTopUp();

  void ShowErrorDialog(const std::string& msg) override;
  void UpdateProfileInfor(const std::string& msg) override;

  void OnSubmit();
  void OnCancelFirstLogin();
  void OnReceivedZido();

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup, goFirstUpdate, goChangeName, _rewardZido;
  engine::Handle<engine::Button> btnSubmitFirstUpdate, btnCancel, btnSubmit, btnClose, _btnReceivedZido;
  engine::Handle<engine::Label> txtRubyChangeName, txtError;
  engine::Handle<engine::InputField> inputNewName;
  bool _isFirstChangeName = false;
  bool _isFree = false;
  int cachedAvatarId = 0;
  std::shared_ptr<PopupChangeNameController> _controller;
  std::vector<std::function<void()>> OnChangeNameSuccess;
};

}  // namespace progression
