#pragma once
// The profile change both profile popups send: the nickname, the avatar and
// the password go out; the answer reaches `on_answer` only while `owner`
// lives.
#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace GameProtocol::ATH {
struct ATH8_ChangeProfile_Response;
}

namespace progression {

void SendChangeProfile(engine::Object& owner, const std::string& nickname, const std::string& avatar,
                       const std::string& password,
                       std::function<void(const GameProtocol::ATH::ATH8_ChangeProfile_Response&)> on_answer);

}  // namespace progression
