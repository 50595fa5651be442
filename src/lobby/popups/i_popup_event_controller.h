#pragma once
// What the events popup asks of its controller.
#include <cstdint>

namespace lobby {

class IPopupEventController {
 public:
  virtual ~IPopupEventController() = default;
  virtual void Request_GetListEventsLOB50() = 0;
  virtual void Request_GetDetailEvent(std::int32_t evtID) = 0;
  virtual void Request_ClaimRewardLOB51(std::int32_t eventId, std::int32_t taskId) = 0;
};

}  // namespace lobby
