#pragma once
// The events popup: the server's running events as tabs (ten at most), the
// chosen event's period and description, and a row for each of its tasks,
// claim rows or exchange rows by the event's type. A claim's answer brings
// the new balances and the event's tasks; the rows follow only while that
// event is on screen. The popup registry makes it once from
// ui/popup_event.xml; every opening asks for the events again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "framework/core/base_view.h"
#include "lobby/popups/i_popup_event_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class EventTaskRow;
class PopupEventController;

class PopupEventView : public framework::BaseView,
                       public IPopupEventView,
                       public IShowHidePopup,
                       public IReconnectRefresh {
 public:
  QC_COMPONENT(PopupEventView)
  static constexpr std::size_t kTabs = 10;

  PopupEventView();
  ~PopupEventView() override;

  void ShowPopup(bool isShow) override;
  void Disable() override { ShowPopup(false); }
  // Open: the event list is fetched again, and with it the first event.
  void RefreshAfterReconnect() override;
  void OnClickCategory(std::int32_t id, int index);

  // IPopupEventView
  void ShowNotifyMessage(const std::string& msg) override;
  void ShowErrorDialog(const std::string& msg) override;
  void ShowListCategory(const std::vector<GameProtocol::LOB::Entiies::Event>& events) override;
  void ShowDetailEvent(const GameProtocol::LOB::Entiies::Event& evt) override;
  void ShowClaimResult(const GameProtocol::LOB::LOB51_Response& response) override;
  void RestoreTask(std::int32_t eventId, std::int32_t taskId) override;

  const std::vector<engine::Handle<engine::Button>>& Tabs() const { return _btnCategories; }
  std::vector<EventTaskRow*> Rows() const;
  std::int32_t ShownEvent() const { return shown_event_; }
  std::string Period() const;
  PopupEventController* EventController() const { return _controller.get(); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  void ShowEventTask(std::int32_t evtID, std::uint8_t type,
                     const std::vector<GameProtocol::LOB::Entiies::EventTask>& tasks);
  void OnClickRewardTask(std::int32_t evtID, std::int32_t taskID);

  engine::Handle<engine::Node> goBackground, tranPopup, _prfCategoryBtn, _objSelected, _container,
      _prfNapTichLuy, _prfMuaBan;
  std::vector<engine::Handle<engine::Button>> _btnCategories;
  std::vector<std::string> _bannerCates;
  engine::Handle<engine::Label> _txtTime, _txtDescription;
  engine::Handle<engine::Button> _btnClose;
  engine::Vec2 marker_place_;
  std::uint8_t _cacheType = 0;
  std::int32_t shown_event_ = -1;
  bool shown_ = false;
  std::shared_ptr<PopupEventController> _controller;
};

}  // namespace lobby
