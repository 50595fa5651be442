#pragma once
// The accept-play popup's one request: its answer to an invitation (MAH8).
#include <cstdint>

#include "framework/core/base_controller.h"
#include "lobby/invite/i_accept_play_controller.h"
#include "lobby/invite/i_accept_play_view.h"

namespace lobby {

class AcceptPlayController : public framework::BaseController, public IAcceptPlayController {
 public:
  explicit AcceptPlayController(IAcceptPlayView* view) : BaseController(view) {}

  void AnswerFriend(std::int64_t userID) override;
};

}  // namespace lobby
