#pragma once
// What the lobby asks of the features above it that draw on its screen: the
// five red notice dots and the unread private-chat bubble. Each feature's
// component implements its interface; the lobby finds it in its scene.
#include <vector>

namespace GameProtocol::FRI::Entities {
struct Friend;
}

namespace lobby {

class INoticeDots {
 public:
  virtual ~INoticeDots() = default;
  // Each dot shown exactly when its cached counter is above 0.
  virtual void ActiveDot() = 0;
};

class IPrivateChatBubble {
 public:
  virtual ~IPrivateChatBubble() = default;
  virtual void UpdateNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& friends) = 0;
  virtual void AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) = 0;
  virtual void RemoveChatReaded(long long id) = 0;
};

}  // namespace lobby
