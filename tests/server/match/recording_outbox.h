#pragma once
// An outbox that keeps everything the match says, addressed, for a test to read.
#include <cstdint>
#include <vector>

#include "server/match/match.h"

namespace server_test {

struct Heard {
  std::int32_t actor = 0;
  std::uint8_t code = 0;  // the push's opcode or the event's code
  wire::Table table;
};

class RecordingOutbox : public server::match::MatchOutbox {
 public:
  void Push(std::int32_t actor, const GameProtocol::Protocol::PushBase& push) override {
    heard.push_back({actor, push.OpCode, push.ToDictionary()});
  }
  void Event(std::int32_t actor, const wire::EventData& event) override {
    heard.push_back({actor, event.code, event.parameters});
  }
  std::vector<Heard> heard;
};

}  // namespace server_test
