#pragma once
// Requests by run code (key 5): several opcodes serve two families, so the
// opcode alone does not say what was asked. Operations that travel without a
// table (the ping) are routed by their opcode. A handler either serves
// anyone or only a signed-in session.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/request_context.h"

namespace server {

class Router {
 public:
  enum class Access { Anyone, SignedIn };
  using Handler = std::function<void(RequestContext&)>;

  struct Route {
    Access access = Access::SignedIn;
    Handler handler;
  };

  void Add(std::string_view run_code, Access access, Handler handler);
  // An operation without a table; it is not answered.
  void AddOperation(std::uint8_t opcode, Handler handler);

  const Route* Find(std::string_view run_code) const;
  const Handler* FindOperation(std::uint8_t opcode) const;

 private:
  std::map<std::string, Route, std::less<>> routes_;
  std::map<std::uint8_t, Handler> operations_;
};

}  // namespace server
