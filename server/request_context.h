#pragma once
// What a request handler gets: who asks, what they sent, the server's data,
// and one reply. A handler that sets no reply is answered with the base keys
// and error 0, so that every request gets an answer; a handler that throws
// has its transaction rolled back and the client gets an error text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "network/wire/message_base.h"
#include "network/wire/table.h"
#include "server/session.h"

namespace server {

class Database;
class Server;

struct RequestContext {
  Session& session;
  const wire::Table& table;
  std::uint8_t opcode = 0;
  std::string run_code;
  Server& server;
  Database& database;

  // The answer: a response of the message's class; its sender id is set from the request.
  void Reply(const GameProtocol::Protocol::ResponseBase& response) { reply = response.ToDictionary(); }
  // An answer with a game error in key 3 and the text shown to the player in key 4.
  void Fail(std::int16_t code, std::string text) {
    error_code = code;
    error_text = std::move(text);
  }

  std::optional<wire::Table> reply;
  std::int16_t error_code = 0;
  std::optional<std::string> error_text;
};

}  // namespace server
