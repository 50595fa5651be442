#pragma once
// The lobby's mailbox: system and personal mail under two tabs, the chosen
// mail in a detail pane (a text, or a gift with its receive button), one
// personal mail or all of them deleted after a confirmation, and the unread
// counters kept in step with what is read. The popup registry makes it once
// from ui/popup_mail.xml; every opening loads the lists anew.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/config/game_config.h"
#include "framework/core/base_view.h"
#include "lobby/popups/i_popup_mail_view.h"
#include "lobby/popups/lobby_popups.h"
#include "protocol/ann/ann_messages.h"

namespace engine {
class Button;
class Image;
class Label;
class Node;
class ScrollView;
}  // namespace engine
namespace framework {
class RowList;
}

namespace lobby {

class MailDetailView;
class MailItemView;
class PopupMailController;

class PopupMailScript : public framework::BaseView,
                        public IPopupMailView,
                        public IShowHidePopup,
                        public IReconnectRefresh {
 public:
  QC_COMPONENT(PopupMailScript)
  using EMailCategory = framework::GameConfig::EMailCategory;

  PopupMailScript();
  ~PopupMailScript() override;

  // The live mailbox, or nullptr.
  static PopupMailScript* Instance();
  // What the lobby does when the mailbox closes: its badges follow the
  // counters again. Empty: nothing.
  static inline std::function<void()> refresh_lobby_badges;

  void ShowPopup(bool isShow) override;
  void Disable() override { ShowPopup(false); }
  // Open: the tab on screen is fetched again.
  void RefreshAfterReconnect() override;
  void BtnTabCategoriesClicked(int index);
  void Request_UpdateState(int index, GameProtocol::ANN::ActionUpdate action);
  void Request_ReceiveGift(int index) {
    Request_UpdateState(index, GameProtocol::ANN::ActionUpdate::Received);
  }

  // IPopupMailView
  void ShowNotifyMessage(const std::string& msg) override;
  void ShowErrorDialog(const std::string& msg) override;
  void ShowMails(const std::vector<GameProtocol::ANN::Announce>& Announces) override;
  std::uint8_t CurrentCategory() const override { return static_cast<std::uint8_t>(currentCategory); }
  void ShowLoading(bool isShow) override;

  // A badge under a button: its "dot" shows the number when above 0.
  static void ShowUnreadNumber(engine::Button& button, int number);

  EMailCategory Category() const { return currentCategory; }
  const std::vector<GameProtocol::ANN::Announce>& Shown() const { return cachedAnnounces; }
  std::vector<MailItemView*> Rows() const;
  MailDetailView& Detail() const;
  PopupMailController* MailController() const { return _controller.get(); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void DestroyGameScript() override;

 private:
  void OnSelectMail(int index);
  void OnDeleteMail(int index);
  void OnDeleteAll();
  void ShowTabCounters();

  engine::Handle<MailDetailView> _detailView;
  engine::Handle<engine::Node> goBackground, tranPopup, goLoading, transItemHolder, _prfMailItem;
  engine::Handle<engine::Button> btnClose, btnDeleteAll, btnTabSystem, btnTabPersonal;
  std::vector<engine::Handle<engine::Button>> btnTabCategories;
  engine::Handle<engine::ScrollView> scrollRect;
  std::string sprTabActive = "ui/tab_on", sprTabNormal = "ui/tab_off";
  // The tab label's width, chosen and not, in design pixels.
  float tabLabelWidthActive = 278, tabLabelWidthNormal = 214;
  std::vector<GameProtocol::ANN::Announce> cachedAnnounces;
  std::vector<engine::Handle<MailItemView>> listItemView;
  std::unique_ptr<framework::RowList> rows_;
  EMailCategory currentCategory = EMailCategory::SYSTEM;
  bool shown_ = false;
  std::shared_ptr<PopupMailController> _controller;
};

}  // namespace lobby
