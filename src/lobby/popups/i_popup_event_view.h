#pragma once
// What the events controller calls on its popup.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::LOB {
struct LOB51_Response;
namespace Entiies {
struct Event;
struct EventTask;
}  // namespace Entiies
}  // namespace GameProtocol::LOB

namespace lobby {

class IPopupEventView : public framework::IView {
 public:
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  virtual void ShowListCategory(const std::vector<GameProtocol::LOB::Entiies::Event>& events) = 0;
  virtual void ShowDetailEvent(const GameProtocol::LOB::Entiies::Event& evt) = 0;
  virtual void ShowClaimResult(const GameProtocol::LOB::LOB51_Response& response) = 0;
  // A refused claim: the task's row offers its claim again.
  virtual void RestoreTask(std::int32_t eventId, std::int32_t taskId) = 0;
};

}  // namespace lobby
