#pragma once
// A server that lies: sits between the real peer and the network client and
// changes some of the server's replies and pushes on their way in, by a
// seeded chance: a field dropped, given another type, made huge or
// negative, the message delivered twice, or held back until the next one
// has passed (or the next service has ended). Statuses pass untouched. The client may refuse what it gets;
// it must never crash or hang.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "network/client/peer_listener.h"
#include "network/wire/operation_frames.h"

namespace drive {

// Changes one field of a table somewhere inside it; seeded, so a run repeats.
class TableLiar {
 public:
  explicit TableLiar(std::uint32_t seed) : random_(seed) {}
  // The table with one lie in it, and the lie's kind ("drop", "mistype",
  // "huge", "negative").
  std::pair<wire::Table, std::string> Lie(const wire::Table& table);
  std::mt19937& Random() { return random_; }

 private:
  wire::Value LieAbout(const wire::Value& value, std::string& kind, int depth);
  wire::Table LieIn(const wire::Table& table, std::string& kind, int depth);
  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }

  std::mt19937 random_;
};

// The lies told so far, by kind, across every peer of the process.
std::map<std::string, std::int64_t>& LiesTold();

class LyingListener final : public Network::PeerListener, public std::enable_shared_from_this<LyingListener> {
 public:
  // `rate` is the chance, 0 to 1, that a reply or a push is lied about.
  LyingListener(Network::PeerListener* client, double rate, std::uint32_t seed);

  void DebugReturn(int level, std::string_view message) override;
  void OnOperationResponse(const wire::OperationResponse& response) override;
  void OnStatusChanged(int status_code) override;
  void OnEvent(const wire::EventData& event) override;
  // The peer's owner let it go: nothing more reaches the client (a second
  // copy of a message included).
  void Retire() { retired_ = true; }
  // The peer has served what came: a message held back since an earlier
  // service arrives now, even when none followed it (an answer the client
  // waits for may be the last message for a while).
  void EndOfService();

 private:
  using Message = std::variant<wire::OperationResponse, wire::EventData>;
  void Pass(Message message);
  void Deliver(const Message& message);
  wire::Table& ParametersOf(Message& message);
  // "answer 2 ATH0", "push 253": what a message is, for the log.
  static std::string NameOf(const Message& message);

  Network::PeerListener* client_;
  double rate_;
  TableLiar liar_;
  std::optional<Message> held_;  // delivered after the next message, or after the next service
  bool held_through_service_ = false;
  bool retired_ = false;
};

}  // namespace drive
