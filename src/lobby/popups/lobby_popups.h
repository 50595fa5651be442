#pragma once
// What the lobby's popup registry calls on the popups it makes. A popup's
// view implements the interface of its kind, so the registry reaches popups
// of features above the lobby without knowing them; a kind whose popup is not
// built yet has no template, and the registry says "Coming Soon !" for it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GameProtocol::SHP {
struct ShopItem;
}

namespace lobby {

// Shown and hidden with one flag (top-up, avatar, mail, help, daily check-in,
// lobby chat, room chat, matching players, first purchase, quests,
// achievements, events, season rank).
class IShowHidePopup {
 public:
  virtual ~IShowHidePopup() = default;
  virtual void ShowPopup(bool isShow) = 0;
};

// A popup that shows what it asked the server for. Answers to requests made
// while the link was down never come, so when the lobby has signed in again
// on a new connection, an open one asks again; a closed one does nothing.
class IReconnectRefresh {
 public:
  virtual ~IReconnectRefresh() = default;
  virtual void RefreshAfterReconnect() = 0;
};

class IBuyItemConfirmPopup {
 public:
  virtual ~IBuyItemConfirmPopup() = default;
  virtual void BindData(const GameProtocol::SHP::ShopItem& item) = 0;
  virtual void ShowPopup(bool isShow) = 0;
};

class IChangeNamePopup {
 public:
  virtual ~IChangeNamePopup() = default;
  virtual void ShowPopup(bool isShow, bool isFirstLogin, bool isFree) = 0;
  // Called after every successful change, as long as the popup lives.
  virtual void SubscribeChangeNameSuccess(std::function<void()> listener) = 0;
};

class IHotEventPopup {
 public:
  virtual ~IHotEventPopup() = default;
  virtual void ShowPopup(bool isShow, std::uint8_t typeEvent, const std::string& imageUrl) = 0;
};

class IPrivateChatPopup {
 public:
  virtual ~IPrivateChatPopup() = default;
  virtual void ShowPopup(bool isShow, std::int64_t playerId, const std::string& avatar,
                         const std::string& nickname, std::uint8_t state) = 0;
};

// The invitation list always opens.
class IInviteFriendPopup {
 public:
  virtual ~IInviteFriendPopup() = default;
  virtual void ShowPopup() = 0;
};

class IAcceptPlayPopup {
 public:
  virtual ~IAcceptPlayPopup() = default;
  virtual void ShowPopup(std::int64_t userID, std::int32_t minute, std::int32_t second,
                         const std::string& mgs) = 0;
};

// A challenge room of one's own, offered with these stakes and player counts.
class ICreateRoomPopup {
 public:
  virtual ~ICreateRoomPopup() = default;
  virtual void ShowPopup(bool isShow, const std::vector<std::int32_t>& blinds,
                         const std::vector<std::int32_t>& maxPlayers) = 0;
};

class IProfilePopup {
 public:
  virtual ~IProfilePopup() = default;
  virtual void ShowPopUp(bool isShow, std::int64_t userID) = 0;
};

class ILootBoxPopup {
 public:
  virtual ~ILootBoxPopup() = default;
  virtual void OnShowPopup(bool isShow, std::uint8_t type) = 0;
};

}  // namespace lobby
