#pragma once
// What the accept-play popup asks of its controller.
#include <cstdint>

namespace lobby {

class IAcceptPlayController {
 public:
  virtual ~IAcceptPlayController() = default;
  // Sends the answer (MAH8) with `userID` as its only value: the inviter for
  // an accept, 0 for a decline and -1 for a skip. Its reply is not read.
  virtual void AnswerFriend(std::int64_t userID) = 0;
};

}  // namespace lobby
