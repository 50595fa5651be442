#pragma once
// The version handshake as every screen that connects sends it, and the
// server's settings it brings back.
namespace GameProtocol::UDT {
struct UDT0_Request;
struct UDT0_Response;
}  // namespace GameProtocol::UDT

namespace framework {

// Version, platform, language and device id from the client configuration.
GameProtocol::UDT::UDT0_Request HandshakeRequest();
// Copies the answer into ServerDataConfig; the release date and the event
// page only when `with_release` (the first handshake of a run).
void StoreServerSettings(const GameProtocol::UDT::UDT0_Response& answer, bool with_release);

}  // namespace framework
