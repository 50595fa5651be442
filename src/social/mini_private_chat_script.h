#pragma once
// The lobby's unread private-chat bubble: the players whose private messages
// are not read yet, and their count on the bubble.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "lobby/lobby_panel/lobby_dots.h"
#include "protocol/fri/fri_records.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace social {

class MiniPrivateChatScript : public engine::Component, public lobby::IPrivateChatBubble {
 public:
  QC_COMPONENT(MiniPrivateChatScript)

  static MiniPrivateChatScript* Instance();
  // The unread list outlives the lobby scene, as the counters do.
  static std::vector<GameProtocol::FRI::Entities::Friend>& Unread();
  // Raised when a new sender is listed.
  static inline std::function<void()> NewMgs;

  void UpdateNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& friends) override;
  void AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) override;
  void RemoveChatReaded(long long id) override;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCount();

  engine::Handle<engine::Label> txtCount;
  engine::Handle<engine::Node> bubble;
};

}  // namespace social
