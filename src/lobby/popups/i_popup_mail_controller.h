#pragma once
// What the mail popup asks of its controller.
#include <cstdint>

namespace GameProtocol::ANN {
enum class ActionUpdate : std::uint8_t;
}

namespace lobby {

class IPopupMailController {
 public:
  virtual ~IPopupMailController() = default;
  // Forgets every list; the next opening fetches them again.
  virtual void ClearData() = 0;
  // The category's list from the cache, or asked of the server.
  virtual void Request_GetMailANN1(std::uint8_t cateId) = 0;
  // Changes the mail at `index` of the category's list, on screen at once
  // and on the server.
  virtual void Request_UpdateStateANN2(std::uint8_t currentCategory, int index,
                                       GameProtocol::ANN::ActionUpdate state) = 0;
};

}  // namespace lobby
